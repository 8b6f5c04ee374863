#pragma once

#include "QelDftTextRange.h"

/// The range of one text of a tolerance frame: the upper or lower text (row 0, `index` 0), or the
/// string of box `box` of a row (row from 1, `index` its element of the frame's string list).
class GLOSSMARK_API QelDftGDTTextRange : public QelDftTextRange {
  GLOSSMARK_CLASS(QelDftGDTTextRange, QelDftTextRange);

 public:
  QelDftGDTTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index, int row, int box);

  using QelDftTextRange::SetEncodedString;
  /// Writes only an element that the list has; a box's string is written, by this range and by
  /// its parts, only while that box stands at the element where the range found it.
  QelResult SetEncodedString(const QelUnicodeString& encoded, encodingMode mode) override;

 private:
  int row_ = 0;
};
