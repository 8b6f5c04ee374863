#pragma once

#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/visu/Qel2DCustomRep.h"

/// The frame around some runs of a line, as opposed to that around the whole text.
struct QelDrwRunFrame {
  /// With the margins that the shape needs around runs of at most that size.
  static QelDrwRunFrame WithMargins(QelDrwFrameType type, double largestSize, int version);

  /// Adds the shape to `rep`. `box` includes the margins.
  void Draw(Qel2DCustomRep& rep, const Qel2DBoundingBox& box,
            QelGraphicAttributeSet attributes) const;

  QelDrwFrameType type = QelDrwFrameType::None;
  double leftMargin = 0;
  double rightMargin = 0;
};
