#pragma once

#include "platform/annotation/QelIDftGDT.h"

/// Gives row `row` of a frame made from an earlier one the tolerance type that the earlier row
/// stored. A type that the frame does not take showed no symbol, and the row shows none either
/// rather than keep the type the new frame was made with. Row 0 has no type, and takes none.
inline void QelTakeEarlierToleranceType(QelIDftGDT& frame, int row, int stored) {
  if (QelSucceeded(frame.SetToleranceType(row, stored))) return;
  QelGoOn(frame.SetToleranceType(row, static_cast<int>(QelDftGDTToleranceType::None)),
          "a row that takes neither type keeps the one it was made with");
}
