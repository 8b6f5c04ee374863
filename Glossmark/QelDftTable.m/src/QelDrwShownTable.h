#pragma once

#include <vector>

#include "Glossmark.h"

#include "platform/feature/QelISpecObject.h"

/// A table feature as it shows, read once from its stored lists: per displayed row its height and
/// bill-of-material item, per displayed column its width and property, and per displayed cell its
/// text and the word that stores it once the display transform is 0. The sizes are those the table
/// holds, drawable or not. The edits that move whole rows and columns, within a table or between
/// two, arrange the rows of these and write the arrangement into the stored lists; see
/// `QelDrwTableArrangement`.
struct GLOSSMARK_API QelDrwShownTable {
  struct Row {
    double height = 0;
    /// 0 for a row that shows no item.
    int item = 0;
  };
  struct Column {
    double width = 0;
    QelUnicodeString property;
  };
  struct Cell {
    /// None for a cell whose text is lost, which no write takes.
    QelISpecObject_var text;
    int word = 0;
  };

  /// The feature as it shows, or none for a feature without rows or columns, or whose sizes or
  /// bill-of-material ids cannot be read. A cell whose text is lost is read without it, and logged.
  static bool Read(QelBaseUnknown* feature, QelDrwShownTable& shown);

  int Rows() const { return static_cast<int>(rows.size()); }
  int Columns() const { return static_cast<int>(columns.size()); }
  /// Displayed cell (row, column), both from 1.
  const Cell& At(int row, int column) const {
    return cells[static_cast<std::size_t>(row - 1) * columns.size() +
                 static_cast<std::size_t>(column - 1)];
  }

  std::vector<Row> rows;
  std::vector<Column> columns;
  /// Row by row.
  std::vector<Cell> cells;
};

/// The rows that a table feature is to hold, each a displayed row of a shown table, under the
/// columns of one of them, in an order of their own. The merge links of the blocks that the
/// arrangement moves, cuts or joins are mended as `QelDrwTableBlocks` says. It points into the
/// shown tables, which outlive it, and changes none of them.
struct GLOSSMARK_API QelDrwTableArrangement {
  struct Line {
    const QelDrwShownTable* table;
    /// From 1.
    int row;
    /// Whether the row is a copy of one that stays in its table.
    bool copied = false;
  };

  /// Every row of `table`, in its columns, as it shows.
  static QelDrwTableArrangement Whole(const QelDrwShownTable& table);

  /// Moves row `from` to `to`, or column `from` to `to`, both from 1; those between shift by one.
  void MoveRow(int from, int to);
  void MoveColumn(int from, int to);
  /// Rows `from` to `from + count - 1` of `source` taken out of it and put before row `at` of this
  /// one (one past the last: after it); a block that either table had across them falls apart.
  void TakeRows(QelDrwTableArrangement& source, int from, int at, int count);
  /// The rows from `row` on taken out of `source` into this empty arrangement, as the lower piece
  /// of a split: each piece keeps its part of a block across the cut, the lower one shown by its
  /// top-left cell.
  void SplitOff(QelDrwTableArrangement& source, int row);
  /// The same rows of `source` put before row `at`, and left in `source`; a block that ran on below
  /// the copied rows covers the row that follows them.
  void CopyRows(const QelDrwTableArrangement& source, int from, int at, int count);

  int Rows() const { return static_cast<int>(lines.size()); }
  int Columns() const { return static_cast<int>(columns.size()); }
  const QelDrwShownTable::Row& RowAt(int row) const;
  const QelDrwShownTable::Column& ColumnAt(int column) const;
  /// The text of displayed cell (row, column) of the arrangement.
  const QelDrwShownTable::Cell& CellAt(int row, int column) const;
  /// The word of every cell, row by row, with the links mended.
  std::vector<int> Words() const;
  /// The smallest item above 0 and below 32767, or 0; the largest item, at least 0.
  int FirstItem() const;
  int LastItem() const;
  /// Whether every cell has its text, which a write needs; the first that has none is logged.
  bool Writable() const;

  /// The table whose columns these are; the rows of every table here have as many.
  const QelDrwShownTable* table = nullptr;
  std::vector<Line> lines;
  /// Positions of the columns in every table here, from 1.
  std::vector<int> columns;
  /// Whether the links are mended as a split's pieces: the first row loses its links up, or the
  /// last its links down. Otherwise every block is mended.
  bool cutAbove = false;
  bool cutBelow = false;
  /// The row, from 1, below rows copied into the arrangement; 0 for none.
  int joins = 0;

 private:
  int SplitWordAt(int row, int column) const;
};
