#include "QelDrwTableBlocks.h"

#include <algorithm>
#include <unordered_map>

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

namespace {

/// A rectangle of cells of a table, from 1.
struct Rectangle {
  int row;
  int column;
  int rows;
  int columns;
  bool Holds(int r, int c) const {
    return r >= row && r < row + rows && c >= column && c < column + columns;
  }
};

/// The links of cell (r, c) of a block over `block`: to each neighbour that the block holds.
int LinksIn(const Rectangle& block, int r, int c) {
  int links = 0;
  if (c > block.column) links |= kQelMergedLeft;
  if (r > block.row) links |= kQelMergedUp;
  if (c < block.column + block.columns - 1) links |= kQelMergedRight;
  if (r < block.row + block.rows - 1) links |= kQelMergedDown;
  return links;
}

}  // namespace

QelRawCollint QelDrwTableBlocks::Pattern(int rows, int columns) {
  QelRawCollint codes;
  codes.Items().reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  const Rectangle block{1, 1, rows, columns};
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) codes.Append(LinksIn(block, row, column));
  }
  return codes;
}

std::vector<QelDrwTableBlocks::Linked> QelDrwTableBlocks::Mend(const std::vector<Arranged>& cells,
                                                               int rows, int columns, int joins) {
  const auto index = [columns](int r, int c) {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(c - 1);
  };
  // What each block of the tables as they were has here: its cells, where they stand, and the
  // rows of the block that they come from.
  struct Here {
    const Block* block;
    std::vector<std::size_t> cells;
    int anchorRow = 0;
    int anchorColumn = 0;
    bool inOrder = true;
    int fromRow = 0;
    int toRow = 0;
    bool copied = false;
    /// Where the block stands here, when it stays one.
    Rectangle kept{0, 0, 0, 0};
    bool stays = false;
  };
  std::vector<Here> found;
  std::unordered_map<const Block*, std::size_t> of;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const std::size_t k = index(r, c);
      const Arranged& cell = cells[k];
      if (!cell.block) continue;
      const Block& block = *cell.block;
      const int anchorRow = r - (cell.row - block.firstRow);
      const int anchorColumn = c - (cell.column - block.firstColumn);
      const auto [entry, fresh] = of.try_emplace(cell.block, found.size());
      if (fresh) {
        found.push_back({.block = cell.block,
                         .cells = {},
                         .anchorRow = anchorRow,
                         .anchorColumn = anchorColumn,
                         .fromRow = cell.row,
                         .toRow = cell.row,
                         .copied = cell.copied});
      }
      Here& here = found[entry->second];
      here.cells.push_back(k);
      here.inOrder = here.inOrder && anchorRow == here.anchorRow &&
                     anchorColumn == here.anchorColumn && cell.copied == here.copied;
      here.fromRow = std::min(here.fromRow, cell.row);
      here.toRow = std::max(here.toRow, cell.row);
    }
  }
  // The blocks that stay: whole ones, and the copied rows of cut ones, which take in the row below
  // them when the block ran on down.
  std::vector<int> claimedBy(cells.size(), -1);
  for (std::size_t b = 0; b < found.size(); ++b) {
    Here& here = found[b];
    const Block& block = *here.block;
    const int spanned = here.toRow - here.fromRow + 1;
    const bool whole = here.cells.size() == static_cast<std::size_t>(block.rows * block.columns);
    const bool rowsOfIt =
        here.copied && here.cells.size() == static_cast<std::size_t>(spanned * block.columns);
    if (!here.inOrder || !(whole || rowsOfIt)) continue;
    here.kept = {here.anchorRow + here.fromRow - block.firstRow, here.anchorColumn, spanned,
                 block.columns};
    const bool runsOnDown = here.toRow < block.firstRow + block.rows - 1;
    const int below = here.kept.row + here.kept.rows;
    if (here.copied && runsOnDown && below == joins && below <= rows) {
      ++here.kept.rows;
      for (int c = here.kept.column; c < here.kept.column + here.kept.columns; ++c) {
        claimedBy[index(below, c)] = static_cast<int>(b);
      }
    }
    here.stays = here.kept.rows * here.kept.columns >= 2;
  }
  // A block of which the row below copied rows joins another falls apart, as a cut one does.
  for (Here& here : found) {
    for (const std::size_t k : here.cells) {
      if (claimedBy[k] >= 0 && &found[static_cast<std::size_t>(claimedBy[k])] != &here) {
        here.stays = false;
      }
    }
  }
  std::vector<Linked> mended(cells.size(), Linked{0, true});
  for (std::size_t b = 0; b < found.size(); ++b) {
    const Here& here = found[b];
    if (!here.stays) continue;
    const Rectangle& kept = here.kept;
    bool shown = false;
    for (int r = kept.row; r < kept.row + kept.rows; ++r) {
      for (int c = kept.column; c < kept.column + kept.columns; ++c) {
        const std::size_t k = index(r, c);
        const bool joined = claimedBy[k] == static_cast<int>(b);
        const bool visible = !joined && cells[k].cell.visible;
        mended[k] = {LinksIn(kept, r, c), visible};
        shown = shown || visible;
      }
    }
    // Copied rows without the block's content cell show their top-left one.
    if (!shown) mended[index(kept.row, kept.column)].visible = true;
  }
  return mended;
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
