#pragma once

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/math/QelMatrix.h"

/// One line of a laid-out text. Its primitives follow each other in the rep, in coordinates of
/// their own: the pen starts at x = 0 on the baseline, y = 0.
struct QelDrwComplexTextLine {
  /// That of its last run.
  QelDrwJustification justification = QelDrwJustification::Left;
  int firstPrimitive = 0;
  int primitiveCount = 0;
  /// From the baseline.
  float top = 0;
  float bottom = 0;
  /// From the line to the rep.
  Qel3x3Matrix matrix{};

  int EndPrimitive() const { return firstPrimitive + primitiveCount; }
  /// The share of the free width that lies to the left of the line.
  double Alignment() const {
    if (justification == QelDrwJustification::Center) return 0.5;
    return justification == QelDrwJustification::Right ? 1 : 0;
  }
  void Shift(QelMathVector2D offset) { matrix.SetTranslation(matrix.GetTranslation() + offset); }
};

/// The extent of the lines of a text. Heights count from the first baseline.
struct QelDrwComplexTextMetrics {
  double firstTop = 0;
  double firstCap = 0;
  double textBottom = 0;
  /// How far the last line reaches below its baseline.
  double lastDescent = 0;
  /// That of the widest line.
  double textWidth = 0;
  /// The top and the bottom, scripts included.
  double scriptTop = 0;
  double scriptBottom = 0;
};
