#pragma once

#include "QelDftTextRange.h"

/// The range of one text of a tolerance frame: the upper or lower text (row 0, `index` 0), or the
/// string of box `box` of a row (row from 1, `index` its element of the frame's string list).
class GLOSSMARK_API QelDftGDTTextRange : public QelDftTextRange {
  GLOSSMARK_CLASS(QelDftGDTTextRange, QelDftTextRange);

 public:
  QelDftGDTTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index, int row, int box);

  using QelDftTextRange::SetEncodedString;
  /// Writes only an element that the list has, and a box's string only while that box still
  /// stands at the element where the range found it.
  QelResult SetEncodedString(const QelUnicodeString& encoded, encodingMode mode) override;

 private:
  /// The strings of the boxes after a box that comes or goes move along the list.
  bool IsBoxWhereTaken() const;

  int row_ = 0;
  int box_ = 0;
};
