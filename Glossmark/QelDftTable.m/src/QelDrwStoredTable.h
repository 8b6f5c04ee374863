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

  /// The position from 1 in the cell list of stored cell (row, column), both from 1.
  int Position(int row, int column) const { return (row - 1) * columns + column; }
  /// The position of the `k`th cell, from 1, of stored line `line` of these.
  int PositionOnLine(QelDrwTableLines lines, int line, int k) const {
    return lines == QelDrwTableLines::Rows ? Position(line, k) : Position(k, line);
  }
  /// The stored line before which new lines go that are put before displayed line `line` of
  /// these; 0, for either, after the last.
  int InsertionBefore(QelDrwTableLines displayed, int line) const;

  /// A rectangle of stored cells: the position of its top-left cell, and its counts.
  struct StoredBlock {
    int first;
    int rows;
    int columns;
  };
  /// A rectangle of displayed cells: its top-left cell, and its counts.
  struct DisplayedBlock {
    int row;
    int column;
    int rows;
    int columns;
  };
  /// The stored cells that show a displayed block, which must lie in the table.
  StoredBlock Stored(const DisplayedBlock& block) const;
  /// The displayed cells that show a stored block; a block of no rows keeps its first cell's place.
  DisplayedBlock Displayed(const StoredBlock& block) const;
  /// The position of cell (i, j), from 0, of a stored block.
  int PositionIn(const StoredBlock& block, int i, int j) const {
    return block.first + i * columns + j;
  }

  int rows = 0;
  int columns = 0;
  int transform = 0;
};
