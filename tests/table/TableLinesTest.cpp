/*
 * Covers inserting, adding and removing rows and columns, and what must stay in step with them:
 * the cell list, the attribute word of each cell, the size lists and the links of merged blocks.
 * Most tests change a table through its public interface and compare the displayed texts and sizes
 * with the raw stored lists. Line numbers count from 1 in the displayed order, and position 0
 * appends at the end. Inverted tables show that displayed and stored order may differ.
 */
#include <climits>
#include <cstring>

#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

using TableLinesTest = PublicTableTest;

// Gives the heights as the table reports them, one for each row, whereas List below returns the
// stored list with any padding entries.
std::vector<double> Heights(const QelIDftTable_var& table) {
  QelRawColldouble heights;
  QelRawColldouble widths;
  table->GetSizes(heights, widths);
  return heights.Items();
}

std::vector<double> List(const QelIDftTable_var& table, QelAttrKey key) {
  return QelISpecAttrAccess_var(table.Get())->GetDoubles(key).Items();
}

// With two columns, words 4 and 5 belong to row 3, 6 and 7 to row 4, 8 and 9 to row 5. The new
// rows take over row 3's border, alignment and height, but not its texts. The alignment sits in
// bits 16 to 23 of the word, so the 5 set on cell (3, 2) must turn up in word 9.
TEST_F(TableLinesTest, AppendedRowsAreEmptyCopiesOfTheLastOne) {
  const QelIDftTable_var table = NamedTable(3, 2);
  table->SetCellBorder(3, 1, 3);
  table->SetCellAlignment(3, 2, 5);
  table->SetRowHeight(7, 3, 1);
  ASSERT_EQ(table->InsertRows(nullptr, 0, 2), kQelOk);
  EXPECT_EQ(Rows(table), 5);
  EXPECT_THAT(Texts(table),
              ElementsAre(u"1.1", u"1.2", u"2.1", u"2.2", u"3.1", u"3.2", u"", u"", u"", u""));
  const std::vector<int> words = Words(table);
  EXPECT_EQ(words[6], words[4]);
  EXPECT_EQ(words[9], words[5]);
  EXPECT_EQ(words[9] >> 16 & 0xFF, 5);
  EXPECT_THAT(Heights(table), ElementsAre(10, 10, 7, 7, 7));
  EXPECT_EQ(Access(table)->GetListSize(Keys::GetKeyDrwTableCellList()), 10);
}

// Before the first row there is no line to copy cells from, so the new cells get the default word
// 0x10F00 and not the border 0 set on cell (1, 1). The height does come from the old first row,
// which gives 4, 4, 10.
TEST_F(TableLinesTest, ANewFirstRowIsMadeOfNewCells) {
  const QelIDftTable_var table = NamedTable(2, 2);
  table->SetCellBorder(1, 1, 0);
  table->SetRowHeight(4, 1, 1);
  ASSERT_EQ(table->InsertRows(nullptr, 1, 1), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"", u"", u"1.1", u"1.2", u"2.1", u"2.2"));
  EXPECT_EQ(Words(table)[0], 0x10F00);
  EXPECT_EQ(Words(table)[1], 0x10F00);
  EXPECT_THAT(Heights(table), ElementsAre(4, 4, 10));
}

// The block covers rows 1 to 3, and the new row 2 falls inside it, so the block must grow to 4
// rows and be found from its last row, 4. Removing that row must restore each word and height
// exactly. The block is tried one and two columns wide, as the two cases carry different links
// between their cells.
TEST_F(TableLinesTest, ARowInsertedIntoABlockJoinsItAndItsRemovalGivesTheBlockBack) {
  for (const int columns : {1, 2}) {
    SCOPED_TRACE(columns);
    const QelIDftTable_var table = NamedTable(4, 3);
    ASSERT_EQ(table->MergeCells(1, 1, 3, columns), kQelOk);
    table->SetRowHeight(6, 2, 1);
    const std::vector<int> words = Words(table);
    const std::vector<double> heights = Heights(table);
    ASSERT_EQ(table->InsertRows(nullptr, 2, 1), kQelOk);
    int first[2] = {};
    int count[2] = {};
    int content[2] = {};
    ASSERT_EQ(table->GetMergeInfo(4, 1, &first[0], &first[1], &count[0], &count[1], &content[0],
                                  &content[1]),
              kQelOk);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(count[0], 4);
    EXPECT_EQ(count[1], columns);
    ASSERT_EQ(table->RemoveRow(2), kQelOk);
    EXPECT_EQ(Words(table), words);
    EXPECT_EQ(Heights(table), heights);
  }
}

// In the link codes 2 means up and 8 means down. Without the middle row, the first and third cells
// link directly: 8, 2. Removing the first then leaves one cell of the block; it loses its links
// but holds the content mark, 16, which the removed cell had carried.
TEST_F(TableLinesTest, RemovingARowOfABlockClosesItUp) {
  const QelIDftTable_var table = NamedTable(4, 1);
  ASSERT_EQ(table->MergeCells(1, 1, 3, 1), kQelOk);
  ASSERT_EQ(table->RemoveRow(2), kQelOk);
  EXPECT_THAT(Merges(table), ElementsAre(8, 2, 0));
  ASSERT_EQ(table->RemoveRow(1), kQelOk);
  EXPECT_THAT(Merges(table), ElementsAre(0, 0));
  EXPECT_EQ(Words(table)[0] & 0xFF, 16);
}

TEST_F(TableLinesTest, ALinkOutOfTheTableIsLetBe) {
  const QelIDftTable_var table = NamedTable(2, 2);
  // The first row links up, out of the table, as a moved row may.
  Access(table)->SetInteger(Keys::GetKeyDrwTableCellAttributeList(), 0x10F02, 1);
  // The removal must not follow the upward link to a row 0 that does not exist.
  ASSERT_EQ(table->RemoveRow(1), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"2.1", u"2.2"));
}

// The first argument of an insertion must be null and the count at least 1. Appending is asked for
// with position 0, so position 3 in a table of two columns is refused, although it would be the
// next one. Each refusal raises one check and leaves the counts alone.
TEST_F(TableLinesTest, TheLastRowStaysAndBadArgumentsAreRefused) {
  const QelIDftTable_var table = NewTable(1, 2);
  EXPECT_EQ(table->RemoveRow(0), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Invalid args"), 1);
  const auto reserved = QelMake<QelBaseUnknown>();
  EXPECT_EQ(table->InsertRows(reserved.Get(), 0, 1), kQelInvalidArg);
  EXPECT_EQ(table->InsertRows(nullptr, 0, 0), kQelInvalidArg);
  EXPECT_EQ(table->InsertColumns(nullptr, 3, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 3);
  EXPECT_EQ(Rows(table), 1);
  EXPECT_EQ(Columns(table), 2);
}

// Both size lists are as long as the larger of the two counts. At 2 x 5 the row list still has 5
// entries; at 2 x 4 both lists have 4, and the row list is filled up with zeros behind its two
// real heights.
TEST_F(TableLinesTest, SizeListsKeepAnEntryForTheLongerSide) {
  const QelIDftTable_var rows = NewTable(3, 5);
  ASSERT_EQ(rows->RemoveRow(2), kQelOk);
  EXPECT_EQ(List(rows, Keys::GetKeyDrwTableRowSize()).size(), 5U);
  ASSERT_EQ(rows->RemoveColumn(2), kQelOk);
  EXPECT_EQ(List(rows, Keys::GetKeyDrwTableColSize()).size(), 4U);
  EXPECT_EQ(List(rows, Keys::GetKeyDrwTableRowSize()).size(), 4U);
  EXPECT_THAT(List(rows, Keys::GetKeyDrwTableRowSize()), ElementsAre(10, 10, 0, 0));
}

// Lowering a count only hides the lines past it. While the table counts one row and one column,
// sizes for row 3 and column 2 are refused, and raising the counts again must bring back the 7 and
// 30 stored earlier. INT_MAX as a count also guards the range arithmetic: 4 + INT_MAX does not fit
// in an int.
TEST_F(TableLinesTest, ARefusedSizeKeepsTheSizesOfRowsBeyondTheStoredCount) {
  const QelIDftTable_var table = NewTable(4, 2);
  ASSERT_EQ(table->SetRowHeight(7, 4, 1), kQelOk);
  // A count past the table runs to its last row, and one before the first row sets nothing.
  EXPECT_EQ(table->SetRowHeight(7, 4, INT_MAX), kQelOk);
  EXPECT_EQ(table->SetRowHeight(7, 1, INT_MIN), kQelFail);
  EXPECT_EQ(table->SetColumnWidth(30, 2, INT_MAX), kQelOk);
  ASSERT_EQ(table->SetNbRows(1), kQelOk);
  ASSERT_EQ(table->SetNbColumns(1), kQelOk);
  EXPECT_EQ(table->SetRowHeight(5, 3, 1), kQelInvalidArg);
  EXPECT_EQ(table->SetColumnWidth(9, 2, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);

  ASSERT_EQ(table->SetNbRows(4), kQelOk);
  ASSERT_EQ(table->SetNbColumns(2), kQelOk);
  float height = 0;
  float width = 0;
  EXPECT_EQ(table->GetRowHeight(4, &height), kQelOk);
  EXPECT_EQ(table->GetColumnWidth(2, &width), kQelOk);
  EXPECT_EQ(std::pair(height, width), std::pair(7.0F, 30.0F));
}

// SetNbRows changes the count but makes no cells: 3 x 3 calls for 9 and the list holds 3. Both
// ways of adding a line must notice this before they touch the list, which still has 3 cells at
// the end.
TEST_F(TableLinesTest, CountsSetAloneThatDisagreeWithTheCellsTakeNoNewLine) {
  const QelIDftTable_var table = NewTable(1, 3);
  ASSERT_EQ(table->SetNbRows(3), kQelOk);
  EXPECT_EQ(table->AddColumn(2, {}), kQelUnexpected);
  EXPECT_EQ(table->InsertRows(nullptr, 0, 1), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("Corrupted model"), 2);
  // The cells that the counts add have no texts, and each caller reports the failure that it
  // passes on.
  TakeFailedChecks("NULL handler");
  // The checks are taken in turn by the text they contain, so this count covers what the two calls
  // above have left.
  EXPECT_EQ(TakeFailedChecks("QelEDftTableLines.cpp"), 2);
  EXPECT_EQ(std::pair(Rows(table), Columns(table)), std::pair(3, 3));
  EXPECT_EQ(QelISpecAttrAccess_var(table.Get())->GetListSize(Keys::GetKeyDrwTableCellList()), 3);
}

// Invert(2) shows the rows from last to first, so 1.1 and 2.1 appear as 2.1, 1.1. A new first row
// on display must go to the end of storage, at position 3 of the list.
TEST_F(TableLinesTest, OnReversedRowsTheNewFirstRowIsStoredLast) {
  const QelIDftTable_var table = NamedTable(2, 1);
  table->Invert(2);
  ASSERT_EQ(table->InsertRows(nullptr, 1, 1), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"", u"2.1", u"1.1"));
  QelListValQelISpecObject_var stored =
      Access(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList());
  EXPECT_EQ(QelISpecObject_var(Cell(table, 1, 1)), stored[3]);
}

// Invert(3) swaps rows and columns, so the 2 x 3 table shows as 3 x 2. The added column becomes a
// third stored row, and removing displayed row 2 takes out a stored column: 1.2, 2.2 and b. That
// is why three stored rows remain.
TEST_F(TableLinesTest, OnATransposedTableColumnsAreStoredRows) {
  const QelIDftTable_var table = NamedTable(2, 3);
  table->Invert(3);
  ASSERT_EQ(table->AddColumn(0, {u"a", u"b", u"c"}), kQelOk);
  EXPECT_THAT(Texts(table),
              ElementsAre(u"1.1", u"2.1", u"a", u"1.2", u"2.2", u"b", u"1.3", u"2.3", u"c"));
  ASSERT_EQ(table->RemoveRow(2), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"2.1", u"a", u"1.3", u"2.3", u"c"));
  int stored = 0;
  QelIDrwTableModel_var(table)->GetSize(stored, 'r', true);
  EXPECT_EQ(stored, 3);
}

// Strings beyond the line are dropped, as is c with only two rows, and cells beyond the strings
// stay empty, as in the row that gets just x.
TEST_F(TableLinesTest, AColumnAddedShowsTheStringsAsFarAsTheRowsGo) {
  const QelIDftTable_var table = NamedTable(2, 2);
  ASSERT_EQ(table->AddColumn(2, {u"a", u"b", u"c"}), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"a", u"1.2", u"2.1", u"b", u"2.2"));
  ASSERT_EQ(table->AddRow(0, {u"x"}), kQelOk);
  EXPECT_THAT(Texts(table),
              ElementsAre(u"1.1", u"a", u"1.2", u"2.1", u"b", u"2.2", u"x", u"", u""));
  ASSERT_EQ(table->RemoveColumn(1), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"a", u"1.2", u"b", u"2.2", u"", u""));
}

// A table may follow neither itself nor a table that it already leads to, since either would close
// the chain into a loop. With no next table, the getter fails and gives null.
TEST_F(TableLinesTest, ASecondTableContinuesTheFirstButNeverLeadsBack) {
  const QelIDftTable_var first = NewTable(1, 1);
  const QelIDftTable_var second = NewTable(1, 1);
  QelIDftTable_var next;
  EXPECT_EQ(first->GetNextTable(next.Out()), kQelFail);
  EXPECT_FALSE(next);
  EXPECT_EQ(first->SetNextTable(first.Get()), kQelFail);
  ASSERT_EQ(first->SetNextTable(second.Get()), kQelOk);
  EXPECT_EQ(second->SetNextTable(first.Get()), kQelFail);
  ASSERT_EQ(first->GetNextTable(next.Out()), kQelOk);
  EXPECT_EQ(next, second);
}

// Each double of the older list packs two floats, a width and then a height, so the four entries
// hold widths 21 to 24 and heights 6 to 9. Any change of lines converts them. The appended fourth
// row takes row 3's height, 8, in place of the unused 9, and both lists are padded with 0 to the
// five columns.
TEST_F(TableLinesTest, TheOlderSizeListBecomesTwoListsOfTheLongerSide) {
  const QelIDftTable_var table = NewTable(3, 5);
  const QelISpecAttrAccess_var access = Access(table);
  access->Unset(Keys::GetKeyDrwTableRowSize());
  access->Unset(Keys::GetKeyDrwTableColSize());
  QelRawColldouble older;
  for (int i = 1; i <= 4; ++i) {
    const float sizes[2] = {20.0F + i, 5.0F + i};
    double packed = 0;
    std::memcpy(&packed, sizes, sizeof packed);
    older.Append(packed);
  }
  access->SetDoubles(Keys::GetKeyDrwTableSizeColRowList(), older);
  ASSERT_EQ(table->InsertRows(nullptr, 0, 1), kQelOk);
  EXPECT_FALSE(access->HasValue(Keys::GetKeyDrwTableSizeColRowList()));
  EXPECT_THAT(List(table, Keys::GetKeyDrwTableColSize()), ElementsAre(21, 22, 23, 24, 0));
  EXPECT_THAT(List(table, Keys::GetKeyDrwTableRowSize()), ElementsAre(6, 7, 8, 8, 0));
}

TEST_F(TableLinesTest, ProductLinksAreKeptInOrderAndRemovedTogether) {
  const QelIDftTable_var table = NewTable(1, 1);
  const QelISpecObject_var a = NewFeature("DrwText");
  const QelISpecObject_var b = NewFeature("DrwText");
  EXPECT_EQ(table->AddPSLink(nullptr), kQelFail);
  ASSERT_EQ(table->AddPSLink(a.Get()), kQelOk);
  ASSERT_EQ(table->AddPSLink(b.Get()), kQelOk);
  QelListValQelBaseUnknown_var links;
  table->GetPSLinks(links);
  EXPECT_THAT(links.Items(), ElementsAre(QelBaseUnknown_var(a), QelBaseUnknown_var(b)));
  ASSERT_EQ(table->RemovePSLinks(), kQelOk);
  // The list still holds both links from the earlier call, so it is empty only if GetPSLinks
  // clears it first.
  table->GetPSLinks(links);
  EXPECT_TRUE(links.IsEmpty());
}

}  // namespace
