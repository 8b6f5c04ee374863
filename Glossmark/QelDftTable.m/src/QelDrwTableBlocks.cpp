#include "QelDrwTableBlocks.h"

#include <algorithm>

#include "QelDrwTableWords.h"

namespace {

using Word = QelDrwTableCellWord;

/// The links and the content mark of a cell word, which a block that closes up hands on.
constexpr BitField kLinksAndMark{.shift = 0, .width = 5};
static_assert(Word::kMergeLinks.shift == 0 && Word::kContentMark.shift == Word::kMergeLinks.width &&
              kLinksAndMark.width == Word::kMergeLinks.width + Word::kContentMark.width);

bool HasLink(const QelRawCollint& words, int position, int link) {
  return Word::kMergeLinks.Read(words[position]) & link;
}

}  // namespace

QelRawCollint QelDrwTableBlocks::Pattern(int rows, int columns) {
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

int QelDrwTableBlocks::NewCellWord(int source, int across, int back) {
  if (!(Word::kMergeLinks.Read(source) & across) || Word::kMergeByte.Read(source) == 0) {
    return Word::kMergeByte.With(source, 0);
  }
  return Word::kMergeByte.With(source, Word::kMergeLinks.Read(source) | back);
}

void QelDrwTableBlocks::CloseUpAcross(QelRawCollint& words, const QelDrwStoredTable& shape,
                                      int position, int removed, QelDrwTableLines lines) {
  const int word = words[position];
  const int mark = kLinksAndMark.Read(word);
  // The neighbour that link `toward` leads to keeps its own mark. Linked both ways, it takes the
  // links and the mark of the cell that goes; linked back only, those but the one toward itself.
  const auto mend = [&](int at, int toward, int back) {
    if (!words.HasPosition(at)) return;
    int& neighbour = words[at];
    const int links = Word::kMergeLinks.Read(neighbour);
    if ((links & (toward | back)) == (toward | back)) {
      neighbour = Word::kMergeLinks.With(neighbour, 0) | mark;
    } else if (links & back) {
      neighbour = Word::kMergeLinks.With(neighbour, 0) | (mark & ~toward);
    }
  };
  const int columns = shape.columns;
  const int storedLine = (position - 1) / columns + 1;
  const int storedColumn = position - (storedLine - 1) * columns;
  const int links = Word::kMergeLinks.Read(word);
  if (lines == QelDrwTableLines::Rows) {
    if ((links & kQelMergedUp) && storedLine > 1) {
      mend(position - columns, kQelMergedUp, kQelMergedDown);
    } else if ((links & kQelMergedDown) && storedLine < shape.rows) {
      mend(position - removed + columns, kQelMergedDown, kQelMergedUp);
    }
    return;
  }
  if (mark == 0) return;
  if ((links & kQelMergedLeft) && storedColumn > 1) {
    mend(position - 1, kQelMergedLeft, kQelMergedRight);
  } else if ((links & kQelMergedRight) && storedColumn < columns) {
    mend(position + 1, kQelMergedRight, kQelMergedLeft);
  }
}

QelDrwTableBlocks::Linked QelDrwTableBlocks::OfWord(int word) {
  const int links = Word::kMergeLinks.Read(word);
  return {links, links == 0 || Word::kContentMark.Read(word) != 0};
}

int QelDrwTableBlocks::WithLinked(int word, Linked cell) {
  return Word::kContentMark.With(Word::kMergeLinks.With(word, cell.links),
                                 cell.visible && cell.links != 0);
}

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
  for (; HasLink(words, first, kQelMergedUp) && words.HasPosition(first - step); first -= step) {
    ++block.rows;
  }
  for (; HasLink(words, first, kQelMergedLeft) && column(first) > 1; --first) ++block.columns;
  int last = position;
  for (; HasLink(words, last, kQelMergedDown) && words.HasPosition(last + step); last += step) {
    ++block.rows;
  }
  for (;
       HasLink(words, last, kQelMergedRight) && column(last) < step && words.HasPosition(last + 1);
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
  const QelDrwStoredTable::DisplayedBlock shown =
      shape.Displayed({stored.first, stored.rows, stored.columns});
  Block block{shown.row, shown.column, shown.rows, shown.columns, 0, 0};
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
