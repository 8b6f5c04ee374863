#pragma once

#include "QelDrwComplexTextVisuData.h"

/// The extents of what a kind has put into its rep, in the rep's own coordinates.
struct QelDrwTextExtents {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
};

/// Where and how an annotation whose texts are text ranges of its own is shown: the fields that
/// every annotation shares, and those that place the rep of a symbol. The base of their display
/// fills what it can read; each kind presets its own fields first.
struct QelDrwTextRangeVisuData : QelDrwAnnotationVisuData {
  /// Of the texts; 3.5 when the text properties give none.
  float textSize = 0;
  /// The view's angle plus the annotation's, in radians.
  float absoluteAngle = 0;
  /// Set by the kind: the annotation turns by half a turn more than it is stored.
  bool halfTurn = false;
  /// The view's scale plays no part.
  bool unscaled = false;
  /// Set by the kind: the point of the rep that the anchor code names lies on the position.
  bool anchorStep = false;
  /// Set by the kind: the mirroring applies, and the texts turn upside down beyond the mirror
  /// limit.
  bool mirrorStep = false;

  // The facts of one kind.

  /// A roughness symbol whose standard draws its legs at 60 degrees.
  bool sixtyDegreeLegs = false;

  /// A welding symbol whose data side 1 stands above the reference line.
  bool unswappedSides = false;
  /// A welding symbol whose spot, seam, stud or scarf weld is drawn once across the line.
  bool centredPair = false;
  /// Of a welding symbol's identification line: 0 above, 1 below, -1 none.
  int identificationSide = -1;
  /// Of a staggered welding symbol shown without the Z: the shift of one row.
  float staggerOffset = 0;
  bool alternativeStagger = false;
};
