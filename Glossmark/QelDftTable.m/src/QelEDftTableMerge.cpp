// The merged blocks of a table: links between the cells of a block in their words, and the mark
// on the cell whose text the block shows.

#include "QelAnnTable.h"
#include "QelDrwTableWords.h"
#include "QelEDftTable.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Word = QelDrwTableCellWord;

/// The links, the content mark and the three bits above it.
constexpr int kMergeByte = 0xFF;

bool Links(int word, int link) { return Word::kMergeLinks.Read(word) & link; }

/// The links of each cell of a block of `rows` x `columns`, row by row; a single cell has none.
QelRawCollint MakeMergePattern(int rows, int columns) {
  QelRawCollint codes;
  codes.Items().reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      int code = 0;
      if (column > 1) code |= kQelMergedLeft;
      if (row > 1) code |= kQelMergedUp;
      if (column < columns) code |= kQelMergedRight;
      if (row < rows) code |= kQelMergedDown;
      codes.Append(code);
    }
  }
  return codes;
}

}  // namespace

/// A merged block in stored positions: counts 0 for a cell that is not merged.
struct QelEDftTable::Block {
  int first = 0;
  int rows = 0;
  int columns = 0;
  int content = 0;
};

QelResult QelEDftTable::GetMergeBlock(const QelRawCollint& words, const QelDftTableGrid& grid,
                                      int position, Block& block) {
  block = {position, 0, 0, position};
  if (!QEL_CHECK(words.HasPosition(position))) return kQelInvalidArg;
  if ((words[position] & kMergeByte) == 0) return kQelOk;
  const int step = grid.storedColumns;
  int first = position;
  block.rows = 1;
  block.columns = 1;
  for (; Links(words[first], kQelMergedUp) && words.HasPosition(first - step); first -= step) {
    ++block.rows;
  }
  for (; Links(words[first], kQelMergedLeft) && words.HasPosition(first - 1); --first) {
    ++block.columns;
  }
  int last = position;
  for (; Links(words[last], kQelMergedDown) && words.HasPosition(last + step); last += step) {
    ++block.rows;
  }
  for (; Links(words[last], kQelMergedRight) && words.HasPosition(last + 1); ++last) {
    ++block.columns;
  }
  block.first = first;
  const int corners[] = {last, first, first + block.columns - 1, first + (block.rows - 1) * step};
  for (const int corner : corners) {
    if (words.HasPosition(corner) && Word::kContentMark.Read(words[corner])) {
      block.content = corner;
      return kQelOk;
    }
  }
  return kQelOk;
}

QelResult QelEDftTable::MergeCells(int row, int column, int rowCount, int columnCount) {
  if (!QEL_CHECK(rowCount >= 1 && columnCount >= 1)) return kQelInvalidArg;
  QEL_TRY(PrepareWrapping());
  if (rowCount == 1 && columnCount == 1) return kQelOk;
  QelDftTableGrid grid;
  QEL_TRY(Open(grid));
  // Counts past the table are refused before they are added up.
  if (!QEL_CHECK(grid.Holds(row, column) && rowCount <= grid.Rows() - row + 1 &&
                 columnCount <= grid.Columns() - column + 1)) {
    return kQelInvalidArg;
  }
  const int lastRow = row + rowCount - 1;
  const int lastColumn = column + columnCount - 1;
  const int requested = grid.Position(row, column);
  const int corner = grid.Position(grid.RowsReversed() ? lastRow : row,
                                   grid.ColumnsReversed() ? lastColumn : column);
  const int storedRows = grid.Transposed() ? columnCount : rowCount;
  const int storedColumns = grid.Transposed() ? rowCount : columnCount;

  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  QEL_REQUIRE_POINTER(access->HasValue(key));
  QelRawCollint words = access->GetIntegers(key);
  QEL_REQUIRE(words.Size() == grid.Cells() && words.HasPosition(requested) &&
              words.HasPosition(corner));

  // The whole block is tested before anything changes.
  for (int i = 0; i < storedRows; ++i) {
    for (int j = 0; j < storedColumns; ++j) {
      const int position = corner + i * grid.storedColumns + j;
      QEL_REQUIRE(words.HasPosition(position));
      QEL_REQUIRE_MSG(Word::kMergeLinks.Read(words[position]) == 0, "Already merged cell");
    }
  }

  const QelRawCollint codes = MakeMergePattern(storedRows, storedColumns);
  int next = 1;
  for (int i = 0; i < storedRows; ++i) {
    for (int j = 0; j < storedColumns; ++j, ++next) {
      int& word = words[corner + i * grid.storedColumns + j];
      word = (word & ~kMergeByte) | codes[next];
    }
  }
  const QelAttrKey cells = Keys::GetKeyDrwTableCellList();
  for (int r = row; r <= lastRow; ++r) {
    for (int c = column; c <= lastColumn; ++c) {
      if (r == row && c == column) continue;
      const QelIDrwText_var text = access->GetSpecObject(cells, grid.Position(r, c));
      if (text) text->SetString(QelUnicodeString(), 0, 1);
    }
  }
  QEL_TRY(WrapMergedRows(row, column, lastRow, grid, codes, storedRows, storedColumns));
  words[requested] = (words[requested] & ~kMergeByte) | Word::kMergeLinks.Read(words[requested]) |
                     Word::kContentMark.With(0, 1);
  QEL_REQUIRE(QelSucceeded(access->SetIntegers(key, std::move(words))));
  return kQelOk;
}

/// Each displayed row of a block that spans several columns wraps its texts over their widths.
QelResult QelEDftTable::WrapMergedRows(int row, int column, int lastRow,
                                       const QelDftTableGrid& grid, const QelRawCollint& codes,
                                       int storedRows, int storedColumns) {
  const int columnCount = grid.Transposed() ? storedRows : storedColumns;
  if (columnCount < 2 || codes.IsEmpty()) return kQelOk;
  const QelIDrwTableModel_var model = Model();
  const auto tolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
  const float margin = RowMargin();
  float span = 0;
  for (int c = column; c < column + columnCount; ++c) {
    float width = 0;
    QEL_REQUIRE(QelSucceeded(GetColumnWidth(c, &width)));
    if (width - 2 * margin < tolerance) {
      float widest = 0;
      model->GetColumnTextMaxWidth(grid.Rows(), grid.Columns(), c, widest, false);
      width = 2 * margin + widest;
    }
    span += width;
  }
  for (int r = row; r <= lastRow; ++r) {
    QEL_REQUIRE(QelSucceeded(
        model->ApplyColumnWrapping(grid.Rows(), r, grid.Columns(), column, span, margin, false)));
  }
  return kQelOk;
}

QelResult QelEDftTable::UnmergeCells(int row, int column) {
  QEL_TRY(PrepareWrapping());
  QelDftTableGrid grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  const QelRawCollint& stored = access->GetIntegers(key);
  QEL_REQUIRE_POINTER(!stored.IsEmpty());
  QEL_REQUIRE(stored.Size() == grid.Cells() && stored.HasPosition(position));
  Block block;
  QEL_REQUIRE(QelSucceeded(GetMergeBlock(stored, grid, position, block)));
  if (block.rows == 0) return kQelOk;

  QelRawCollint words = stored;
  const float margin = RowMargin();
  const QelIDrwTableModel_var model = Model();
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      const int at = block.first + i * grid.storedColumns + j;
      QEL_REQUIRE(words.HasPosition(at));
      words[at] &= ~kMergeByte;
      int r = 0;
      int c = 0;
      grid.Cell(at, r, c);
      float width = 0;
      QEL_REQUIRE(QelSucceeded(GetColumnWidth(c, &width)));
      QEL_REQUIRE(QelSucceeded(
          model->ApplyColumnWrapping(grid.Rows(), r, grid.Columns(), c, width, margin, false)));
    }
  }
  QEL_REQUIRE(QelSucceeded(access->SetIntegers(key, std::move(words))));
  return kQelOk;
}

QelResult QelEDftTable::GetMergeInfo(int row, int column, int* firstRow, int* firstColumn,
                                     int* rowCount, int* columnCount, int* contentRow,
                                     int* contentColumn) {
  QEL_REQUIRE(firstRow && firstColumn && rowCount && columnCount && contentRow && contentColumn);
  *firstRow = 0;
  *firstColumn = 0;
  *rowCount = 0;
  *columnCount = 0;
  *contentRow = row;
  *contentColumn = column;
  QelDftTableGrid grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  const QelRawCollint& words = Access()->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  QEL_REQUIRE(words.HasPosition(position));
  Block block;
  QEL_TRY(GetMergeBlock(words, grid, position, block));
  *rowCount = grid.Transposed() ? block.columns : block.rows;
  *columnCount = grid.Transposed() ? block.rows : block.columns;
  grid.Cell(block.first, *firstRow, *firstColumn);
  if (block.rows > 0 && grid.RowsReversed()) *firstRow -= *rowCount - 1;
  if (block.rows > 0 && grid.ColumnsReversed()) *firstColumn -= *columnCount - 1;
  grid.Cell(block.content, *contentRow, *contentColumn);
  return kQelOk;
}

QelResult QelEDftTable::GetMergeInfos(QelRawCollint& codes) {
  codes.RemoveAll();
  QelDftTableGrid grid;
  QEL_TRY(Open(grid));
  const int columns = grid.Columns();
  codes.Items().assign(static_cast<std::size_t>(grid.Cells()), 0);
  const QelRawCollint& words = Access()->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  if (words.IsEmpty()) return kQelOk;
  if (!QEL_CHECK_MSG(words.Size() == grid.Cells(), "Corrupted model")) return kQelFail;
  for (int row = 1; row <= grid.Rows(); ++row) {
    for (int column = 1; column <= columns; ++column) {
      const int entry = (row - 1) * columns + column;
      const int position = grid.Position(row, column);
      if ((words[position] & kMergeByte) == 0 || codes[entry] != 0) continue;
      Block block;
      GetMergeBlock(words, grid, position, block);
      const int rows = grid.Transposed() ? block.columns : block.rows;
      const int width = grid.Transposed() ? block.rows : block.columns;
      const QelRawCollint pattern = MakeMergePattern(rows, width);
      int next = 1;
      for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < width; ++j, ++next) {
          if (column + j <= columns && codes.HasPosition(entry + i * columns + j)) {
            codes[entry + i * columns + j] = pattern[next];
          }
        }
      }
    }
  }
  return kQelOk;
}
