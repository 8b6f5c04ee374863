#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/drafting/QelDrwFrameData.h"

/// Where and how an annotation is shown. Angles are in radians, and lengths in millimetres on the
/// sheet.
struct QelDrwAnnotationVisuData {
  float textAngle = 0;
  float viewAngle = 0;
  /// That of the view, by which the annotation is divided unless `fixedScale` is set.
  float scale = 1;
  float positionX = 0;
  float positionY = 0;
  double blankingMargin = 0;
  DftOrientationReference orientationReference = DftOrientationReference::Sheet;
  bool fixedScale = false;
  QelDrwMirrorCode mirror = QelDrwMirrorCode::None;
  QelDftTextBoxDisplay textBoxDisplay = QelDftTextBoxDisplay::Value;
  int version = 0;
  QelDrwBlankingDisplay blankingDisplay = QelDrwBlankingDisplay::PickOnly;
  /// A `QelDrwAnchorType` plus 1 to 9.
  int anchorPoint = 1;
  /// Whether the leaders keep to the standard's attach points; read by tolerance frames.
  bool standardBehavior = false;
  bool markedForLinking = false;
  /// Turns the annotation about its centre when it would otherwise read upside down or mirrored.
  bool autoFlip = false;
  int textPriority = QelAnnVisuPriorities().text;
  int framePriority = QelAnnVisuPriorities().frameBlanking;
  int linePriority = QelAnnVisuPriorities().lines;
  int backgroundPriority = QelAnnVisuPriorities().background;
};

/// Between what the gap of two lines is measured, as it is stored.
enum class QelDrwLineSpacingMode : int {
  BottomToTop = 0,
  BaseToCap = 1,
  /// Between the boxes of the last runs of the lines.
  BoxToBox = 2,
  BaseToBase = 3,
};

/// All that shapes the layout of a rich text and does not travel in its runs.
struct QelDrwComplexTextVisuData : QelDrwAnnotationVisuData {
  /// The frame around the whole text.
  QelDrwFrameData frameData{};
  float lineSpacing = 0;
  /// In degrees.
  float charSlant = 0;
  /// Counts while `wrappingActive` is set.
  float wrappingWidth = 0;
  // Ratios of the size of the run.
  float supOffset = 0.725F;
  float subOffset = 0.2772F;
  float supSize = 0.604F;
  float subSize = 0.604F;
  /// With 1, the frames of runs take their height from the size, and a rectangle has margins.
  int subTextFrame = 0;
  QelDrwLineSpacingMode lineSpacingMode = QelDrwLineSpacingMode::BottomToTop;
  int glyphMode = 0;
  /// A subscript and a superscript that follow each other stand one above the other.
  bool stackScripts = false;
  /// A negative kind is measured like a plain text.
  QelDrwTextKind annotationKind = QelDrwTextKind::Text;
  bool wrappingActive = false;
  /// Runs with an applicative value show it as it is now, not as it was stored.
  bool solveApplicativeValues = false;
};
