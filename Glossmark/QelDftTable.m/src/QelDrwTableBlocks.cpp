#include "QelDrwTableBlocks.h"

#include <algorithm>

#include "QelAnnTable.h"
#include "QelDrwTableWords.h"

namespace {

using Word = QelDrwTableCellWord;

bool Linked(const QelRawCollint& words, int position, int link) {
  return Word::kMergeLinks.Read(words[position]) & link;
}

}  // namespace

QelDrwTableBlocks::Stored QelDrwTableBlocks::Walk(const QelRawCollint& words,
                                                  const QelDrwStoredTable& shape, int position) {
  Stored block{position, 0, 0, position};
  const int step = shape.columns;
  if (step < 1 || !words.HasPosition(position) || Word::kMergeByte.Read(words[position]) == 0) {
    return block;
  }
  const auto column = [step](int p) { return (p - 1) % step + 1; };
  block.rows = 1;
  block.columns = 1;
  int first = position;
  for (; Linked(words, first, kQelMergedUp) && words.HasPosition(first - step); first -= step) {
    ++block.rows;
  }
  for (; Linked(words, first, kQelMergedLeft) && column(first) > 1; --first) ++block.columns;
  int last = position;
  for (; Linked(words, last, kQelMergedDown) && words.HasPosition(last + step); last += step) {
    ++block.rows;
  }
  for (; Linked(words, last, kQelMergedRight) && column(last) < step && words.HasPosition(last + 1);
       ++last) {
    ++block.columns;
  }
  block.first = first;
  const int corners[] = {last, first, first + block.columns - 1, first + (block.rows - 1) * step};
  for (const int corner : corners) {
    if (words.HasPosition(corner) && Word::kContentMark.Read(words[corner])) {
      block.content = corner;
      break;
    }
  }
  return block;
}

QelDrwTableBlocks::Block QelDrwTableBlocks::Displayed(const QelDrwStoredTable& shape,
                                                      const Stored& stored) {
  Block block{};
  block.rows = shape.IsTransposed() ? stored.columns : stored.rows;
  block.columns = shape.IsTransposed() ? stored.rows : stored.columns;
  shape.Cell(stored.first, block.firstRow, block.firstColumn);
  if (block.rows > 0 && shape.RowsReversed()) block.firstRow -= block.rows - 1;
  if (block.rows > 0 && shape.ColumnsReversed()) block.firstColumn -= block.columns - 1;
  shape.Cell(stored.content, block.contentRow, block.contentColumn);
  return block;
}

QelDrwTableBlocks::QelDrwTableBlocks(const QelDrwStoredTable& shape, const QelRawCollint* words)
    : rows_(shape.DisplayedRows()),
      columns_(shape.DisplayedColumns()),
      blockOf_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), -1) {
  if (!words) return;
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= columns_; ++c) {
      if (blockOf_[static_cast<std::size_t>(Cell(r, c))] >= 0) continue;
      const int k = shape.StoredIndex(r, c);
      if (words->HasPosition(k) && Word::kMergeLinks.Read((*words)[k]) != 0) {
        Collect(shape, *words, r, c);
      }
    }
  }
}

void QelDrwTableBlocks::Collect(const QelDrwStoredTable& shape, const QelRawCollint& words, int row,
                                int column) {
  Block block = Displayed(shape, Walk(words, shape, shape.StoredIndex(row, column)));
  // Links that run out of the table, or into cells that another block holds, make no more cells.
  const int firstRow = std::max(block.firstRow, 1);
  const int firstColumn = std::max(block.firstColumn, 1);
  const int lastRow = std::min(block.firstRow + block.rows - 1, rows_);
  const int lastColumn = std::min(block.firstColumn + block.columns - 1, columns_);
  if ((lastRow - firstRow + 1) * (lastColumn - firstColumn + 1) < 2) return;
  block = {
      firstRow,         firstColumn,        lastRow - firstRow + 1, lastColumn - firstColumn + 1,
      block.contentRow, block.contentColumn};
  const int index = static_cast<int>(blocks_.size());
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      int& owner = blockOf_[static_cast<std::size_t>(Cell(r, c))];
      if (owner < 0) owner = index;
    }
  }
  blocks_.push_back(block);
}

const QelDrwTableBlocks::Block* QelDrwTableBlocks::Find(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return nullptr;
  const int index = blockOf_[static_cast<std::size_t>(Cell(row, column))];
  return index < 0 ? nullptr : &blocks_[static_cast<std::size_t>(index)];
}
