// The merged blocks of a table: links between the cells of a block in their words, and the mark
// on the cell whose text the block shows.

#include <algorithm>

#include "QelAnnTable.h"
#include "QelDrwTableBlocks.h"
#include "QelDrwTableTexts.h"
#include "QelEDftTable.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;

// A block at row 3 with 2 rows ends at row 4.
int LastRow(const QelDrwStoredTable::DisplayedBlock& block) { return block.row + block.rows - 1; }

}  // namespace

QelResult QelEDftTable::GetMergeBlock(const QelRawCollint& words, const QelDrwStoredTable& grid,
                                      int position, Block& block) {
  // Set before the test, so that a failure leaves a block of no rows and no columns, which callers
  // can tell from a real one.
  block = {position, 0, 0, position};
  if (!QEL_CHECK(words.HasPosition(position))) return kQelInvalidArg;
  block = QelDrwTableBlocks::Walk(words, grid, position);
  return kQelOk;
}

// `row` and `column` name the top left cell as displayed, and its text is the one that the block
// shows. The links are worked out on a copy of the words that is stored at the very end, so a
// block that is already merged in part, or a width that is refused, leaves the stored words as
// they were.
QelResult QelEDftTable::MergeCells(int row, int column, int rowCount, int columnCount) {
  if (!QEL_CHECK(rowCount >= 1 && columnCount >= 1)) return kQelInvalidArg;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  // Counts past the table are refused before they are added up; a block of one cell that the
  // table does not hold is refused too.
  if (!QEL_CHECK(grid.Holds(row, column) && rowCount <= grid.DisplayedRows() - row + 1 &&
                 columnCount <= grid.DisplayedColumns() - column + 1)) {
    return kQelInvalidArg;
  }
  QEL_TRY(PrepareWrapping());
  if (rowCount == 1 && columnCount == 1) return kQelOk;
  const Shown shown{row, column, rowCount, columnCount};
  const QelDrwStoredTable::StoredBlock block = grid.Stored(shown);
  // Not the same as block.first: in a table whose rows are reversed, the first stored cell of the
  // block lies in its bottom displayed row, whereas the shown text is that of the top one.
  const int requested = grid.StoredIndex(row, column);

  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  QEL_REQUIRE_POINTER(access->HasValue(key));
  QelRawCollint words = access->GetIntegers(key);
  QEL_REQUIRE(words.Size() == grid.CellCount() && words.HasPosition(requested) &&
              words.HasPosition(block.first));
  QEL_TRY(LinkBlock(words, grid, block));

  // The texts that the block covers are emptied for good, so a width that their wrapping would
  // refuse refuses the merge first. It is measured on the texts as they stand, which are no
  // narrower than those that the merge leaves. The rows then wrap at the width that the emptied
  // texts give; of that, only the block's own rows are measured again.
  const float margin = RowMargin(*this);
  const QelDrwTableTexts texts(*access, grid);
  MergedColumns columns;
  QEL_TRY(MeasureMergedColumns(shown, grid, texts, margin, columns));
  QEL_REQUIRE(QelAreAdmissible(MergedSpan(shown, texts, columns, margin), margin));
  QEL_TRY(ClearCovered(grid, shown));
  QEL_TRY(WrapMergedRows(shown, grid, MergedSpan(shown, texts, columns, margin), margin));
  // Comes after LinkBlock, so the mark is added to a word that already holds its link.
  words[requested] = QelDrwTableBlocks::Showing(words[requested]);
  QEL_REQUIRE(QelSucceeded(access->SetIntegers(key, std::move(words))));
  return kQelOk;
}

QelResult QelEDftTable::LinkBlock(QelRawCollint& words, const QelDrwStoredTable& grid,
                                  const QelDrwStoredTable::StoredBlock& block) {
  // The whole block is tested before anything changes.
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      const int position = grid.PositionIn(block, i, j);
      QEL_REQUIRE(words.HasPosition(position));
      QEL_REQUIRE_MSG(!QelDrwTableBlocks::IsLinked(words[position]), "Already merged cell");
    }
  }
  // The pattern lists one code per cell, row by row from 1, so the loops below must visit the
  // cells in that order for `next` to meet the right one. The shape is the stored one, since the
  // words are stored.
  const QelRawCollint codes = QelDrwTableBlocks::Pattern(block.rows, block.columns);
  int next = 1;
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j, ++next) {
      int& word = words[grid.PositionIn(block, i, j)];
      word = QelDrwTableBlocks::Linking(word, codes[next]);
    }
  }
  return kQelOk;
}

QelResult QelEDftTable::ClearCovered(const QelDrwStoredTable& grid, const Shown& block) {
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey cells = Keys::GetKeyDrwTableCellList();
  for (int r = block.row; r < block.row + block.rows; ++r) {
    for (int c = block.column; c < block.column + block.columns; ++c) {
      // This cell's text is the one that the block goes on showing; it is the cell that MergeCells
      // marks.
      if (r == block.row && c == block.column) continue;
      const QelIDrwText_var text = access->GetSpecObject(cells, grid.StoredIndex(r, c));
      if (text) QEL_TRY(text->SetString(QelUnicodeString(), 0, 1));
    }
  }
  return kQelOk;
}

// Gathers what the merge does not change: the drawn width of each column and, where the width
// follows the texts, the widest text outside the block. MergedSpan can then be asked before and
// after the covered texts are emptied. A block of one column gets no entries, and WrapMergedRows
// does not use its span.
QelResult QelEDftTable::MeasureMergedColumns(const Shown& block, const QelDrwStoredTable& grid,
                                             const QelDrwTableTexts& texts, float margin,
                                             MergedColumns& columns) {
  columns.clear();
  if (block.columns < 2) return kQelOk;
  const auto tolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
  for (int c = block.column; c < block.column + block.columns; ++c) {
    MergedColumn& column = columns.emplace_back();
    QEL_REQUIRE(QelSucceeded(DrawnColumnWidth(*this, c, column.width)));
    // A column without room between its margins has no width of its own to wrap to, so MergedSpan
    // takes its width from its texts instead.
    column.fitsTexts = column.width - 2 * margin < tolerance;
    if (!column.fitsTexts) continue;
    // The rows above and below the block. For a block that starts at row 1 the first range runs
    // from 1 to 0 and holds no row.
    column.widestOutside = std::max(texts.Widest(c, 1, block.row - 1),
                                    texts.Widest(c, LastRow(block) + 1, grid.DisplayedRows()));
  }
  return kQelOk;
}

// With a margin of 1, a column that fits its texts, 8 wide outside the block and 12 inside, counts
// 2 + 12 = 14, and a fixed column of 20 makes 34. Once the texts inside are down to 5, the first
// counts 2 + 8 = 10 and the span is 30.
float QelEDftTable::MergedSpan(const Shown& block, const QelDrwTableTexts& texts,
                               const MergedColumns& columns, float margin) {
  float span = 0;
  int c = block.column;
  for (const MergedColumn& column : columns) {
    if (column.fitsTexts) {
      const float widest = texts.Widest(c, block.row, LastRow(block));
      span += 2 * margin + std::max(column.widestOutside, widest);
    } else {
      span += column.width;
    }
    ++c;
  }
  return span;
}

/// Each displayed row of a block that spans several columns wraps its texts over their widths.
QelResult QelEDftTable::WrapMergedRows(const Shown& block, const QelDrwStoredTable& grid,
                                       float span, float margin) {
  if (block.columns < 2) return kQelOk;
  const QelIDrwTableModel_var model = Model();
  for (int r = block.row; r <= LastRow(block); ++r) {
    QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
        grid.DisplayedRows(), r, grid.DisplayedColumns(), block.column, span, margin, false)));
  }
  return kQelOk;
}

// The whole block is undone from whichever of its cells is named, because the loops start at
// block.first. The texts that the merge emptied are not brought back.
QelResult QelEDftTable::UnmergeCells(int row, int column) {
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  QEL_TRY(PrepareWrapping());
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  const QelRawCollint& stored = access->GetIntegers(key);
  QEL_REQUIRE_POINTER(!stored.IsEmpty());
  QEL_REQUIRE(stored.Size() == grid.CellCount() && stored.HasPosition(position));
  Block block;
  QEL_REQUIRE(QelSucceeded(GetMergeBlock(stored, grid, position, block)));
  // No rows means that the cell is in no block, which counts as success.
  if (block.rows == 0) return kQelOk;

  QelRawCollint words = stored;
  const float margin = RowMargin(*this);
  const QelIDrwTableModel_var model = Model();
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      const int at = grid.PositionIn({block.first, block.rows, block.columns}, i, j);
      QEL_REQUIRE(words.HasPosition(at));
      // Code 0 takes the links out of the word.
      words[at] = QelDrwTableBlocks::Linking(words[at], 0);
      int r = 0;
      int c = 0;
      // The block is walked in stored order, but widths and wrapping go by displayed rows and
      // columns, so each position is converted back. Each text then wraps to its own column
      // instead of the span of the block.
      grid.Cell(at, r, c);
      float width = 0;
      QEL_REQUIRE(QelSucceeded(DrawnColumnWidth(*this, c, width)));
      QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
          grid.DisplayedRows(), r, grid.DisplayedColumns(), c, width, margin, false)));
    }
  }
  QEL_REQUIRE(QelSucceeded(access->SetIntegers(key, std::move(words))));
  return kQelOk;
}

QelResult QelEDftTable::GetMergeInfo(int row, int column, int* firstRow, int* firstColumn,
                                     int* rowCount, int* columnCount, int* contentRow,
                                     int* contentColumn) {
  // Tested before the results are preset, as all six are written at once. A later failure leaves a
  // block of no cells, with the asked cell as its own content.
  QEL_REQUIRE(firstRow && firstColumn && rowCount && columnCount && contentRow && contentColumn);
  *firstRow = 0;
  *firstColumn = 0;
  *rowCount = 0;
  *columnCount = 0;
  *contentRow = row;
  *contentColumn = column;
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  const QelRawCollint& words = Access()->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  QEL_REQUIRE(words.HasPosition(position));
  Block block;
  QEL_TRY(GetMergeBlock(words, grid, position, block));
  const QelDrwTableBlocks::Block shown = QelDrwTableBlocks::Displayed(grid, block);
  *firstRow = shown.firstRow;
  *firstColumn = shown.firstColumn;
  *rowCount = shown.rows;
  *columnCount = shown.columns;
  *contentRow = shown.contentRow;
  *contentColumn = shown.contentColumn;
  return kQelOk;
}

// The codes are listed by displayed cells, row by row, with 0 for a cell in no block.
QelResult QelEDftTable::GetMergeInfos(QelRawCollint& codes) {
  codes.RemoveAll();
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const int columns = grid.DisplayedColumns();
  codes.Items().assign(static_cast<std::size_t>(grid.CellCount()), 0);
  const QelRawCollint& words = Access()->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  if (words.IsEmpty()) return kQelOk;
  if (!QEL_CHECK_MSG(words.Size() == grid.CellCount(), "Corrupted model")) return kQelFail;
  for (int row = 1; row <= grid.DisplayedRows(); ++row) {
    for (int column = 1; column <= columns; ++column) {
      const int entry = (row - 1) * columns + column;
      const int position = grid.StoredIndex(row, column);
      // An entry that already has a code was filled by a block met earlier. As the scan goes row
      // by row from the top left, the first cell met of a block is its top left one, and so
      // `entry` serves as the block's origin.
      if (!QelDrwTableBlocks::IsInBlock(words[position]) || codes[entry] != 0) continue;
      Block block;
      QEL_TRY(GetMergeBlock(words, grid, position, block));
      const QelDrwStoredTable::DisplayedBlock shown =
          grid.Displayed({block.first, block.rows, block.columns});
      const int rows = shown.rows;
      const int width = shown.columns;
      // The pattern is built anew for the displayed shape instead of reading the stored links,
      // because a transposed table shows a stored block of 2 by 3 as 3 by 2.
      const QelRawCollint pattern = QelDrwTableBlocks::Pattern(rows, width);
      int next = 1;
      for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < width; ++j, ++next) {
          // In a table of 4 columns, a block of 2 by 2 at row 2, column 3 starts at entry 7 and
          // fills 7, 8, 11 and 12. The first test keeps a block from running on into the next row,
          // the second from leaving the list.
          if (column + j <= columns && codes.HasPosition(entry + i * columns + j)) {
            codes[entry + i * columns + j] = pattern[next];
          }
        }
      }
    }
  }
  return kQelOk;
}
