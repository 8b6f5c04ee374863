/*
 * Covers merging and unmerging of cells, and how a block is stored and reported. A block is kept
 * as links in the low byte of each cell's word: 1 for left, 2 for up, 4 for right, 8 for down,
 * plus 16 on the cell whose content shows. The tests merge through the table, then compare the raw
 * words, the link codes from Merges and the answers of GetMergeInfo. Refused merges must leave
 * words and texts untouched.
 */
#include <climits>

#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

using TableMergeTest = PublicTableTest;

// All members start at 0, which is no valid row or column, so a GetMergeInfo call that wrote
// nothing cannot match a real position.
struct MergeInfo {
  int firstRow = 0;
  int firstColumn = 0;
  int rows = 0;
  int columns = 0;
  int contentRow = 0;
  int contentColumn = 0;
  friend bool operator==(const MergeInfo&, const MergeInfo&) = default;
  // Lets a failed comparison print both values in readable form.
  friend std::ostream& operator<<(std::ostream& out, const MergeInfo& m) {
    return out << "first (" << m.firstRow << ", " << m.firstColumn << "), " << m.rows << " x "
               << m.columns << ", content (" << m.contentRow << ", " << m.contentColumn << ")";
  }
};

MergeInfo InfoOf(const QelIDftTable_var& table, int row, int column) {
  MergeInfo m;
  EXPECT_EQ(table->GetMergeInfo(row, column, &m.firstRow, &m.firstColumn, &m.rows, &m.columns,
                                &m.contentRow, &m.contentColumn),
            kQelOk);
  return m;
}

// The covered cells 2.3, 3.2 and 3.3 lose their texts. Cell (2, 2) links right and down, 4 + 8 =
// 12, and cell (3, 3) left and up, 1 + 2 = 3. Asked from any corner, the block reports the same
// first cell; a cell outside every block reports itself with 0 x 0.
TEST_F(TableMergeTest, ABlockShowsTheTextOfItsFirstCellAndKnowsItsCells) {
  const QelIDftTable_var table = NamedTable(3, 3);
  ASSERT_EQ(table->MergeCells(2, 2, 2, 2), kQelOk);
  EXPECT_THAT(Texts(table),
              ElementsAre(u"1.1", u"1.2", u"1.3", u"2.1", u"2.2", u"", u"3.1", u"", u""));
  EXPECT_THAT(Merges(table), ElementsAre(0, 0, 0, 0, 12, 9, 0, 6, 3));
  EXPECT_EQ(InfoOf(table, 3, 3), (MergeInfo{2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(InfoOf(table, 1, 3), (MergeInfo{1, 3, 0, 0, 1, 3}));
}

TEST_F(TableMergeTest, TheLinksOfABlockAndTheMarkOfItsContentAreStored) {
  const QelIDftTable_var table = NewTable(3, 3);
  ASSERT_EQ(table->MergeCells(1, 1, 2, 3), kQelOk);
  std::vector<int> links;
  for (const int word : Words(table)) links.push_back(word & 0xFF);
  // The middle cell of the top row links left, right and down: 1 + 4 + 8 = 13. The mark 16 is in
  // the word, while Merges leaves it out.
  EXPECT_THAT(links, ElementsAre(12 | 16, 13, 9, 6, 7, 3, 0, 0, 0));
}

// The second block would cover cell (2, 2), which the first already holds, so the merge must be
// refused before any word or text is written.
TEST_F(TableMergeTest, AnOverlappingMergeChangesNothing) {
  const QelIDftTable_var table = NamedTable(3, 3);
  ASSERT_EQ(table->MergeCells(2, 2, 2, 2), kQelOk);
  const std::vector<int> words = Words(table);
  const std::vector<QelUnicodeString> texts = Texts(table);
  EXPECT_EQ(table->MergeCells(1, 1, 2, 2), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("Already merged cell"), 1);
  EXPECT_EQ(Words(table), words);
  EXPECT_EQ(Texts(table), texts);
}

// Two columns of 6e8 each: a block over both would wrap its text wider than any length, and the
// texts it covers keep theirs.
TEST_F(TableMergeTest, AMergeWhoseTextCannotWrapOverItsColumnsLeavesTheTableAsItWas) {
  const QelIDftTable_var table = NamedTable(2, 3);
  ASSERT_EQ(table->SetColumnWidth(6e8F, 1, 2), kQelOk);
  const std::vector<int> words = Words(table);
  const std::vector<QelUnicodeString> texts = Texts(table);
  EXPECT_EQ(table->MergeCells(1, 1, 2, 2), kQelUnexpected);
  EXPECT_GE(TakeFailedChecks(), 1);
  EXPECT_EQ(Words(table), words);
  EXPECT_EQ(Texts(table), texts);
  // With ordinary widths the same merge goes through, so the refusal came from the widths and left
  // nothing behind that blocks a later try.
  ASSERT_EQ(table->SetColumnWidth(30, 1, 2), kQelOk);
  EXPECT_EQ(table->MergeCells(1, 1, 2, 2), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"", u"1.3", u"", u"", u"2.3"));
}

// A block of one cell succeeds and writes nothing. The refused ones have no rows, run to row 3 of
// 2, or have a count so large that adding it to the first line would overflow an int.
TEST_F(TableMergeTest, BadBlocksAreRefusedAndASingleCellIsNoBlock) {
  const QelIDftTable_var table = NewTable(2, 2);
  const std::vector<int> words = Words(table);
  EXPECT_EQ(table->MergeCells(1, 1, 1, 1), kQelOk);
  EXPECT_EQ(table->MergeCells(1, 1, 0, 2), kQelInvalidArg);
  EXPECT_EQ(table->MergeCells(2, 1, 2, 1), kQelInvalidArg);
  EXPECT_EQ(table->MergeCells(2, 2, INT_MAX, 1), kQelInvalidArg);
  EXPECT_EQ(table->MergeCells(1, 2, 2, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 4);
  EXPECT_EQ(Words(table), words);
}

// Unmerging a cell that is in no block succeeds without a change. A block can be undone from any
// of its cells: here (3, 3), its last, clears all six.
TEST_F(TableMergeTest, UnmergingClearsTheLinksAndTheMarkOfEveryCellOfTheBlock) {
  const QelIDftTable_var table = NewTable(3, 3);
  const std::vector<int> words = Words(table);
  ASSERT_EQ(table->UnmergeCells(1, 1), kQelOk);
  EXPECT_EQ(Words(table), words);
  ASSERT_EQ(table->MergeCells(1, 2, 3, 2), kQelOk);
  ASSERT_EQ(table->UnmergeCells(3, 3), kQelOk);
  EXPECT_EQ(Words(table), words);
  EXPECT_THAT(Merges(table), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// The transform is set before the texts because it may turn the 3 x 4 table into a 4 x 3 one;
// names, block and codes all refer to the displayed order. The 2 x 2 block at (1, 2) needs three
// columns and so fits both shapes.
TEST_F(TableMergeTest, InEveryTransformABlockIsTheOneAskedFor) {
  for (int transform = 0; transform < 8; ++transform) {
    SCOPED_TRACE(transform);
    const QelIDftTable_var table = NewTable(3, 4);
    Access(table)->SetInteger(Keys::GetKeyDrwTableInvertAtt(), transform);
    for (int r = 1; r <= Rows(table); ++r) {
      for (int c = 1; c <= Columns(table); ++c) SetText(table, r, c, Name(r, c));
    }
    ASSERT_EQ(table->MergeCells(1, 2, 2, 2), kQelOk);
    for (const auto& [r, c] : {std::pair{1, 2}, {1, 3}, {2, 2}, {2, 3}}) {
      EXPECT_EQ(InfoOf(table, r, c), (MergeInfo{1, 2, 2, 2, 1, 2}));
    }
    EXPECT_EQ(Text(table, 1, 2), u"1.2");
    EXPECT_EQ(Text(table, 2, 3), u"");
    EXPECT_EQ(Text(table, 1, 1), u"1.1");
    const std::vector<int> codes = Merges(table);
    const auto at = [&](int r, int c) {
      return codes[static_cast<std::size_t>((r - 1) * Columns(table) + c - 1)];
    };
    EXPECT_EQ(at(1, 2), 12);
    EXPECT_EQ(at(2, 3), 3);
  }
}

// The fourth word belongs to cell (2, 2), and its low byte is 16: the mark without a link. Such a
// cell reports itself as a 1 x 1 block, unlike an unmerged cell with its 0 x 0.
TEST_F(TableMergeTest, ACellLeftAloneWithTheMarkOfABlockHasNoLinks) {
  const QelIDftTable_var table = NewTable(2, 2);
  Access(table)->SetInteger(Keys::GetKeyDrwTableCellAttributeList(), 0x10F10, 4);
  EXPECT_THAT(Merges(table), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(InfoOf(table, 2, 2), (MergeInfo{2, 2, 1, 1, 2, 2}));
}

TEST_F(TableMergeTest, LinksOutOfTheSidesOfTheTableStopAtItsEdge) {
  // A move can leave links that point past the first or last column; they do not reach round
  // into the row above or below.
  const QelIDftTable_var table = NewTable(2, 3);
  ASSERT_EQ(table->MergeCells(2, 1, 1, 2), kQelOk);
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  // Words 3 and 4 are neighbours in the list but belong to cells (1, 3) and (2, 1). The added left
  // link on the one and right link on the other would join them if links were followed by list
  // position alone.
  Access(table)->SetInteger(key, Access(table)->GetInteger(key, 4) | 1, 4);
  Access(table)->SetInteger(key, Access(table)->GetInteger(key, 3) | 4, 3);
  EXPECT_EQ(InfoOf(table, 2, 1), (MergeInfo{2, 1, 1, 2, 2, 1}));
  EXPECT_EQ(InfoOf(table, 1, 3), (MergeInfo{1, 3, 1, 1, 1, 3}));
}

}  // namespace
