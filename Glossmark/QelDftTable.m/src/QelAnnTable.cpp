/*
 * Keeps a table in memory as lines, each a row object with its cells, beside a list of column
 * objects, and edits them by 1-based positions. Every line holds one cell entry per column, null
 * until a cell is asked for, and each edit of the columns has to keep that true. Moves, copies and
 * most imports first record the merged blocks, then rearrange the lines, then let `MendArranged`
 * compare where each position came from with where it stands and rewrite the links that no longer
 * hold. The record must be taken before the lines change. Counts are checked in the public
 * methods, and the private insertions rely on that.
 */
#include "QelAnnTable.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "QelDrwTableBlocks.h"
#include "QelDrwTableLineMoves.h"

#include "platform/math/QelMathConstants.h"

namespace {

// The starting minimum in `GetFirstItemID`; an item of this value or more is never taken as the
// first.
constexpr int kNoItemAbove = 32767;

/// The object with one reference for the caller, as the table's getters give it.
template <class T>
T* GiveAway(const QelRef<T>& object) {
  // The copy adds a reference and `Detach` gives that one to the caller, who must release it. The
  // table's own reference stays.
  QelRef<T> copy = object;
  return copy.Detach();
}

/// A cell with its links mended by a rule of the blocks.
QelResult Mend(QelAnnTableCell& cell,
               QelDrwTableBlocks::Linked (*rule)(QelDrwTableBlocks::Linked)) {
  // A rule sees links and visibility together because a cell cut from its block may have to show
  // again.
  const QelDrwTableBlocks::Linked mended = rule({cell.GetMergeInfo(), cell.IsVisible()});
  QEL_TRY(cell.SetMergeInfo(mended.links));
  return cell.SetVisible(mended.visible);
}

QelResult MendRow(const std::vector<QelRef<QelAnnTableCell>>& cells,
                  QelDrwTableBlocks::Linked (*rule)(QelDrwTableBlocks::Linked)) {
  // Positions without a cell have no links to mend and are passed over. The first failure stops
  // the row.
  for (const QelRef<QelAnnTableCell>& cell : cells) {
    if (cell) QEL_TRY(Mend(*cell, rule));
  }
  return kQelOk;
}

}  // namespace

QelResult QelAnnTableRow::SetHeight(double height) {
  // A refused height leaves the old one in place.
  if (!QelIsAdmissible(height)) return kQelInvalidArg;
  height_ = height;
  return kQelOk;
}

QelResult QelAnnTableRow::SetAssociatedItemID(int item) {
  item_ = item;
  return kQelOk;
}

QelResult QelAnnTableColumn::SetWidth(double width) {
  if (!QelIsAdmissible(width)) return kQelInvalidArg;
  width_ = width;
  return kQelOk;
}

QelResult QelAnnTableColumn::SetAssociatedProperty(const QelUnicodeString& property) {
  property_ = property;
  return kQelOk;
}

QelBaseUnknown_var QelAnnTableCell::GetContent() const { return content_.Get(); }

QelResult QelAnnTableCell::SetContent(QelBaseUnknown* content) {
  // Refers to the implementation object behind the interface that was passed; null clears the
  // content.
  content_ = content ? content->GetImpl() : nullptr;
  return kQelOk;
}

QelResult QelAnnTableCell::SetBorderType(int border) {
  border_ = border;
  return kQelOk;
}

QelResult QelAnnTableCell::SetAlignment(QelDrwTableCellAlignment alignment) {
  alignment_ = alignment;
  return kQelOk;
}

int QelAnnTableCell::GetMergeInfo() const {
  // The check here does not change the answer: the value returned is what `LinksOf` makes of the
  // stored links. In `SetMergeInfo` the same check decides, and a refused value is not stored.
  QEL_CHECK(QelDrwTableBlocks::AreLinks(links_));
  return QelDrwTableBlocks::LinksOf(links_);
}

QelResult QelAnnTableCell::SetMergeInfo(int links) {
  if (!QEL_CHECK(QelDrwTableBlocks::AreLinks(links))) return kQelInvalidArg;
  links_ = links;
  return kQelOk;
}

QelResult QelAnnTableCell::SetVisible(bool visible) {
  visible_ = visible;
  return kQelOk;
}

QelAnnTable::~QelAnnTable() = default;

int QelAnnTable::GetNbRows() const { return static_cast<int>(lines_.size()); }

int QelAnnTable::GetNbColumns() const { return static_cast<int>(columns_.size()); }

// The common test for 1-based positions; the methods that use it subtract 1 only after it has
// passed.
bool QelAnnTable::HasCell(int row, int column) const {
  return row >= 1 && row <= GetNbRows() && column >= 1 && column <= GetNbColumns();
}

QelAnnTableCell* QelAnnTable::GetCell(int row, int column) {
  if (!QEL_CHECK(HasCell(row, column))) return nullptr;
  // A reference into the line, not a copy, so that a cell made here stays in the table and the
  // next call returns the same one.
  QelRef<QelAnnTableCell>& cell = lines_[row - 1].cells[column - 1];
  if (!cell) cell = QelMake<QelAnnTableCell>();
  return GiveAway(cell);
}

QelResult QelAnnTable::SetCell(int row, int column, QelAnnTableCell* cell) {
  if (!QEL_CHECK_POINTER(cell)) return kQelInvalidArg;
  if (!QEL_CHECK(HasCell(row, column))) return kQelInvalidArg;
  // Stores the very cell that was passed. Its links and those of its neighbours are not adjusted.
  lines_[row - 1].cells[column - 1] = cell;
  return kQelOk;
}

QelAnnTableRow* QelAnnTable::GetRow(int index) {
  if (!QEL_CHECK(index >= 1 && index <= GetNbRows())) return nullptr;
  return GiveAway(lines_[index - 1].row);
}

QelResult QelAnnTable::AddRow(int count) {
  if (!QEL_CHECK(count > 0)) return kQelInvalidArg;
  // The sum is formed in `long long`, so a huge `count` is refused by the size test instead of
  // overflowing `int` first.
  if (!QelFitsTable(static_cast<long long>(GetNbRows()) + count, GetNbColumns())) {
    return kQelInvalidArg;
  }
  // One past the last row, a position that `InsertRow` refuses but `InsertRowsAt` accepts.
  return InsertRowsAt(GetNbRows() + 1, count);
}

QelResult QelAnnTable::InsertRow(int at, int count) {
  // `at` must name an existing row, so an empty table can grow through `AddRow` but not through
  // here.
  if (!QEL_CHECK(count > 0 && at >= 1 && at <= GetNbRows())) return kQelInvalidArg;
  if (!QelFitsTable(static_cast<long long>(GetNbRows()) + count, GetNbColumns())) {
    return kQelInvalidArg;
  }
  return InsertRowsAt(at, count);
}

// Expects `at` from 1 to one past the last row and a tested positive `count`; it checks neither.
QelResult QelAnnTable::InsertRowsAt(int at, int count) {
  std::vector<Line> added(static_cast<std::size_t>(count));
  for (Line& line : added) {
    line.row = QelMake<QelAnnTableRow>();
    // Gives the new lines one null entry per column, as every other line has. The cells follow
    // when `GetCell` is called.
    line.cells.resize(columns_.size());
  }
  lines_.insert(lines_.begin() + (at - 1), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  return kQelOk;
}

QelResult QelAnnTable::RemoveRow(int at, int count) {
  // Written as a subtraction so that no sum can overflow: with 5 rows and `at` 4, at most 2 rows
  // can go.
  if (!QEL_CHECK(at >= 1 && at <= GetNbRows() && count >= 1 && count <= GetNbRows() - at + 1)) {
    return kQelInvalidArg;
  }
  lines_.erase(lines_.begin() + (at - 1), lines_.begin() + (at - 1 + count));
  return kQelOk;
}

namespace {

using Linked = QelDrwTableBlocks::Linked;

/// The lines 1 to `count`, in order.
std::vector<int> InOrder(int count) {
  std::vector<int> lines(static_cast<std::size_t>(count));
  std::iota(lines.begin(), lines.end(), 1);
  return lines;
}

/// The links of a cell and whether it shows; a position without a cell is a single one.
Linked LinkedOf(const QelRef<QelAnnTableCell>& cell) {
  // Treating a missing cell as unlinked and visible lets empty positions take part in the block
  // search without making cells for them.
  return cell ? Linked{cell->GetMergeInfo(), cell->IsVisible()} : Linked{0, true};
}

}  // namespace

// Records the links and visibility row by row, one word per position. Later changes to the cells
// do not reach the words, which is why callers take this before they rearrange anything.
QelDrwTableBlocks QelAnnTable::Blocks() const {
  QelRawCollint words;
  words.Items().reserve(lines_.size() * columns_.size());
  for (const Line& line : lines_) {
    for (const QelRef<QelAnnTableCell>& cell : line.cells) {
      words.Append(QelDrwTableBlocks::WithLinked(0, LinkedOf(cell)));
    }
  }
  return {{.rows = GetNbRows(), .columns = GetNbColumns()}, &words};
}

std::vector<QelAnnTable::Origin> QelAnnTable::Around(const QelDrwTableBlocks& blocks, int at,
                                                     int count, const Origin& first) const {
  std::vector<Origin> origins;
  origins.reserve(lines_.size());
  // The rows are already inserted when this runs, so the count includes them. With 5 rows grown to
  // 7 by 2 rows put at 3 and taken from 4 on, rows 1 and 2 come from 1 and 2, rows 3 and 4 from
  // source rows 4 and 5, and rows 5 to 7 from 3 to 5.
  for (int r = 1; r <= GetNbRows(); ++r) {
    if (r < at) {
      origins.push_back({&blocks, r, false});
    } else if (r < at + count) {
      origins.push_back({first.blocks, first.row + r - at, first.copied});
    } else {
      origins.push_back({&blocks, r - count, false});
    }
  }
  return origins;
}

// `rows` and `columns` must match the present size of the table, and the blocks that the origins
// point to must outlive the call.
QelResult QelAnnTable::MendArranged(const std::vector<Origin>& rows,
                                    const std::vector<int>& columns, int joins,
                                    const std::unordered_set<const QelAnnTableCell*>& shared) {
  std::vector<QelDrwTableBlocks::Arranged> arranged;
  arranged.reserve(lines_.size() * columns_.size());
  for (std::size_t r = 0; r < lines_.size(); ++r) {
    const Origin& origin = rows[r];
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      // Pairs the block that the position belonged to before the edit with the links that the cell
      // carries now.
      arranged.push_back({origin.blocks->Find(origin.row, columns[c]), origin.row, columns[c],
                          LinkedOf(lines_[r].cells[c]), origin.copied});
    }
  }
  const std::vector<Linked> mended =
      QelDrwTableBlocks::Mend(arranged, GetNbRows(), GetNbColumns(), joins);
  // Counts through the results in the row-by-row order in which `arranged` was filled.
  std::size_t k = 0;
  for (Line& line : lines_) {
    for (QelRef<QelAnnTableCell>& cell : line.cells) {
      // Advanced before the test for a missing cell; otherwise the positions after an empty one
      // would get their neighbours' results.
      const Linked& linked = mended[k++];
      if (!cell) continue;
      const Linked now = LinkedOf(cell);
      // A cell that already agrees is left alone, so copied cells stay shared unless their links
      // really differ.
      if (now.links == linked.links && now.visible == linked.visible) continue;
      // A copied cell that changes becomes one of its own, so that no other place changes with it.
      if (shared.contains(cell.Get())) cell = QelMake<QelAnnTableCell>(*cell);
      QEL_TRY(cell->SetMergeInfo(linked.links));
      QEL_TRY(cell->SetVisible(linked.visible));
    }
  }
  return kQelOk;
}

QelResult QelAnnTable::MoveRow(int from, int to) {
  const int rows = GetNbRows();
  if (!QEL_CHECK(from != to && from >= 1 && from <= rows && to >= 1 && to <= rows)) {
    return kQelInvalidArg;
  }
  // Taken before the move, while links and positions still agree.
  const QelDrwTableBlocks blocks = Blocks();
  std::vector<Origin> origins;
  for (const int row : InOrder(rows)) origins.push_back({&blocks, row, false});
  // The origins go through the same move as the lines, so that entry r keeps describing line r.
  QelMoveWithin(origins, from, to);
  QelMoveWithin(lines_, from, to);
  // No row was copied, so there is no joining row, and no cell needs a copy of its own before it
  // changes.
  return MendArranged(origins, InOrder(GetNbColumns()), 0, {});
}

bool QelAnnTable::AcceptsRowsOf(const QelAnnTable* source, int from, int at, int count) const {
  if (!QEL_CHECK_POINTER(source)) return false;
  // `at` may be one past the last row, to append. `from` is tested against the source's rows
  // before the remaining count is worked out, and an empty source is always refused.
  return QEL_CHECK(count > 0 && at >= 1 && at <= GetNbRows() + 1 && from >= 1 &&
                   from <= source->GetNbRows() && count <= source->GetNbRows() - from + 1 &&
                   source->GetNbColumns() == GetNbColumns() &&
                   QelFitsTable(static_cast<long long>(GetNbRows()) + count, GetNbColumns()));
}

QelResult QelAnnTable::CopyRows(QelAnnTable* source, int from, int at, int count) {
  if (!AcceptsRowsOf(source, from, at, count)) return kQelInvalidArg;
  // The blocks of both tables as they were, apart even when the source is this very table.
  const QelDrwTableBlocks blocks = Blocks();
  const QelDrwTableBlocks copiedBlocks = source->Blocks();
  // A copy of the lines first, since the source may be this very table.
  const std::vector<Line> copied(source->lines_.begin() + (from - 1),
                                 source->lines_.begin() + (from - 1 + count));
  // Copying a line copies its references, so the row objects are shared as well: a height set on a
  // copied row also changes the row it came from.
  lines_.insert(lines_.begin() + (at - 1), copied.begin(), copied.end());
  // The copied cells are shared with the rows that they copy.
  std::unordered_set<const QelAnnTableCell*> shared;
  // Collected before mending, which uses the set to tell which cells another row may still hold.
  for (const Line& line : copied) {
    for (const QelRef<QelAnnTableCell>& cell : line.cells) {
      if (cell) shared.insert(cell.Get());
    }
  }
  // A block that ran on below the copied rows now covers the row that follows them.
  const int below = at + count <= GetNbRows() ? at + count : 0;
  // With 2 rows put at 3 in a table that now has 6, the joining row is 5. Copies put at the end
  // have none below them, and 0 says so.
  return MendArranged(Around(blocks, at, count, {&copiedBlocks, from, true}),
                      InOrder(GetNbColumns()), below, shared);
}

QelResult QelAnnTable::ImportRows(QelAnnTable* source, int from, int at, int count) {
  if (!AcceptsRowsOf(source, from, at, count)) return kQelInvalidArg;
  // A table cannot import from itself, because the insertion would disturb the very lines being
  // moved.
  if (!QEL_CHECK(source != this)) return kQelInvalidArg;
  // The last rows of a table put before the first row here are a split: each piece keeps its part
  // of a block.
  const bool split = at == 1 && from + count - 1 == source->GetNbRows();
  // Both records are needed before the lines move: one for the rows that were here, one for the
  // rows that come and those that stay behind.
  const QelDrwTableBlocks blocks = Blocks();
  const QelDrwTableBlocks sourceBlocks = source->Blocks();
  const auto first = source->lines_.begin() + (from - 1);
  const auto end = first + count;
  lines_.insert(lines_.begin() + (at - 1), std::make_move_iterator(first),
                std::make_move_iterator(end));
  // Moving out leaves emptied lines in the source, and these have to go before anything walks its
  // rows again.
  source->lines_.erase(first, end);
  // Importing rows 4 and 5 of a 5-row source before row 1 is such a split, since 4 + 2 - 1 is 5.
  // The cut edge alone is mended then.
  if (split) return ManageMergeInfos(source);
  // Blocks that the rows leave or come between fall apart, in both tables.
  std::vector<Origin> left;
  for (int r = 1; r <= source->GetNbRows(); ++r) {
    // Maps what is left to its old rows: after rows 2 to 4 of 6 have gone, rows 1, 2 and 3 were 1,
    // 5 and 6.
    left.push_back({&sourceBlocks, r < from ? r : r + count, false});
  }
  QEL_TRY(source->MendArranged(left, InOrder(GetNbColumns()), 0, {}));
  // The imported rows are marked as not copied, since they no longer exist in the source.
  return MendArranged(Around(blocks, at, count, {&sourceBlocks, from, false}),
                      InOrder(GetNbColumns()), 0, {});
}

QelResult QelAnnTable::ManageMergeInfos(QelAnnTable* source) {
  if (!QEL_CHECK_POINTER(source)) return kQelInvalidArg;
  // The source may have given up all its rows, and then has no edge left to cut.
  if (!source->lines_.empty())
    QEL_TRY(MendRow(source->lines_.back().cells, QelDrwTableBlocks::CutBelow));
  if (lines_.empty()) return kQelOk;
  // The first row here is the first imported one, whose links upward led to a row that stayed in
  // the source.
  return MendRow(lines_.front().cells, QelDrwTableBlocks::CutAbove);
}

QelResult QelAnnTable::GetRowHeights(QelRawColldouble& heights) const {
  heights.RemoveAll();
  // Relies on every line having a row object, which the insertions see to.
  for (const Line& line : lines_) heights.Append(line.row->GetHeight());
  return kQelOk;
}

QelAnnTableColumn* QelAnnTable::GetColumn(int index) {
  if (!QEL_CHECK(index >= 1 && index <= GetNbColumns())) return nullptr;
  return GiveAway(columns_[static_cast<std::size_t>(index) - 1]);
}

QelResult QelAnnTable::AddColumn(int count) {
  if (!QEL_CHECK(count > 0)) return kQelInvalidArg;
  if (!QelFitsTable(GetNbRows(), static_cast<long long>(GetNbColumns()) + count)) {
    return kQelInvalidArg;
  }
  return InsertColumnsAt(GetNbColumns() + 1, count);
}

QelResult QelAnnTable::InsertColumn(int at, int count) {
  if (!QEL_CHECK(count > 0 && at >= 1 && at <= GetNbColumns())) return kQelInvalidArg;
  if (!QelFitsTable(GetNbRows(), static_cast<long long>(GetNbColumns()) + count)) {
    return kQelInvalidArg;
  }
  return InsertColumnsAt(at, count);
}

QelResult QelAnnTable::InsertColumnsAt(int at, int count) {
  const auto size = static_cast<std::size_t>(count);
  std::vector<QelRef<QelAnnTableColumn>> added(size);
  // One object per column; filling the vector with a single reference would make all the new
  // columns share a width and a property.
  for (QelRef<QelAnnTableColumn>& column : added) column = QelMake<QelAnnTableColumn>();
  columns_.insert(columns_.begin() + (at - 1), added.begin(), added.end());
  // Every line is widened at the same place, which keeps the cell entries in step with the
  // columns.
  for (Line& line : lines_) line.cells.insert(line.cells.begin() + (at - 1), size, nullptr);
  return kQelOk;
}

QelResult QelAnnTable::MoveColumn(int from, int to) {
  const int columns = GetNbColumns();
  if (!QEL_CHECK(from != to && from >= 1 && from <= columns && to >= 1 && to <= columns)) {
    return kQelInvalidArg;
  }
  const QelDrwTableBlocks blocks = Blocks();
  // Starts as 1 to the number of columns and goes through the same move as the columns and cells,
  // so it ends up naming the old column at each new place.
  std::vector<int> order = InOrder(columns);
  QelMoveWithin(order, from, to);
  QelMoveWithin(columns_, from, to);
  for (Line& line : lines_) QelMoveWithin(line.cells, from, to);
  std::vector<Origin> origins;
  // The rows stay where they were, so each is its own origin; the change is told by `order` alone.
  for (const int row : InOrder(GetNbRows())) origins.push_back({&blocks, row, false});
  return MendArranged(origins, order, 0, {});
}

QelResult QelAnnTable::RemoveColumn(int at, int count) {
  const int columns = GetNbColumns();
  if (!QEL_CHECK(at >= 1 && at <= columns && count >= 1 && count <= columns - at + 1)) {
    return kQelInvalidArg;
  }
  // Generic because it serves two element types: the column objects and the cells of each line.
  const auto erase = [at, count](auto& items) {
    items.erase(items.begin() + (at - 1), items.begin() + (at - 1 + count));
  };
  erase(columns_);
  for (Line& line : lines_) erase(line.cells);
  return kQelOk;
}

QelResult QelAnnTable::GetColumnWidths(QelRawColldouble& widths) const {
  widths.RemoveAll();
  for (const QelRef<QelAnnTableColumn>& column : columns_) widths.Append(column->GetWidth());
  return kQelOk;
}

int QelAnnTable::GetFirstItemID() const {
  int first = kNoItemAbove;
  for (const Line& line : lines_) {
    const int item = line.row->GetAssociatedItemID();
    // Items of 0 or less belong to rows that show none. Items 0, 12 and 7 give 7; with no item
    // found the start value remains, and the answer is 0.
    if (item > 0 && item < first) first = item;
  }
  return first == kNoItemAbove ? 0 : first;
}

int QelAnnTable::GetLastItemID() const {
  // Starting at 0 keeps negative items out and gives 0 for an empty table.
  int last = 0;
  for (const Line& line : lines_) last = std::max(last, line.row->GetAssociatedItemID());
  return last;
}

QelResult QelAnnTable::InvertRows() {
  // Whole lines are reversed, so each row keeps its height, item and cells.
  std::reverse(lines_.begin(), lines_.end());
  return kQelOk;
}

QelResult QelAnnTable::InvertColumns() {
  std::reverse(columns_.begin(), columns_.end());
  // Reversing the cells along with the columns keeps each cell under its own column.
  for (Line& line : lines_) std::reverse(line.cells.begin(), line.cells.end());
  return kQelOk;
}

QelResult QelAnnTable::Transpose() {
  // Both counts are read before the table grows, so at most one of the two additions below runs. A
  // table of 2 rows and 3 columns gets one more row and becomes 3 by 3.
  const int rows = GetNbRows();
  const int columns = GetNbColumns();
  if (rows > columns) QEL_TRY(AddColumn(rows - columns));
  if (columns > rows) QEL_TRY(AddRow(columns - rows));
  const int size = std::max(rows, columns);
  for (int i = 1; i <= size; ++i) {
    // Starting at `i + 1` visits each pair once and leaves the diagonal alone; going over all
    // pairs would swap each one back.
    for (int j = i + 1; j <= size; ++j) QEL_TRY(SwapCells(i, j, j, i));
  }
  return kQelOk;
}

QelResult QelAnnTable::SwapCells(int row1, int column1, int row2, int column2) {
  if (!QEL_CHECK(HasCell(row1, column1) && HasCell(row2, column2))) return kQelInvalidArg;
  // Exchanges the references, so nothing is copied, and an empty position is exchanged like any
  // other.
  std::swap(lines_[row1 - 1].cells[column1 - 1], lines_[row2 - 1].cells[column2 - 1]);
  return kQelOk;
}
