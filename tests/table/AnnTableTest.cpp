/*
 * Checks that an annotation table keeps its cells, heights and merge links in step while rows and
 * columns are added, moved, copied, imported or reversed. Grid gives each cell a number made from
 * its first position, so after an operation ColumnOf and RowOf show which cell has ended up where,
 * and Heights shows whether the rows themselves went along. MergeBlock writes the links of a
 * merged block and SignedLinks reads them back together with the visibility. Tests that provoke a
 * refusal also count the checks it failed, through TakeFailedChecks.
 */
#include <climits>

#include "QelAnnTable.h"

#include "tests/support/Test.h"

namespace {

/// A table whose cell (r, c) has the border type 10 × r + c, and whose row r is r high and shows
/// item r.
QelRef<QelAnnTable> Grid(int rows, int columns) {
  auto table = QelMake<QelAnnTable>();
  // Zero counts are skipped because AddRow(0) is refused and leaves a failed check behind; Grid(0,
  // 3) therefore gives three columns and no row.
  if (columns > 0) table->AddColumn(columns);
  if (rows > 0) table->AddRow(rows);
  for (int r = 1; r <= rows; ++r) {
    QelRef<QelAnnTableRow> row;
    *row.Out() = table->GetRow(r);
    row->SetHeight(r);
    row->SetAssociatedItemID(r);
    for (int c = 1; c <= columns; ++c) {
      QelRef<QelAnnTableCell> cell;
      *cell.Out() = table->GetCell(r, c);
      // Cell (2, 3) gets 23. The numbers stay distinct up to nine columns, as column 11 of row 1
      // would also give 21. An untouched cell has 15, so a grid with a fifth column could no
      // longer tell cell (1, 5) from a new one.
      cell->SetBorderType(10 * r + c);
    }
  }
  return table;
}

// The position must exist: for one outside the table GetCell gives null and fails a check, while
// the callers here use the result without testing it.
QelRef<QelAnnTableCell> Cell(QelAnnTable& table, int row, int column) {
  QelRef<QelAnnTableCell> cell;
  *cell.Out() = table.GetCell(row, column);
  return cell;
}

/// The border types of a column, top to bottom: the cells' names.
std::vector<int> ColumnOf(QelAnnTable& table, int column) {
  // The loop runs over the current row count, so comparing the whole vector checks the number of
  // rows as well as their order. Cells that an operation has newly made show up as 15.
  std::vector<int> names;
  for (int r = 1; r <= table.GetNbRows(); ++r)
    names.push_back(Cell(table, r, column)->GetBorderType());
  return names;
}

std::vector<int> RowOf(QelAnnTable& table, int row) {
  std::vector<int> names;
  for (int c = 1; c <= table.GetNbColumns(); ++c)
    names.push_back(Cell(table, row, c)->GetBorderType());
  return names;
}

/// The links of each cell, row by row, times -1 for a hidden one.
std::vector<int> SignedLinks(QelAnnTable& table) {
  std::vector<int> all;
  for (int r = 1; r <= table.GetNbRows(); ++r) {
    for (int c = 1; c <= table.GetNbColumns(); ++c) {
      const QelRef<QelAnnTableCell> cell = Cell(table, r, c);
      // The sign is lost on a cell without links, since -1 times 0 is 0. Where the visibility of
      // an unlinked cell matters, a test has to ask IsVisible itself.
      all.push_back(cell->GetMergeInfo() * (cell->IsVisible() ? 1 : -1));
    }
  }
  return all;
}

/// Links a block of cells, shown by its top-left cell.
void MergeBlock(QelAnnTable& table, int row, int column, int rows, int columns) {
  for (int r = row; r < row + rows; ++r) {
    for (int c = column; c < column + columns; ++c) {
      // A link is set only towards a neighbour inside the block, so that each link has its
      // counterpart: the left cell points right and the right cell points left. A block of 1 x 1
      // gets no links and stays visible. Links that the cell had before are overwritten.
      int links = 0;
      if (c > column) links |= kQelMergedLeft;
      if (r > row) links |= kQelMergedUp;
      if (c < column + columns - 1) links |= kQelMergedRight;
      if (r < row + rows - 1) links |= kQelMergedDown;
      Cell(table, r, c)->SetMergeInfo(links);
      Cell(table, r, c)->SetVisible(r == row && c == column);
    }
  }
}

std::vector<double> Heights(const QelAnnTable& table) {
  QelRawColldouble heights;
  table.GetRowHeights(heights);
  return heights.Items();
}

using ::testing::ElementsAre;

TEST(AnnTableTest, ANewCellHasTheDefaultsAndStaysTheSame) {
  // With no rows and columns even position (1, 1) is outside: the answer is null and one failed
  // check, which is taken before the table grows.
  auto table = Grid(0, 0);
  EXPECT_EQ(table->GetCell(1, 1), nullptr);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  table->AddColumn(2);
  table->AddRow(1);
  const QelRef<QelAnnTableCell> cell = Cell(*table, 1, 2);
  EXPECT_EQ(cell->GetBorderType(), 15);
  EXPECT_EQ(cell->GetAlignment(), 1);
  EXPECT_EQ(cell->GetMergeInfo(), 0);
  EXPECT_TRUE(cell->IsVisible());
  EXPECT_TRUE(cell->IsEmpty());
  // Asking twice must give the same object, not an equal one; otherwise settings made through one
  // reference would be missing from the next.
  EXPECT_EQ(Cell(*table, 1, 2), cell);
  EXPECT_NE(Cell(*table, 1, 1), cell);
}

TEST(AnnTableTest, RefusedArgumentsChangeNothing) {
  auto table = Grid(3, 2);
  auto source = Grid(2, 3);
  // The calls run in the order written, while the array is being filled, and all on the same two
  // tables; one check after them therefore covers all the refusals. The position after the last
  // row is refused by InsertRow, so AddRow is the way to append. RemoveRow(2, 3) would need row 4
  // of 3. INT_MAX rows from row 2 would end at a row number beyond int, so a plain sum of start
  // and count cannot be used to test the range.
  const struct {
    const char* what;
    QelResult result;
  } cases[] = {
      {"AddRow(0)", table->AddRow(0)},
      {"AddColumn(-1)", table->AddColumn(-1)},
      {"InsertRow after the last", table->InsertRow(4, 1)},
      {"InsertColumn(1, 0)", table->InsertColumn(1, 0)},
      {"RemoveRow beyond the last", table->RemoveRow(2, 3)},
      {"RemoveColumn(0, 1)", table->RemoveColumn(0, 1)},
      {"MoveRow(3, 3)", table->MoveRow(3, 3)},
      {"MoveColumn(1, 3)", table->MoveColumn(1, 3)},
      {"CopyRows of other columns", table->CopyRows(source.Get(), 1, 1, 1)},
      {"ImportRows of other columns", table->ImportRows(source.Get(), 1, 1, 1)},
      {"CopyRows at 5", table->CopyRows(table.Get(), 1, 5, 1)},
      {"CopyRows of none", table->CopyRows(table.Get(), 1, 1, 0)},
      {"CopyRows of too many", table->CopyRows(table.Get(), 2, 1, INT_MAX)},
      {"SetCell of none", table->SetCell(1, 1, nullptr)},
  };
  for (const auto& [what, result] : cases) EXPECT_EQ(result, kQelInvalidArg) << what;
  // One failed check for each of the 14 cases. They are taken here so that the null source below
  // is counted alone; it gives the same result but fails a different check.
  EXPECT_EQ(TakeFailedChecks(), 14);
  EXPECT_EQ(table->ImportRows(nullptr, 1, 1, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("ON POINTER"), 1);
  EXPECT_EQ(table->GetNbRows(), 3);
  EXPECT_EQ(table->GetNbColumns(), 2);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(11, 21, 31));
  EXPECT_THAT(ColumnOf(*source, 1), ElementsAre(11, 21));
}

TEST(AnnTableTest, InsertedRowsAndColumnsComeWithoutCells) {
  auto table = Grid(3, 2);
  // Two rows go in before row 1, so old row 1 becomes row 3. The new rows have height 0, and their
  // cells read 15, the default.
  ASSERT_EQ(table->InsertRow(1, 2), kQelOk);
  EXPECT_EQ(table->GetNbRows(), 5);
  EXPECT_THAT(ColumnOf(*table, 2), ElementsAre(15, 15, 12, 22, 32));
  EXPECT_THAT(Heights(*table), ElementsAre(0, 0, 1, 2, 3));
  ASSERT_EQ(table->InsertColumn(2, 1), kQelOk);
  EXPECT_THAT(RowOf(*table, 3), ElementsAre(11, 15, 12));
  QelRawColldouble widths;
  table->GetColumnWidths(widths);
  EXPECT_EQ(widths.Size(), 3);
}

TEST(AnnTableTest, RemovedRowsReleaseTheirCells) {
  auto table = Grid(4, 1);
  // The reference returned by Cell ends with this statement, which leaves the weak handle as the
  // test's only hold on the cell. It can turn false below only if the table lets go of the cell
  // with its row.
  const QelWeakHandle<QelAnnTableCell> removed = Cell(*table, 2, 1).Get();
  ASSERT_EQ(table->RemoveRow(2, 2), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(11, 41));
  EXPECT_THAT(Heights(*table), ElementsAre(1, 4));
  EXPECT_FALSE(removed);
  auto wide = Grid(1, 4);
  ASSERT_EQ(wide->RemoveColumn(1, 3), kQelOk);
  EXPECT_THAT(RowOf(*wide, 1), ElementsAre(14));
}

TEST(AnnTableTest, MovesTakeTheCellsAlong) {
  auto table = Grid(3, 3);
  // The second argument is the row's position after the move: row 1 goes to the end and the others
  // close up, from 11, 21, 31 to 21, 31, 11.
  ASSERT_EQ(table->MoveRow(1, 3), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(21, 31, 11));
  EXPECT_THAT(Heights(*table), ElementsAre(2, 3, 1));
  ASSERT_EQ(table->MoveRow(3, 1), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(11, 21, 31));
  ASSERT_EQ(table->MoveColumn(3, 1), kQelOk);
  EXPECT_THAT(RowOf(*table, 2), ElementsAre(23, 21, 22));
}

TEST(AnnTableTest, AMoveKeepsAWholeBlockAndBreaksACutOneIntoSingleCells) {
  /// Rows 1 and 2 of column 1 merged, shown by their top cell.
  const auto merged = [] {
    auto table = Grid(3, 2);
    Cell(*table, 1, 1)->SetMergeInfo(kQelMergedDown);
    Cell(*table, 2, 1)->SetMergeInfo(kQelMergedUp);
    Cell(*table, 2, 1)->SetVisible(false);
    return table;
  };
  const auto links = SignedLinks;
  // Row 3 passes over the block without entering it. Both halves slide down one row, still
  // neighbours, and keep their links and visibility.
  auto whole = merged();
  ASSERT_EQ(whole->MoveRow(3, 1), kQelOk);
  EXPECT_THAT(links(*whole), ElementsAre(0, 0, kQelMergedDown, 0, -kQelMergedUp, 0));
  EXPECT_THAT(ColumnOf(*whole, 1), ElementsAre(31, 11, 21));
  // Moving row 2 to the end puts old row 3 between the two partners, so both ends of the link must
  // go, not only the one in the moved row.
  auto cut = merged();
  ASSERT_EQ(cut->MoveRow(2, 3), kQelOk);
  EXPECT_THAT(links(*cut), ElementsAre(0, 0, 0, 0, 0, 0));
  // The links run down the column, so moving the column sideways separates no partners and they
  // travel along.
  auto across = merged();
  ASSERT_EQ(across->MoveColumn(1, 2), kQelOk);
  EXPECT_THAT(links(*across), ElementsAre(0, kQelMergedDown, 0, -kQelMergedUp, 0, 0));
  // The same cut across columns: column 3 lands between the linked columns 1 and 2. The cells
  // still end up as 11, 13, 12, only without links.
  auto wide = Grid(1, 3);
  Cell(*wide, 1, 1)->SetMergeInfo(kQelMergedRight);
  Cell(*wide, 1, 2)->SetMergeInfo(kQelMergedLeft);
  Cell(*wide, 1, 2)->SetVisible(false);
  ASSERT_EQ(wide->MoveColumn(3, 2), kQelOk);
  EXPECT_THAT(links(*wide), ElementsAre(0, 0, 0));
  EXPECT_THAT(RowOf(*wide, 1), ElementsAre(11, 13, 12));
}

TEST(AnnTableTest, CopiedRowsShareTheirCellsAndCoverTheRowBelowAMergedBlock) {
  // A block over rows 2 and 3 of column 2, of which rows 1 and 2 are copied.
  auto source = Grid(3, 2);
  Cell(*source, 2, 2)->SetMergeInfo(kQelMergedDown);
  Cell(*source, 3, 2)->SetMergeInfo(kQelMergedUp);
  Cell(*source, 3, 2)->SetVisible(false);
  auto table = Grid(3, 2);
  // Source rows 1 and 2 go in before row 2 of the table, so column 2 reads 12, then the copied 12
  // and 22, then the table's own 22 and 32.
  ASSERT_EQ(table->CopyRows(source.Get(), 1, 2, 2), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 2), ElementsAre(12, 12, 22, 22, 32));
  // Comparing references shows that the copy holds the very same cell and row objects, so a change
  // made through one table is seen in the other.
  EXPECT_EQ(Cell(*table, 3, 2), Cell(*source, 2, 2));
  QelRef<QelAnnTableRow> row;
  *row.Out() = table->GetRow(2);
  QelRef<QelAnnTableRow> sourceRow;
  *sourceRow.Out() = source->GetRow(1);
  EXPECT_EQ(row, sourceRow);
  // Row 4 is the table's own old row 2. The copied cell above it still links down, so this cell
  // becomes its partner: linked up and hidden. Column 1 had no such link and stays as it was.
  EXPECT_EQ(Cell(*table, 4, 2)->GetMergeInfo(), kQelMergedUp);
  EXPECT_FALSE(Cell(*table, 4, 2)->IsVisible());
  EXPECT_EQ(Cell(*table, 4, 1)->GetMergeInfo(), 0);
  EXPECT_TRUE(Cell(*table, 4, 1)->IsVisible());
  EXPECT_EQ(source->GetNbRows(), 3);
}

TEST(AnnTableTest, CopiesAndImportsThatCutABlockLeaveEveryLinkWithItsPartner) {
  // Rows 1 to 3 of columns 1 and 2 merged.
  const auto merged = [] {
    auto table = Grid(4, 3);
    MergeBlock(*table, 1, 1, 3, 2);
    return table;
  };
  // The numbers are sums of 1 for left, 2 for up, 4 for right and 8 for down. The shown corner is
  // right and down, 12; the hidden cell below it adds up and gives -14.
  const std::vector<int> whole = {12, -9, 0, -14, -11, 0, -6, -3, 0, 0, 0, 0};

  // The copied middle row stays a block with the row below it, which it hides; the source keeps
  // its block, and the cells it shares no longer with the copy.
  auto source = merged();
  auto table = Grid(3, 3);
  // The copied row loses its link up, so 14 becomes 12 and 11 becomes 9, and its left cell now
  // shows the block. The source must still read as before, so these two cells have to be separate
  // objects, while cell (2, 3), which needs no change, stays shared.
  ASSERT_EQ(table->CopyRows(source.Get(), 2, 2, 1), kQelOk);
  EXPECT_THAT(SignedLinks(*table), ElementsAre(0, 0, 0, 12, -9, 0, -6, -3, 0, 0, 0, 0));
  EXPECT_THAT(SignedLinks(*source), testing::ElementsAreArray(whole));
  EXPECT_THAT(RowOf(*table, 2), ElementsAre(21, 22, 23));
  EXPECT_EQ(Cell(*table, 2, 3), Cell(*source, 2, 3));

  // A copy of the table's own middle row put below it cuts the block, which falls apart; the copy
  // and the row below it are a block of their own.
  auto itself = merged();
  // The copy stands between old rows 2 and 3. Rows 1 and 2 are still neighbours but lose their
  // links too, because a cut block is not kept in part here. Old row 3 now belongs to the copy
  // above it.
  ASSERT_EQ(itself->CopyRows(itself.Get(), 2, 3, 1), kQelOk);
  EXPECT_THAT(SignedLinks(*itself), ElementsAre(0, 0, 0, 0, 0, 0, 12, -9, 0, -6, -3, 0, 0, 0, 0));

  // A middle row taken out: the block falls apart in the source, and in the table it comes
  // between.
  auto from = merged();
  auto into = Grid(2, 3);
  MergeBlock(*into, 1, 2, 2, 2);
  // The row leaves its own block and lands between the two rows of another, so both fall apart.
  // Unlike a copied row, the imported one is not linked to the row below it. Of the two 21s in
  // column 1, the first is the imported row.
  ASSERT_EQ(into->ImportRows(from.Get(), 2, 2, 1), kQelOk);
  EXPECT_THAT(SignedLinks(*from), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(SignedLinks(*into), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(ColumnOf(*into, 1), ElementsAre(11, 21, 21));
}

TEST(AnnTableTest, ARowCopyFromTheTableItselfTakesTheRowsOfBefore) {
  auto table = Grid(2, 1);
  // The source rows must be read before anything is inserted. Copying one at a time would find the
  // new copy of row 1 at position 2 and give 11, 11, 11, 21.
  ASSERT_EQ(table->CopyRows(table.Get(), 1, 2, 2), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(11, 11, 21, 21));
}

TEST(AnnTableTest, ImportedRowsLeaveTheSourceAndCutTheLinksBetweenThem) {
  auto source = Grid(4, 3);
  // A block over rows 2 to 4 of columns 1 and 2, and one over rows 3 and 4 of column 3.
  const int links[4][3] = {
      {0, 0, 0},
      {kQelMergedRight | kQelMergedDown, kQelMergedLeft | kQelMergedDown, 0},
      {kQelMergedUp | kQelMergedRight | kQelMergedDown,
       kQelMergedUp | kQelMergedLeft | kQelMergedDown, kQelMergedDown},
      {kQelMergedUp | kQelMergedRight, kQelMergedUp | kQelMergedLeft, kQelMergedUp}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 3; ++c) {
      Cell(*source, r, c)->SetMergeInfo(links[r - 1][c - 1]);
      // A cell is hidden as soon as it is linked up or left, so only the top-left cell of each
      // block shows: (2, 1) and (3, 3).
      Cell(*source, r, c)->SetVisible(!(links[r - 1][c - 1] & (kQelMergedUp | kQelMergedLeft)));
    }
  }
  auto table = Grid(0, 3);
  // Position 1 is allowed in a table without rows. Source rows 3 and 4 arrive as rows 1 and 2,
  // with their heights, and are gone from the source.
  ASSERT_EQ(table->ImportRows(source.Get(), 3, 1, 2), kQelOk);
  EXPECT_THAT(ColumnOf(*source, 3), ElementsAre(13, 23));
  EXPECT_THAT(ColumnOf(*table, 3), ElementsAre(33, 43));
  EXPECT_THAT(Heights(*table), ElementsAre(3, 4));
  // Only the links across the cut go: these cells lose the one down and stay merged with each
  // other.
  EXPECT_EQ(Cell(*source, 2, 1)->GetMergeInfo(), kQelMergedRight);
  EXPECT_EQ(Cell(*source, 2, 2)->GetMergeInfo(), kQelMergedLeft);
  // This was the left cell of the block's middle row. Without its link up it is the top-left cell
  // of what arrived, so it must now be visible. The block in column 3 began at this row and comes
  // over whole.
  EXPECT_EQ(Cell(*table, 1, 1)->GetMergeInfo(), kQelMergedRight | kQelMergedDown);
  EXPECT_TRUE(Cell(*table, 1, 1)->IsVisible());
  EXPECT_EQ(Cell(*table, 1, 2)->GetMergeInfo(), kQelMergedLeft | kQelMergedDown);
  EXPECT_FALSE(Cell(*table, 1, 2)->IsVisible());
  EXPECT_EQ(Cell(*table, 1, 3)->GetMergeInfo(), kQelMergedDown);
  EXPECT_TRUE(Cell(*table, 1, 3)->IsVisible());
}

// A cell hides its content only while it is linked to the left or up: the last row of a block
// taken before the first row of another table shows, and the one above it in the source shows
// while it is linked up no more.
TEST(AnnTableTest, ACellThatAnImportLeavesWithoutLinksShows) {
  struct Case {
    const char* name;
    /// The first of the rows merged in column 2 of a table of 3 x 2, down to its last row.
    int firstRow;
    int sourceLinks;
    bool sourceShows;
  };
  // Row 3 is taken away. In the first case row 2 is left alone, with no links, and must show
  // again. In the second it still has row 1 above it, so it keeps its link up and stays hidden.
  const Case cases[] = {
      {"rows 2-3", 2, 0, true},
      {"rows 1-3", 1, kQelMergedUp, false},
  };
  for (const Case& test : cases) {
    auto source = Grid(3, 2);
    // The row count 4 - firstRow makes the block end at row 3 in both cases: two rows from row 2,
    // three rows from row 1.
    MergeBlock(*source, test.firstRow, 2, 4 - test.firstRow, 1);
    auto table = Grid(1, 2);
    ASSERT_EQ(table->ImportRows(source.Get(), 3, 1, 1), kQelOk) << test.name;
    EXPECT_EQ(Cell(*table, 1, 2)->GetMergeInfo(), 0) << test.name;
    EXPECT_TRUE(Cell(*table, 1, 2)->IsVisible()) << test.name;
    EXPECT_EQ(Cell(*source, 2, 2)->GetMergeInfo(), test.sourceLinks) << test.name;
    EXPECT_EQ(Cell(*source, 2, 2)->IsVisible(), test.sourceShows) << test.name;
  }
}

TEST(AnnTableTest, ItemIdsAboveZeroAndBelow32767CountAsFirst) {
  // The first ID is the smallest within the limits, not the one in the top row: 0, 5, 3 gives 3.
  // The last is the largest without the upper limit, so 40000 counts as last but not as first.
  // Without a fitting ID the answer is 0.
  const struct {
    std::vector<int> items;
    int first;
    int last;
  } cases[] = {
      {{0, 5, 3}, 3, 5}, {{0, -1}, 0, 0}, {{40000}, 0, 40000}, {{}, 0, 0}, {{7, 32767}, 7, 32767},
  };
  for (const auto& [items, first, last] : cases) {
    auto table = Grid(0, 1);
    for (int item : items) {
      table->AddRow(1);
      QelRef<QelAnnTableRow> row;
      *row.Out() = table->GetRow(table->GetNbRows());
      row->SetAssociatedItemID(item);
    }
    EXPECT_EQ(table->GetFirstItemID(), first) << items.size();
    EXPECT_EQ(table->GetLastItemID(), last) << items.size();
  }
}

TEST(AnnTableTest, InversionsReverseRowsAndColumnsWithTheirCells) {
  auto table = Grid(3, 2);
  ASSERT_EQ(table->InvertRows(), kQelOk);
  EXPECT_THAT(ColumnOf(*table, 1), ElementsAre(31, 21, 11));
  EXPECT_THAT(Heights(*table), ElementsAre(3, 2, 1));
  // The rows are already reversed, so row 1 holds 31 and 32 before its columns change places.
  ASSERT_EQ(table->InvertColumns(), kQelOk);
  EXPECT_THAT(RowOf(*table, 1), ElementsAre(32, 31));
}

TEST(AnnTableTest, TransposeExchangesTheCellsAcrossTheDiagonal) {
  auto square = Grid(2, 2);
  ASSERT_EQ(square->Transpose(), kQelOk);
  EXPECT_THAT(RowOf(*square, 1), ElementsAre(11, 21));
  // The heights stay with the row positions and are not exchanged along with the cells.
  EXPECT_THAT(Heights(*square), ElementsAre(1, 2));
  // The table grows to 3 x 3 and keeps its three rows. Positions that get nothing from across the
  // diagonal read as new cells, hence the 15s in column 1.
  auto tall = Grid(3, 1);
  ASSERT_EQ(tall->Transpose(), kQelOk);
  EXPECT_EQ(tall->GetNbColumns(), 3);
  EXPECT_THAT(RowOf(*tall, 1), ElementsAre(11, 21, 31));
  EXPECT_THAT(ColumnOf(*tall, 1), ElementsAre(11, 15, 15));
}

TEST(AnnTableTest, MergeLinksStayBelow16) {
  auto cell = QelMake<QelAnnTableCell>();
  // All four links together make 15, the largest value accepted. A refused 16 leaves the old value
  // in place.
  ASSERT_EQ(cell->SetMergeInfo(15), kQelOk);
  EXPECT_EQ(cell->SetMergeInfo(16), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_EQ(cell->GetMergeInfo(), 15);
}

TEST(AnnTableTest, ACellDoesNotKeepItsContentAlive) {
  auto cell = QelMake<QelAnnTableCell>();
  {
    // The row object merely serves as some content. The test holds the only lasting reference to
    // it, so it goes at the closing brace, and the cell must then report itself empty instead of
    // holding a dead pointer.
    auto content = QelMake<QelAnnTableRow>();
    cell->SetContent(content.Get());
    EXPECT_EQ(cell->GetContent(), QelBaseUnknown_var(content.Get()));
    EXPECT_FALSE(cell->IsEmpty());
  }
  EXPECT_TRUE(cell->IsEmpty());
  EXPECT_FALSE(cell->GetContent());
}

}  // namespace
