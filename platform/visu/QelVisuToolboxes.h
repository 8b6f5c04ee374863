#pragma once

// What lies over what on a sheet.

#include "platform/object/QelBaseUnknown.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelGraphicAttributeSet.h"

/// The priorities of the parts of an annotation.
struct QelAnnVisuPriorities {
  int text = 12;
  /// Of a mask that also hides geometry.
  int frameBlanking = 11;
  int lines = 13;
  /// Of a mask that leaves geometry visible.
  int background = 3;
};

struct QelAnnVisuToolbox {
  /// The same for every annotation.
  static constexpr QelAnnVisuPriorities GetVisuPriority() { return {}; }
};

enum class QelDftVisuObjectType : int {
  Geometry = 0,
  CalloutLine = 4,
  ExtensionLine = 7,
  Leader = 17,
  TableBackground = 23,
  TableLine = 24,
  /// Also symbol strokes and highlight outlines.
  Text = 26,
  MaskUnderSymbol = 27,
  MaskOverGeometry = 31,
  TableBackgroundOverGeometry = 32,
  Image = 33,
};

struct QelDftVisuToolbox {
  static constexpr int GetVisualPriority(QelDftVisuObjectType type) {
    using enum QelDftVisuObjectType;
    constexpr QelAnnVisuPriorities kAnnotation;
    constexpr int kGeometry = 8;
    switch (type) {
      case TableBackground:
      case MaskUnderSymbol:
        return kAnnotation.background;
      case Geometry:
        return kGeometry;
      case CalloutLine:
      case ExtensionLine:
        return kGeometry + 1;
      case MaskOverGeometry:
      case TableBackgroundOverGeometry:
        return kAnnotation.frameBlanking;
      case Text:
      case Image:
        return kAnnotation.text;
      case Leader:
      case TableLine:
        return kAnnotation.lines;
    }
    return kGeometry;
  }

  static constexpr void SetVisualPriority(QelDftVisuObjectType type,
                                          QelGraphicAttributeSet& attributes) {
    attributes.SetPriority(GetVisualPriority(type));
  }

  /// Puts the rep before every child of the bag, where it is drawn first.
  static QelResult AddRepInFirst(Qel2DBagRep& bag, QelRef<Qel2DRep> rep) {
    return bag.InsertChildAt(1, std::move(rep));
  }

  /// The default attributes with the priority of that type.
  static constexpr QelGraphicAttributeSet AttributesOf(QelDftVisuObjectType type) {
    QelGraphicAttributeSet attributes;
    SetVisualPriority(type, attributes);
    return attributes;
  }
};
