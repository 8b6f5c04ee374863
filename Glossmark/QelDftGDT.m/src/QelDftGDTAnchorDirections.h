#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDftGDTCells.h"

#include "platform/math/QelMath2D.h"

/// What a row of a frame carries beside it, as its leader anchors count it.
struct QelDftGDTRowIndicators {
  /// Whether the row has an inline indication.
  bool indication = false;
  /// The number of adjacent indicators.
  int adjacent = 0;
  /// One per adjacent indicator that could be read: whether it has a caption.
  std::vector<bool> captions{};

  bool IsBare() const { return !indication && adjacent == 0; }
};

struct QelDftGDTAnchorRow {
  int toleranceType = 0;
  int boxCount = 0;
  QelDftGDTRowIndicators indicators{};
};

/// The direction in which a leader leaves each anchor of a frame, in the order of the frame rep's
/// attach points: with standard behaviour three; else eight per cell (a row opens a symbol cell
/// when its type is above 0 and differs from the row's before it, then has one cell per box), then
/// one for each row that carries something, then those of the indicators.
GLOSSMARK_API std::vector<QelMathDirection2D> QelDftGDTAnchorDirections(
    const std::vector<QelDftGDTAnchorRow>& rows, bool standardBehavior);
/// Their number, counted without making them.
GLOSSMARK_API int QelDftGDTAnchorCount(const std::vector<QelDftGDTAnchorRow>& rows,
                                       bool standardBehavior);
