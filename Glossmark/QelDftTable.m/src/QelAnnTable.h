#pragma once

// The in-memory image of a table: rows, columns and the cells between them, for callers that edit
// a table apart from its feature. `QelEDrwTableModel::BuildAnnTable` reads one from a table
// feature, and `UpdateTableModel` writes one into a feature; the table's own edits use neither.

#include <unordered_set>
#include <vector>

#include "Glossmark.h"
#include "QelDrwGridAnchor.h"

class QelDrwTableBlocks;

/// Where a cell's content stands, with any code that a stored document holds.
using QelDrwTableCellAlignment = QelDrwGridAnchor;

/// An alignment compares with its code.
constexpr bool operator==(QelDrwTableCellAlignment alignment, int code) {
  return alignment.Code() == code;
}

/// One row: its height and the bill-of-material item that it shows.
class GLOSSMARK_API QelAnnTableRow : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelAnnTableRow, QelBaseUnknown);

 public:
  double GetHeight() const { return height_; }
  QelResult SetHeight(double height);
  /// 0 or less for a row that shows no item, such as a title row.
  int GetAssociatedItemID() const { return item_; }
  QelResult SetAssociatedItemID(int item);

 private:
  double height_ = 0.0;
  int item_ = 0;
};

/// One column: its width and the bill-of-material property that it shows.
class GLOSSMARK_API QelAnnTableColumn : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelAnnTableColumn, QelBaseUnknown);

 public:
  double GetWidth() const { return width_; }
  QelResult SetWidth(double width);
  const QelUnicodeString& GetAssociatedProperty() const { return property_; }
  QelResult SetAssociatedProperty(const QelUnicodeString& property);

 private:
  double width_ = 0.0;
  QelUnicodeString property_;
};

/// The links of a cell to its neighbours inside a merged block. The block's top-left cell carries
/// only `kQelMergedRight` and `kQelMergedDown` and shows its content; the others are hidden.
inline constexpr int kQelMergedLeft = 1;
inline constexpr int kQelMergedUp = 2;
inline constexpr int kQelMergedRight = 4;
inline constexpr int kQelMergedDown = 8;

/// The sides of a cell that are drawn, and its two diagonals.
inline constexpr int kQelBorderLeft = 1;
inline constexpr int kQelBorderTop = 2;
inline constexpr int kQelBorderRight = 4;
inline constexpr int kQelBorderBottom = 8;
inline constexpr int kQelBorderAllSides = 15;

/// One cell: its content, as a rule the cell's text feature, which it does not keep alive, and the
/// layout values that the table rep and the table feature read.
class GLOSSMARK_API QelAnnTableCell : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelAnnTableCell, QelBaseUnknown);

 public:
  /// Empty once the content is gone.
  QelBaseUnknown_var GetContent() const;
  QelResult SetContent(QelBaseUnknown* content);
  bool IsEmpty() const { return !content_; }

  int GetBorderType() const { return border_; }
  QelResult SetBorderType(int border);
  QelDrwTableCellAlignment GetAlignment() const { return alignment_; }
  QelResult SetAlignment(QelDrwTableCellAlignment alignment);
  /// The `kQelMerged…` links, 0 to 15.
  int GetMergeInfo() const;
  /// `kQelInvalidArg` for 16 or more, or for a negative value.
  QelResult SetMergeInfo(int links);
  bool IsVisible() const { return visible_; }
  QelResult SetVisible(bool visible);

 private:
  QelBaseUnknown_WR content_;
  int border_ = kQelBorderAllSides;
  QelDrwTableCellAlignment alignment_{QelDrwGridAnchor::kFirstCode};
  int links_ = 0;
  bool visible_ = true;
};

/// Rows and columns count from 1, rows from the top and columns from the left. A position has no
/// cell until `GetCell` makes one. A block that a move, an import or a copy cuts falls apart
/// into single cells, but for the copied rows of one, which stay a block with the row below them
/// when it ran on; the last rows of a table imported before the first row keep their parts of a
/// block, as a split's pieces do. Insertions and removals leave merge links as they are.
class GLOSSMARK_API QelAnnTable : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelAnnTable, QelBaseUnknown);

 public:
  QelAnnTable() = default;
  QelAnnTable(const QelAnnTable&) = delete;
  QelAnnTable& operator=(const QelAnnTable&) = delete;
  ~QelAnnTable() override;

  virtual int GetNbRows() const;
  virtual int GetNbColumns() const;
  /// The cell, made when the position had none, with one reference for the caller; null outside
  /// the table.
  virtual QelAnnTableCell* GetCell(int row, int column);
  /// Puts a cell at a position, in place of the one there.
  virtual QelResult SetCell(int row, int column, QelAnnTableCell* cell);

  /// With one reference for the caller; null outside the table.
  virtual QelAnnTableRow* GetRow(int index);
  /// Appends `count` rows.
  virtual QelResult AddRow(int count);
  /// Inserts `count` rows without cells before row `at`, which must exist.
  virtual QelResult InsertRow(int at, int count);
  /// Moves a row with its cells; the rows between shift by one.
  virtual QelResult MoveRow(int from, int to);
  /// Moves `count` rows of `source` from `from` on, with their cells, before row `at` of this
  /// table (`at` may be one past the last row). Both must have as many columns.
  virtual QelResult ImportRows(QelAnnTable* source, int from, int at, int count);
  /// Inserts `count` rows before row `at` that share their row objects and cells with `source`.
  virtual QelResult CopyRows(QelAnnTable* source, int from, int at, int count);
  /// Removes `count` rows from `at` on, with their cells.
  virtual QelResult RemoveRow(int at, int count);
  virtual QelResult GetRowHeights(QelRawColldouble& heights) const;

  virtual QelAnnTableColumn* GetColumn(int index);
  virtual QelResult AddColumn(int count);
  virtual QelResult InsertColumn(int at, int count);
  virtual QelResult MoveColumn(int from, int to);
  virtual QelResult RemoveColumn(int at, int count);
  virtual QelResult GetColumnWidths(QelRawColldouble& widths) const;

  /// The smallest item above 0 and below 32767, or 0.
  virtual int GetFirstItemID() const;
  /// The largest item, at least 0.
  virtual int GetLastItemID() const;

  virtual QelResult InvertRows();
  virtual QelResult InvertColumns();
  /// Exchanges the cells across the diagonal; rows and columns keep their sizes. A table that is
  /// not square is first made square with empty rows or columns.
  virtual QelResult Transpose();

 private:
  /// A row object and the row's cells, one entry per column, null where there is none.
  struct Line {
    QelRef<QelAnnTableRow> row;
    std::vector<QelRef<QelAnnTableCell>> cells;
  };

  bool HasCell(int row, int column) const;
  /// Where a row of the table came from: a row (from 1) of a table whose blocks were `blocks`,
  /// and whether it is a copy of one that stays there.
  struct Origin {
    const QelDrwTableBlocks* blocks;
    int row;
    bool copied;
  };

  /// The blocks that the links of the cells make.
  QelDrwTableBlocks Blocks() const;
  /// The origins of the rows once `count` rows from `first` on came before row `at` of this
  /// table, whose blocks were `blocks`.
  std::vector<Origin> Around(const QelDrwTableBlocks& blocks, int at, int count,
                             const Origin& first) const;
  /// Mends the links of the cells once each row came from `rows` and each column from the column
  /// of `columns` (from 1), as `QelDrwTableBlocks::Mend` says, row `joins` joining copied rows
  /// above it. A cell of `shared` that changes becomes a copy of its own first.
  QelResult MendArranged(const std::vector<Origin>& rows, const std::vector<int>& columns,
                         int joins, const std::unordered_set<const QelAnnTableCell*>& shared);
  QelResult InsertRowsAt(int at, int count);
  QelResult InsertColumnsAt(int at, int count);
  /// Whether rows `from` to `from + count - 1` of `source` may go before row `at`.
  bool AcceptsRowsOf(const QelAnnTable* source, int from, int at, int count) const;
  /// Cuts the links that a transfer of `source`'s last rows to this table's first row leaves.
  QelResult ManageMergeInfos(QelAnnTable* source);
  QelResult SwapCells(int row1, int column1, int row2, int column2);

  std::vector<Line> lines_;
  std::vector<QelRef<QelAnnTableColumn>> columns_;
};
