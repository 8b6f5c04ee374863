#pragma once

#include <algorithm>

#include "QelDrwStoredTable.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelISpecAttrAccess.h"

/// The texts of a table's displayed cells as its wrapping reads and measures them: a text is as
/// wide as the lower edge of its box, a run of rows as its widest text. The attributes and the
/// shape are the table's, and must outlive this.
class QelDrwTableTexts {
 public:
  QelDrwTableTexts(const QelISpecAttrAccess& attributes, const QelDrwStoredTable& shape)
      : attributes_(attributes), shape_(shape) {}

  /// The text of displayed cell (row, column), from 1, or none after a report.
  QelIDrwText_var Text(int row, int column) const;

  /// The widest text of displayed rows `first` to `last` of `column`, 0 for none; a row for which
  /// `skip(row)` holds is left out.
  template <class Skip>
  float Widest(int column, int first, int last, const Skip& skip) const {
    float widest = 0;
    for (int r = first; r <= last; ++r) {
      if (skip(r)) continue;
      if (const QelIDrwText_var text = Text(r, column)) widest = std::max(widest, Width(*text));
    }
    return widest;
  }
  float Widest(int column, int first, int last) const {
    return Widest(column, first, last, [](int) { return false; });
  }

 private:
  static float Width(QelIDrwText& text);

  const QelISpecAttrAccess& attributes_;
  const QelDrwStoredTable& shape_;
};
