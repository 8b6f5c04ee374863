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

/// A rectangle of cells of a table, from 1.
struct Rectangle {
  int row;
  int column;
  int rows;
  int columns;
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

namespace {

using Block = QelDrwTableBlocks::Block;
using Arranged = QelDrwTableBlocks::Arranged;
using Linked = QelDrwTableBlocks::Linked;

/// An arranged table of `rows` x `columns` cells, row by row, from 1.
struct ArrangedTable {
  const std::vector<Arranged>& cells;
  int rows;
  int columns;

  std::size_t Index(int r, int c) const {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(c - 1);
  }
};

/// What a block of the tables as they were has in the arranged one: its cells, where they stand,
/// and the rows of the block that they come from.
struct Gathered {
  const Block* block;
  std::vector<std::size_t> cells;
  /// Where the block's top-left cell stands, as its first cell here places it.
  int anchorRow = 0;
  int anchorColumn = 0;
  /// Whether every cell stands where the first one places the block, and came as it did.
  bool inOrder = true;
  int fromRow = 0;
  int toRow = 0;
  bool copied = false;
  /// Where the block stands here, when it stays one.
  Rectangle kept{0, 0, 0, 0};
  bool stays = false;
};

/// No block claims the cell.
constexpr int kUnclaimed = -1;

/// Each block of the tables as they were that has cells in the arranged table, in the order that
/// their first cells come, row by row.
std::vector<Gathered> GatherBlocks(const ArrangedTable& table) {
  std::vector<Gathered> found;
  std::unordered_map<const Block*, std::size_t> of;
  for (int r = 1; r <= table.rows; ++r) {
    for (int c = 1; c <= table.columns; ++c) {
      const std::size_t k = table.Index(r, c);
      const Arranged& cell = table.cells[k];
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
      Gathered& here = found[entry->second];
      here.cells.push_back(k);
      here.inOrder = here.inOrder && anchorRow == here.anchorRow &&
                     anchorColumn == here.anchorColumn && cell.copied == here.copied;
      here.fromRow = std::min(here.fromRow, cell.row);
      here.toRow = std::max(here.toRow, cell.row);
    }
  }
  return found;
}

/// Whether a gathered block stays one, and where: a whole one, or the copied rows of a cut one,
/// which take in row `joins` below them when the block ran on down. The cells of that row that it
/// takes in are claimed by `claimer`.
void Keep(Gathered& here, const ArrangedTable& table, int joins, int claimer,
          std::vector<int>& claimedBy) {
  const Block& block = *here.block;
  const int spanned = here.toRow - here.fromRow + 1;
  const bool whole = here.cells.size() == static_cast<std::size_t>(block.rows * block.columns);
  const bool rowsOfIt =
      here.copied && here.cells.size() == static_cast<std::size_t>(spanned * block.columns);
  if (!here.inOrder || !(whole || rowsOfIt)) return;
  here.kept = {here.anchorRow + here.fromRow - block.firstRow, here.anchorColumn, spanned,
               block.columns};
  const bool runsOnDown = here.toRow < block.firstRow + block.rows - 1;
  const int below = here.kept.row + here.kept.rows;
  if (here.copied && runsOnDown && below == joins && below <= table.rows) {
    ++here.kept.rows;
    for (int c = here.kept.column; c < here.kept.column + here.kept.columns; ++c) {
      claimedBy[table.Index(below, c)] = claimer;
    }
  }
  here.stays = here.kept.rows * here.kept.columns >= 2;
}

/// A block of which another claims cells falls apart, as a cut one does.
void LeaveClaimed(std::vector<Gathered>& found, const std::vector<int>& claimedBy) {
  for (std::size_t b = 0; b < found.size(); ++b) {
    for (const std::size_t k : found[b].cells) {
      if (claimedBy[k] != kUnclaimed && claimedBy[k] != static_cast<int>(b)) {
        found[b].stays = false;
      }
    }
  }
}

/// The links of the cells of a block that stays, and whether each shows: as it did, but for the
/// cells it took in, hidden. Copied rows without the block's content cell show their top-left one.
void LinkKept(const Gathered& here, int index, const ArrangedTable& table,
              const std::vector<int>& claimedBy, std::vector<Linked>& mended) {
  const Rectangle& kept = here.kept;
  bool shown = false;
  for (int r = kept.row; r < kept.row + kept.rows; ++r) {
    for (int c = kept.column; c < kept.column + kept.columns; ++c) {
      const std::size_t k = table.Index(r, c);
      const bool visible = claimedBy[k] != index && table.cells[k].cell.visible;
      mended[k] = {LinksIn(kept, r, c), visible};
      shown = shown || visible;
    }
  }
  if (!shown) mended[table.Index(kept.row, kept.column)].visible = true;
}

}  // namespace

std::vector<QelDrwTableBlocks::Linked> QelDrwTableBlocks::Mend(const std::vector<Arranged>& cells,
                                                               int rows, int columns, int joins) {
  const ArrangedTable table{cells, rows, columns};
  std::vector<Gathered> found = GatherBlocks(table);
  std::vector<int> claimedBy(cells.size(), kUnclaimed);
  for (std::size_t b = 0; b < found.size(); ++b) {
    Keep(found[b], table, joins, static_cast<int>(b), claimedBy);
  }
  LeaveClaimed(found, claimedBy);
  std::vector<Linked> mended(cells.size(), Linked{0, true});
  for (std::size_t b = 0; b < found.size(); ++b) {
    if (found[b].stays) LinkKept(found[b], static_cast<int>(b), table, claimedBy, mended);
  }
  return mended;
}

bool QelDrwTableBlocks::IsLinked(int word) { return Word::kMergeLinks.Read(word) != 0; }

bool QelDrwTableBlocks::IsInBlock(int word) { return Word::kMergeByte.Read(word) != 0; }

int QelDrwTableBlocks::Linking(int word, int links) { return Word::kMergeByte.With(word, links); }

int QelDrwTableBlocks::Showing(int word) {
  return Linking(word, Word::kMergeLinks.Read(word) | Word::kContentMark.With(0, 1));
}

int QelDrwTableBlocks::NewCellWord(int source, QelDrwTableLines lines) {
  const bool rows = lines == QelDrwTableLines::Rows;
  const int across = rows ? kQelMergedDown : kQelMergedRight;
  const int back = rows ? kQelMergedUp : kQelMergedLeft;
  if (!(Word::kMergeLinks.Read(source) & across) || !IsInBlock(source)) return Linking(source, 0);
  return Linking(source, Word::kMergeLinks.Read(source) | back);
}

bool QelDrwTableBlocks::AreLinks(int value) {
  return value >= 0 && Word::kMergeLinks.Read(value) == value;
}

int QelDrwTableBlocks::LinksOf(int value) { return Word::kMergeLinks.Read(value); }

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
  if (step < 1 || !words.HasPosition(position) || !IsInBlock(words[position])) {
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
