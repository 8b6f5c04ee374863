#include "QelDrwTableBlocks.h"

#include "QelAnnTable.h"
#include "QelDrwTableWords.h"

namespace {

using Word = QelDrwTableCellWord;

}  // namespace

QelDrwTableBlocks::QelDrwTableBlocks(const QelDrwStoredTable& shape, const QelRawCollint* words)
    : shape_(shape),
      words_(words),
      rows_(shape.DisplayedRows()),
      columns_(shape.DisplayedColumns()),
      blockOf_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), -1) {
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= columns_; ++c) {
      const int links = Links(r, c);
      const bool starts = (links & (kQelMergedRight | kQelMergedDown)) &&
                          !(links & (kQelMergedLeft | kQelMergedUp));
      if (starts && blockOf_[static_cast<std::size_t>(Cell(r, c))] < 0) Collect(r, c);
    }
  }
}

int QelDrwTableBlocks::Links(int row, int column) const {
  if (!words_) return 0;
  const int k = shape_.StoredIndex(row, column);
  if (!words_->HasPosition(k)) return 0;
  return QelDrwTableTurnSides(Word::kMergeLinks.Read((*words_)[k]), shape_.transform, true);
}

void QelDrwTableBlocks::Collect(int row, int column) {
  // A block stops before a cell that another one holds, so that stored links which do not make
  // rectangles cost no more than those which do.
  const auto isFree = [this](int r, int c) {
    return blockOf_[static_cast<std::size_t>(Cell(r, c))] < 0;
  };
  Block block{row, column, 1, 1, row, column};
  while (block.firstColumn + block.columns <= columns_ &&
         Links(row, block.firstColumn + block.columns - 1) & kQelMergedRight &&
         isFree(row, block.firstColumn + block.columns)) {
    ++block.columns;
  }
  while (block.firstRow + block.rows <= rows_ &&
         Links(block.firstRow + block.rows - 1, column) & kQelMergedDown &&
         isFree(block.firstRow + block.rows, column)) {
    ++block.rows;
  }
  const int index = static_cast<int>(blocks_.size());
  bool marked = false;
  for (int r = row; r < row + block.rows; ++r) {
    for (int c = column; c < column + block.columns; ++c) {
      int& owner = blockOf_[static_cast<std::size_t>(Cell(r, c))];
      if (owner >= 0) continue;
      owner = index;
      const int k = shape_.StoredIndex(r, c);
      if (!marked && words_->HasPosition(k) && Word::kContentMark.Read((*words_)[k])) {
        block.contentRow = r;
        block.contentColumn = c;
        marked = true;
      }
    }
  }
  blocks_.push_back(block);
}

const QelDrwTableBlocks::Block* QelDrwTableBlocks::Find(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return nullptr;
  const int index = blockOf_[static_cast<std::size_t>(Cell(row, column))];
  return index < 0 ? nullptr : &blocks_[static_cast<std::size_t>(index)];
}
