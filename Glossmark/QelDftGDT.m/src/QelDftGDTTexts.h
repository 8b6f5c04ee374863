#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDftGDTAttributes.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"

/// The texts of a tolerance frame in the order in which its properties are read and written: the
/// upper text, the lower text, then the boxes row by row. A text that gives no range is left out.
inline std::vector<QelIDftTextRange_var> QelDftGDTTextsOf(QelIDftGDT& frame) {
  std::vector<QelIDftTextRange_var> texts;
  const auto add = [&](int row, int box) {
    QelIDftTextRange_var range;
    if (QelSucceeded(frame.GetTextRange(row, box, range.Out())) && range) {
      texts.push_back(std::move(range));
    }
  };
  add(0, 0);
  add(0, 1);
  // A frame whose rows cannot be counted has only its texts above and below.
  int rows = 0;
  if (QelFailed(frame.GetNbRows(&rows))) rows = 0;
  for (int row = 1; row <= rows; ++row) {
    int last = -1;
    if (QelFailed(QelDftGDTAttributes::GetLastBox(frame, row, last))) continue;
    for (int box = 0; box <= last; ++box) add(row, box);
  }
  return texts;
}
