#pragma once

#include "Glossmark.h"
#include "QelDrwTableLines.h"

#include "platform/feature/QelISpecAttrAccess.h"

/// The shape of a stored table, read once: its stored counts and its display transform, and how
/// its displayed cells map to stored positions of the cell list.
struct GLOSSMARK_API QelDrwStoredTable {
  /// The stored counts and the transform (0 for a stored value outside 0 to 7).
  static QelDrwStoredTable Read(const QelISpecAttrAccess& attributes);

  bool IsTransposed() const;
  bool RowsReversed() const;
  bool ColumnsReversed() const;
  int DisplayedRows() const { return IsTransposed() ? columns : rows; }
  int DisplayedColumns() const { return IsTransposed() ? rows : columns; }
  int CellCount() const { return rows * columns; }
  /// The stored count of these lines.
  int Count(QelDrwTableLines lines) const {
    return lines == QelDrwTableLines::Rows ? rows : columns;
  }
  /// The displayed count of these lines.
  int DisplayedCount(QelDrwTableLines lines) const {
    return lines == QelDrwTableLines::Rows ? DisplayedRows() : DisplayedColumns();
  }
  /// The lines that stand for these across the display transform: the stored lines that show
  /// displayed ones, and the displayed lines that show stored ones.
  QelDrwTableLines Transposed(QelDrwTableLines lines) const {
    return IsTransposed() ? Across(lines) : lines;
  }
  /// Whether these displayed lines run in reverse order.
  bool Reversed(QelDrwTableLines displayed) const {
    return displayed == QelDrwTableLines::Rows ? RowsReversed() : ColumnsReversed();
  }
  /// Whether displayed cell (row, column) lies in the table.
  bool Holds(int row, int column) const;
  /// The position from 1 in the cell list of displayed cell (row, column), both from 1.
  int StoredIndex(int row, int column) const;
  /// The stored line (a row, or a column of a transposed table) that shows a displayed row.
  int LineOfRow(int row) const;
  /// The stored line that shows a displayed column.
  int LineOfColumn(int column) const;
  /// The stored line that shows displayed line `line` of these.
  int LineOf(QelDrwTableLines displayed, int line) const {
    return displayed == QelDrwTableLines::Rows ? LineOfRow(line) : LineOfColumn(line);
  }
  /// The displayed cell of a stored position, which must lie in the table.
  void Cell(int position, int& row, int& column) const;

  int rows = 0;
  int columns = 0;
  int transform = 0;
};
