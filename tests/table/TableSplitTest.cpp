/*
 * Cuts tables with QelDftTableToolBox::Split and checks the rows, place and anchor of the pieces.
 * A test sets a limit of rows or height in the options, or selects a row in the table's editor;
 * Split then changes the given table and fills a list that is read from index 1. Cells that hold
 * their own row numbers let the content of a piece be compared as a list of integers. The given
 * table is itself one of the pieces, so its box is read before the split where its old place
 * matters.
 */
#include <limits>

#include "QelDftTableToolBox.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "tests/support/TextBox.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TableSplitTest : public PublicTableTest {
 protected:
  /// One column whose cells show their row numbers.
  QelIDftTable_var NumberedTable(int rows) const {
    QelIDftTable_var table = NewTable(rows, 1);
    for (int r = 1; r <= rows; ++r) SetText(table, r, 1, QelUnicodeString::FromNumber(r));
    return table;
  }

  static std::vector<int> Numbers(const QelBaseUnknown_var& piece) {
    std::vector<int> numbers;
    // std::stoi throws on a text that does not begin with a number, so the piece must come from a
    // table filled by NumberedTable.
    for (const QelUnicodeString& text : Texts(QelIDftTable_var(piece))) {
      numbers.push_back(std::stoi(text.ToUtf8()));
    }
    return numbers;
  }

  // The run is appended to a copy of the start list, which puts a repeated header in front:
  // Range(11, 19, {1}) gives 1, then 11 to 19, ten numbers in all.
  static std::vector<int> Range(int first, int last, std::vector<int> start = {}) {
    for (int n = first; n <= last; ++n) start.push_back(n);
    return start;
  }

  static int Anchor(const QelBaseUnknown_var& piece) {
    int anchor = 0;
    QelIDftTable_var(piece)->GetAnchorPoint(&anchor);
    return anchor;
  }
};

TEST_F(TableSplitTest, ARowLimitRepeatsTheHeaderAndLaysThePiecesOutBelowWithTheirAnchor) {
  const QelIDftTable_var table = NumberedTable(25);
  ASSERT_EQ(table->SetAnchorPoint(5), kQelOk);
  const TextBox before = TextBoxOf(table);
  QelAnnSplitOptions options;
  ASSERT_EQ(options.ActivateMaxNumberOfRowsCriteria(10), kQelOk);
  ASSERT_EQ(options.SetNumberOfHeaderRowsToRepeat(1), kQelOk);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 3);
  // The first piece is the table that was passed in, now shortened, and not a copy of it.
  EXPECT_EQ(pieces[1], QelBaseUnknown_var(table));
  // Of 25 rows the first piece takes 10. Each later one spends a place on the repeated row 1 and
  // takes at most 9 new rows: 11 to 19, then the 6 left, 20 to 25.
  EXPECT_EQ(Numbers(pieces[1]), Range(1, 10));
  EXPECT_EQ(Numbers(pieces[2]), Range(11, 19, {1}));
  EXPECT_EQ(Numbers(pieces[3]), Range(20, 25, {1}));
  EXPECT_THAT(TextBoxOf(pieces[1]).upperLeft, IsAt(before.upperLeft.x, before.upperLeft.y));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Anchor(pieces[k]), 5) << k;
  for (int k = 2; k <= 3; ++k) {
    const TextBox above = TextBoxOf(pieces[k - 1]);
    const TextBox box = TextBoxOf(pieces[k]);
    EXPECT_NEAR(box.upperLeft.x, above.lowerLeft.x, 1e-6) << k;
    // No offset was set, so the default gap of 10 applies. Y grows upwards, hence the minus.
    EXPECT_NEAR(box.upperLeft.y, above.lowerLeft.y - 10, 1e-6) << k;
  }
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 3);
}

TEST_F(TableSplitTest, AFooterIsRepeatedAtTheEndOfEveryPieceAndPiecesGoRightWithADirection) {
  const QelIDftTable_var table = NumberedTable(12);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(5);
  options.SetNumberOfFooterRowsToRepeat(1);
  options.SetNewTableOffset(1, 7);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 3);
  // The footer, row 12, takes one of the 5 places and leaves 4 for rows 1 to 11. The last piece
  // has just 9 to 11 left, so with its footer it holds 4 rows.
  EXPECT_EQ(Numbers(pieces[1]), (std::vector<int>{1, 2, 3, 4, 12}));
  EXPECT_EQ(Numbers(pieces[2]), (std::vector<int>{5, 6, 7, 8, 12}));
  EXPECT_EQ(Numbers(pieces[3]), Range(9, 12));
  for (int k = 2; k <= 3; ++k) {
    EXPECT_NEAR(TextBoxOf(pieces[k]).lowerLeft.x, TextBoxOf(pieces[k - 1]).lowerRight.x + 7, 1e-6)
        << k;
    EXPECT_NEAR(TextBoxOf(pieces[k]).upperLeft.y, TextBoxOf(pieces[k - 1]).upperLeft.y, 1e-6) << k;
  }
}

// Inverted, the header rows are the last ones: the table is cut from its end, and the piece before
// repeats the last row.
TEST_F(TableSplitTest, AnInvertedTableIsCutFromItsEndAndRepeatsItsLastRow) {
  const QelIDftTable_var table = NumberedTable(5);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(3);
  options.SetNumberOfHeaderRowsToRepeat(1);
  options.SetInvertedMode(true);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 2);
  EXPECT_EQ(Numbers(pieces[1]), Range(3, 5));
  EXPECT_EQ(Numbers(pieces[2]), (std::vector<int>{1, 2, 5}));
  // Here the given table keeps the upper rows and is listed last, while in an upright split it is
  // the first piece.
  EXPECT_EQ(pieces[2], QelBaseUnknown_var(table));
  EXPECT_NEAR(TextBoxOf(pieces[2]).lowerLeft.y, TextBoxOf(pieces[1]).upperLeft.y + 10, 1e-6);
}

TEST_F(TableSplitTest, RefusedChoicesLeaveTheTableAsItWas) {
  const QelIDftTable_var table = NumberedTable(4);
  ASSERT_EQ(table->SetAnchorPoint(9), kQelOk);
  const TextBox before = TextBoxOf(table);
  QelAnnSplitOptions options;
  QelListValQelBaseUnknown_var pieces;
  {
    EXPECT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelInvalidArg);
    options.ActivateMaxNumberOfRowsCriteria(3);
    options.SetNumberOfHeaderRowsToRepeat(2);
    options.SetNumberOfFooterRowsToRepeat(1);
    // Two header rows and one footer row use up the limit of 3, so no piece would have a place for
    // a row of its own.
    EXPECT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelInvalidArg);
    EXPECT_EQ(options.ActivateMaxHeightCriteria(0.0), kQelInvalidArg);
    EXPECT_EQ(options.ActivateMaxNumberOfRowsCriteria(0), kQelInvalidArg);
    EXPECT_EQ(options.SetNumberOfHeaderRowsToRepeat(-1), kQelInvalidArg);
    EXPECT_EQ(TakeFailedChecks(), 4);
    // Repeated rows past any count, by height and by rows.
    options.SetNumberOfHeaderRowsToRepeat(std::numeric_limits<int>::max());
    // The footer count of 1 set earlier still holds. Added to the largest int it no longer fits in
    // an int, so a sum that wrapped to a negative number would seem to be within the limit.
    options.ActivateMaxHeightCriteria(100.0);
    EXPECT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelInvalidArg);
    options.ActivateMaxNumberOfRowsCriteria(3);
    EXPECT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelInvalidArg);
    TakeFailedChecks();
  }
  EXPECT_TRUE(pieces.IsEmpty());
  EXPECT_EQ(Anchor(table), 9);
  EXPECT_THAT(TextBoxOf(table).upperLeft, IsAt(before.upperLeft.x, before.upperLeft.y));
  EXPECT_EQ(Rows(table), 4);
}

TEST_F(TableSplitTest, ATableThatFollowsAnElementFollowsItAgainAfterASplitRefusedOrDone) {
  const QelIDftTable_var table = NumberedTable(4);
  const QelIDrwAnnotationComponent_var component = table;
  ASSERT_EQ(component->SetAssociativePosition(AddSegment(view, {0, 0}, {20, 0}).Get()), kQelOk);
  QelIDrwAssociativePosition_var position;
  ASSERT_EQ(component->GetAssociativePosition(position), kQelOk);
  ASSERT_TRUE(position);
  position->SetCodes({.behavior = 2});
  QelListValQelBaseUnknown_var pieces;
  EXPECT_EQ(QelDftTableToolBox::Split(table.Get(), QelAnnSplitOptions(), pieces), kQelInvalidArg);
  TakeFailedChecks();
  // The code is read after a refused split and again after a finished one, so both ways out of
  // Split must leave the behaviour as it was.
  EXPECT_EQ(position->GetCodes().behavior, 2);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(2);
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  EXPECT_EQ(pieces.Size(), 2);
  EXPECT_EQ(position->GetCodes().behavior, 2);
}

TEST_F(TableSplitTest, TheSelectedRowStartsTheSecondPieceWhichIsNotListed) {
  const QelIDftTable_var table = NumberedTable(6);
  ASSERT_EQ(QelIDftTableEditor_var(table)->SelectRows(4, 4), kQelOk);
  EXPECT_TRUE(QelDftTableToolBox::IsSplitAllowed(table.Get()));
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), QelAnnSplitOptions(), pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 1);
  EXPECT_EQ(Numbers(pieces[1]), Range(1, 3));
  // The list names the given table alone, so the new one is looked up among the annotations of the
  // view.
  const auto all = view->GetDressUp()->ListAnnotations();
  ASSERT_EQ(all.Size(), 2);
  EXPECT_EQ(Numbers(QelBaseUnknown_var(all[2])), Range(4, 6));
  EXPECT_EQ(Anchor(QelBaseUnknown_var(all[2])), 1);
}

TEST_F(TableSplitTest, OnlyAWholeRowButTheFirstMaySplitATable) {
  const QelIDftTable_var table = NewTable(3, 2);
  const QelIDftTableEditor_var editor = table;
  // Row 1 is refused since no row would stay above the cut, cell (2, 1) since it covers one of two
  // columns, and rows 2 to 3 since they are more than one row.
  const struct {
    int row1, column1, row2, column2;
    bool allowed;
  } cases[] = {{2, 1, 2, 2, true}, {1, 1, 1, 2, false}, {2, 1, 2, 1, false}, {2, 1, 3, 2, false}};
  for (const auto& c : cases) {
    editor->SelectCells(c.row1, c.column1, c.row2, c.column2);
    EXPECT_EQ(QelDftTableToolBox::IsSplitAllowed(table.Get()), c.allowed) << c.row1 << c.row2;
  }
  EXPECT_FALSE(QelDftTableToolBox::IsSplitAllowed(NewTable(1, 2).Get()));
}

TEST_F(TableSplitTest, AHeightLimitKeepsTheRowsThatFitAndNeedsRoomForTheRepeatedOnes) {
  const QelIDftTable_var table = NumberedTable(7);
  table->SetRowHeight(25, 3, 1);
  QelAnnSplitOptions options;
  options.SetNumberOfHeaderRowsToRepeat(1);
  ASSERT_EQ(options.ActivateMaxHeightCriteria(40), kQelOk);
  double size = 0;
  ASSERT_EQ(QelDftTableToolBox::GetMinSizeForSplit(table.Get(), options, size), kQelOk);
  // The least height is the repeated row 1, 10 high, plus the highest other row, row 3 at 25.
  EXPECT_NEAR(size, 35, 1e-6);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 4);
  // Rows 1 and 2 take 20 of the 40, and row 3 would make it 45. Row 1 with row 3 takes 35, and row
  // 4 would again make 45. Row 1 with rows 4 to 6 takes exactly 40, which still fits, so row 7 is
  // left for a fourth piece.
  EXPECT_EQ(Numbers(pieces[1]), Range(1, 2));
  EXPECT_EQ(Numbers(pieces[2]), Range(3, 3, {1}));
  EXPECT_EQ(Numbers(pieces[3]), Range(4, 6, {1}));
  EXPECT_EQ(Numbers(pieces[4]), Range(7, 7, {1}));

  const QelIDftTable_var tall = NumberedTable(3);
  tall->SetRowHeight(50, 2, 1);
  QelListValQelBaseUnknown_var none;
  // The options still ask for 40, and row 2 alone is 50 high, so the whole split is refused rather
  // than the limit exceeded.
  EXPECT_EQ(QelDftTableToolBox::Split(tall.Get(), options, none), kQelInvalidArg);
}

// The table is cut in halves, so that each row moves a few times only.
TEST_F(TableSplitTest, FiveThousandRowsAreCutIntoTwoThousandFiveHundredPiecesOfTwo) {
  const QelIDftTable_var table = NewTable(5000, 1);
  const TextBox before = TextBoxOf(table);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(2);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 2500);
  for (const QelBaseUnknown_var& piece : pieces) ASSERT_EQ(Rows(QelIDftTable_var(piece)), 2);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 2500);
  // A step is the height of a piece plus the gap of 10. The last piece lies 2499 steps below the
  // first, so a small error in each placement would add up and show here.
  const double step = TextBoxOf(pieces[1]).upperLeft.y - TextBoxOf(pieces[1]).lowerLeft.y + 10;
  EXPECT_NEAR(TextBoxOf(pieces[2500]).upperLeft.y, before.upperLeft.y - 2499 * step, 1e-6);
  EXPECT_NEAR(TextBoxOf(pieces[2500]).upperLeft.x, before.upperLeft.x, 1e-6);
}

TEST(TableCellLimitTest, TheLimitIsTenThousandUnlessTheSwitchSetsAnotherInRange) {
  // std::getenv gives null for a variable that is not set, so the pointer is tested before a
  // string is built from it.
  const char* setting = std::getenv("Qel_Table_Max_Cells_Number");
  const int expected = setting && std::string(setting) == "50000" ? 50000 : 10000;
  EXPECT_EQ(QelDftTableToolBox::GetCellsMaxNumber(), expected);
  EXPECT_EQ(QelDftTableToolBox::GetCellsMaxNumberToLoop(), 100);
}

}  // namespace
