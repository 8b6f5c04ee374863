#pragma once

#include "platform/object/QelObject.h"
#include "platform/system/QelList.h"

/// The public interface of a drafting table: a grid of cell texts with their borders, alignments,
/// merged blocks, sizes and margins.
///
/// Rows and columns are the displayed ones, counted from 1; the stored order differs from it by
/// the table's display transform. Lists of cells run row by row. Output lists are emptied first.
class QelIDftTable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftTable, QelBaseUnknown);

 public:
  /// The cell's text, asked for `iid`, with one reference.
  virtual QelResult GetCell(int row, int column, const QelIID& iid, void** cell) = 0;
  /// Border bits: 1 left, 2 top, 4 right, 8 bottom, 16 and 32 the diagonals. The neighbour across
  /// each changed side follows.
  virtual QelResult SetCellBorder(int row, int column, int borders) = 0;
  virtual QelResult GetCellBorder(int row, int column, int* borders) = 0;
  /// The content anchor 1 to 9: (a - 1) / 3 is the column of the grid, (a - 1) % 3 the row.
  virtual QelResult SetCellAlignment(int row, int column, int alignment) = 0;
  virtual QelResult GetCellAlignment(int row, int column, int* alignment) = 0;
  /// Merges the block whose top-left cell is (row, column); that cell's text is shown.
  virtual QelResult MergeCells(int row, int column, int rowCount, int columnCount) = 0;
  virtual QelResult UnmergeCells(int row, int column) = 0;
  /// The block that holds the cell; counts 0 and the cell itself for a cell that is not merged.
  virtual QelResult GetMergeInfo(int row, int column, int* firstRow, int* firstColumn,
                                 int* rowCount, int* columnCount, int* contentRow,
                                 int* contentColumn) = 0;
  virtual QelResult ClearCells(int row, int column, int rowCount, int columnCount) = 0;
  /// Per cell its links inside its block: 1 left, 2 up, 4 right, 8 down.
  virtual QelResult GetMergeInfos(QelRawCollint& codes) = 0;
  virtual QelResult SetCellName(int row, int column, const QelUnicodeString& name) = 0;
  virtual QelResult GetCellName(int row, int column, QelUnicodeString* name) = 0;
  /// The stored count alone: no cell is added or removed.
  virtual QelResult SetNbRows(int count) = 0;
  virtual QelResult GetNbRows(int* count) = 0;
  virtual QelResult GetNbColumns(int* count) = 0;
  virtual QelResult SetNbColumns(int count) = 0;
  /// Which point of the table stands at its position, 1 to 9 as a cell's content anchor.
  virtual QelResult SetAnchorPoint(int anchor) = 0;
  virtual QelResult GetAnchorPoint(int* anchor) = 0;
  /// 1 reverses the displayed columns, 2 the displayed rows, 3 transposes.
  virtual QelResult Invert(int mode) = 0;
  /// Count 0 counts as 1.
  virtual QelResult SetRowHeight(float height, int row, int count) = 0;
  virtual QelResult GetRowHeight(int row, float* height) = 0;
  /// A width below the tolerance fits each column to its texts.
  virtual QelResult SetColumnWidth(float width, int column, int count) = 0;
  virtual QelResult GetColumnWidth(int column, float* width) = 0;
  /// Row 0 appends. The new cells show the strings, as far as they go.
  virtual QelResult AddRow(int row, const QelListValQelUnicodeString& strings) = 0;
  virtual QelResult AddColumn(int column, const QelListValQelUnicodeString& strings) = 0;
  /// Row 0 is the last one. The last row is never removed.
  virtual QelResult RemoveRow(int row) = 0;
  virtual QelResult RemoveColumn(int column) = 0;
  virtual QelResult GetCells(QelListValQelBaseUnknown_var& cells) = 0;
  virtual QelResult GetSizes(QelRawColldouble& heights, QelRawColldouble& widths) = 0;
  virtual QelResult GetCellAlignments(QelRawCollint& alignments) = 0;
  virtual QelResult GetCellBorders(QelRawCollint& borders) = 0;
  /// The table that continues this one after a split.
  virtual QelResult SetNextTable(QelIDftTable* table) = 0;
  virtual QelResult GetNextTable(QelIDftTable** table) = 0;
  /// Product-structure links.
  virtual QelResult AddPSLink(QelBaseUnknown* object) = 0;
  virtual QelResult RemovePSLinks() = 0;
  virtual QelResult GetPSLinks(QelListValQelBaseUnknown_var& links) = 0;
  /// Empties the cell and shows the object in its text's frame.
  virtual QelResult SetCellFrameContent(int row, int column, QelBaseUnknown* content) = 0;
  /// The row margin is the horizontal one: a column is never narrower than twice it.
  virtual QelResult SetMargins(const float& rowMargin, const float& columnMargin) = 0;
  virtual QelResult GetMargins(float* rowMargin, float* columnMargin) = 0;
  /// `reserved` must be null. Row 0 appends.
  virtual QelResult InsertRows(QelBaseUnknown* reserved, int row, int count) = 0;
  virtual QelResult InsertColumns(QelBaseUnknown* reserved, int column, int count) = 0;
};
using QelIDftTable_var = QelHandle<QelIDftTable>;
