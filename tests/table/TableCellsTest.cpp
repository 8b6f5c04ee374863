/*
 * Exercises the public calls for a table's borders, sizes, alignments, margins, names and cell
 * contents, and checks what they leave in the stored attributes. Several tests write those
 * attributes directly through Access, to reach a state the calls themselves would not leave, and
 * then read it back through the table. Rows and columns are numbered from 1 as displayed, while a
 * cell's place and sides in storage depend on the display transform that Turn sets. Many refusals
 * are checked twice, by the returned code and by the count from TakeFailedChecks.
 */
#include <climits>
#include <cstring>

#include "QelDrwTextServices.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/visu/QelPixelImage.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

using TableCellsTest = PublicTableTest;

// Sides of a border mask. The four together make 15, which is what the cells of a new table read.
constexpr int kLeft = 1;
constexpr int kTop = 2;
constexpr int kRight = 4;
constexpr int kBottom = 8;

/// The double whose bytes hold two floats, the first in the lower four.
double Pack(float first, float second) {
  // The bytes are copied because a conversion would change them. Two four-byte floats fill the
  // eight bytes of the double exactly, so nothing of the initial 0 remains.
  double packed = 0;
  std::memcpy(&packed, &first, sizeof first);
  std::memcpy(reinterpret_cast<char*>(&packed) + sizeof first, &second, sizeof second);
  return packed;
}

/// Reaches display transform `transform` from 0 with `Invert`.
void Turn(const QelIDftTable_var& table, int transform) {
  // Mode 3 has to come first: applied at transform 2 it also moves the bit already set and gives
  // 5, not 3. In this order 7 is reached as 0, 1, 3, 7.
  if (transform & 1) {
    ASSERT_EQ(table->Invert(3), kQelOk);
  }
  if (transform & 2) {
    ASSERT_EQ(table->Invert(2), kQelOk);
  }
  if (transform & 4) {
    ASSERT_EQ(table->Invert(1), kQelOk);
  }
  // A failed ASSERT returns from this helper only, so the calling test would still run on with the
  // wrong transform.
  ASSERT_EQ(QelIDrwTableModel_var(table)->GetInvertAtt(), transform);
}

int BorderOf(const QelIDftTable_var& table, int row, int column) {
  // No border mask is -1, so a call that returns kQelOk without writing its result still fails the
  // caller's comparison.
  int borders = -1;
  EXPECT_EQ(table->GetCellBorder(row, column, &borders), kQelOk);
  return borders;
}

TEST_F(TableCellsTest, ABorderIsSharedWithTheNeighbourAcrossEachSide) {
  const QelIDftTable_var table = NewTable(3, 3);
  // The sides sit in bits 8 to 11 of a cell's word. 0x10000 has none of them set, so the nine
  // cells start without borders.
  Access(table)->SetIntegers(Keys::GetKeyDrwTableCellAttributeList(),
                             QelRawCollint(std::vector<int>(9, 0x10000)));
  ASSERT_EQ(table->SetCellBorder(2, 2, 15), kQelOk);
  // Row by row: the cell above gains its bottom, the one on the left its right, the one on the
  // right its left and the one below its top. The corner cells share no side with the middle and
  // stay 0.
  EXPECT_THAT(Borders(table), ElementsAre(0, kBottom, 0, kRight, 15, kLeft, 0, kTop, 0));
  EXPECT_EQ(table->SetCellBorder(2, 2, 64), kQelNotImplemented);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(TableCellsTest, InEveryTransformABorderReadsBackAndItsNeighbourFollows) {
  for (int transform = 0; transform < 8; ++transform) {
    SCOPED_TRACE(transform);
    const QelIDftTable_var table = NewTable(3, 4);
    Turn(table, transform);
    // Left and bottom are dropped. The cell on the left therefore loses its right side (15 - 4 =
    // 11) and the cell below loses its top (15 - 2 = 13), while the cells above and on the right
    // keep 15. The extra 16 is accepted and must read back, but is not passed on to the
    // neighbours.
    ASSERT_EQ(table->SetCellBorder(2, 2, kTop | kRight | 16), kQelOk);
    EXPECT_EQ(BorderOf(table, 2, 2), kTop | kRight | 16);
    EXPECT_EQ(BorderOf(table, 2, 1), kLeft | kTop | kBottom);
    EXPECT_EQ(BorderOf(table, 3, 2), kLeft | kRight | kBottom);
    EXPECT_EQ(BorderOf(table, 1, 2), 15);
    EXPECT_EQ(BorderOf(table, 2, 3), 15);
    // The list is counted from 0 and runs row by row as displayed, so cell (2, 2) stands one full
    // row plus one further: at 5 with four columns, at 4 when the table is turned to three.
    EXPECT_EQ(Borders(table)[static_cast<std::size_t>(Columns(table) + 1)], kTop | kRight | 16);
  }
}

TEST_F(TableCellsTest, InEveryTransformANeighbourThatDisagreedTakesTheCellsNewSide) {
  for (int transform = 0; transform < 8; ++transform) {
    SCOPED_TRACE(transform);
    const QelIDftTable_var table = NewTable(2, 3);
    Turn(table, transform);
    // The first cell draws no right side; the second still draws its left one.
    int position = 0;
    // GetCellIndex translates the displayed cell into its place in the stored list, which differs
    // between transforms.
    char which = 'g';
    ASSERT_EQ(QelIDrwTableModel_var(table)->GetCellIndex(1, 1, position, which), kQelOk);
    // The sides are stored as they lie before the transform, so the displayed mask is turned back
    // first. A stored mask of 11 gives the word 0x10B00.
    const int stored = QelDrwTableTurnSides(kLeft | kTop | kBottom, transform, false);
    // Writing the word directly leaves the neighbour untouched. SetCellBorder would have updated
    // both cells, and they could not disagree.
    Access(table)->SetInteger(Keys::GetKeyDrwTableCellAttributeList(), 0x10000 | stored << 8,
                              position);
    ASSERT_EQ(BorderOf(table, 1, 1), kLeft | kTop | kBottom);
    // Without its left side the second cell agrees with the first, whose mask stays 11. Setting 15
    // below brings the shared side back, and the first cell goes from 11 to 15.
    ASSERT_EQ(table->SetCellBorder(1, 2, kTop | kRight | kBottom), kQelOk);
    EXPECT_EQ(BorderOf(table, 1, 1), kLeft | kTop | kBottom);
    ASSERT_EQ(table->SetCellBorder(1, 2, 15), kQelOk);
    EXPECT_EQ(BorderOf(table, 1, 1), 15);
  }
}

TEST_F(TableCellsTest, InEveryTransformSizesReadBackAsSet) {
  for (int transform = 0; transform < 8; ++transform) {
    SCOPED_TRACE(transform);
    const QelIDftTable_var table = NewTable(2, 3);
    Turn(table, transform);
    const int rows = Rows(table);
    // Each row and column gets a size of its own, so a transform that mixed up two rows, or rows
    // with columns, would show. The values are whole numbers that a float holds exactly, hence the
    // comparisons without tolerance.
    for (int r = 1; r <= rows; ++r) ASSERT_EQ(table->SetRowHeight(5.0F * r, r, 1), kQelOk);
    for (int c = 1; c <= Columns(table); ++c) {
      ASSERT_EQ(table->SetColumnWidth(20.0F + c, c, 1), kQelOk);
    }
    for (int r = 1; r <= rows; ++r) {
      float height = 0;
      table->GetRowHeight(r, &height);
      EXPECT_EQ(height, 5.0F * r);
    }
    QelRawColldouble heights;
    QelRawColldouble widths;
    table->GetSizes(heights, widths);
    for (int c = 1; c <= Columns(table); ++c) EXPECT_EQ(widths[c], 20.0 + c);
  }
}

TEST_F(TableCellsTest, TheDisplayTransformTurnsByItsThreeModes) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDrwTableModel_var model = table;
  table->Invert(2);
  EXPECT_EQ(model->GetInvertAtt(), 2);
  // Mode 3 exchanges rows and columns and also changes which mirror bit is set, so 2 becomes 5
  // rather than 3. The 2 by 3 table then shows three rows.
  table->Invert(3);
  EXPECT_EQ(model->GetInvertAtt(), 5);
  EXPECT_EQ(Rows(table), 3);
  // The modes are undone in reverse order: 5 goes back to 2, and 2 to 0.
  table->Invert(3);
  table->Invert(2);
  EXPECT_EQ(model->GetInvertAtt(), 0);
  EXPECT_EQ(table->Invert(4), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(TableCellsTest, CellsComeInDisplayedOrder) {
  const QelIDftTable_var table = NamedTable(2, 3);
  table->Invert(3);
  QelListValQelBaseUnknown_var cells;
  ASSERT_EQ(table->GetCells(cells), kQelOk);
  ASSERT_EQ(cells.Size(), 6);
  QelUnicodeString first;
  // The texts were named by row and column before the turn. The second cell displayed is row 1,
  // column 2, which held "2.1" as row 2, column 1.
  QelIDrwText_var(cells[2])->GetString(first, 0, 0);
  EXPECT_EQ(first, u"2.1");
  EXPECT_EQ(Text(table, 3, 1), u"1.3");
}

TEST_F(TableCellsTest, AnAlignmentIsStoredAndJustifiesTheText) {
  const QelIDftTable_var table = NewTable(2, 2);
  // Alignments run from 1 to 9, so 0 and 10 are the nearest values outside on either side.
  EXPECT_EQ(table->SetCellAlignment(1, 1, 0), kQelInvalidArg);
  EXPECT_EQ(table->SetCellAlignment(1, 1, 10), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  ASSERT_EQ(table->SetCellAlignment(1, 2, 8), kQelOk);
  int alignment = 0;
  table->GetCellAlignment(1, 2, &alignment);
  EXPECT_EQ(alignment, 8);
  QelDrwJustification justification{};
  QelIDrwTextProperties_var(Cell(table, 1, 2))->GetJustification(justification);
  EXPECT_EQ(justification, QelDrwJustification::Right);
  QelRawCollint alignments;
  table->GetCellAlignments(alignments);
  // The list runs row by row, which puts cell (1, 2) second. The untouched cells keep 1.
  EXPECT_THAT(alignments.Items(), ElementsAre(1, 8, 1, 1));
}

TEST_F(TableCellsTest, WithoutCellWordsABorderIsNeitherWrittenNorRead) {
  const QelIDftTable_var table = NewTable(2, 2);
  Access(table)->Unset(Keys::GetKeyDrwTableCellAttributeList());
  EXPECT_EQ(table->SetCellBorder(1, 1, 3), kQelOk);
  EXPECT_TRUE(Words(table).empty());
  // 99 is no mask of sides. Finding it unchanged shows that the call succeeds without writing its
  // result, so a caller has to initialise the variable.
  int borders = 99;
  EXPECT_EQ(table->GetCellBorder(1, 1, &borders), kQelOk);
  EXPECT_EQ(borders, 99);
}

TEST_F(TableCellsTest, ARunOfRowsThatLeavesTheTableIsRefused) {
  const QelIDftTable_var table = NewTable(3, 2);
  table->Invert(2);
  // The arguments are height, first row and number of rows. Two rows from row 3 would need a
  // fourth row.
  EXPECT_EQ(table->SetRowHeight(4, 3, 2), kQelFail);
  // A count of 0 still sets the first row itself, here the middle one, which keeps its place when
  // the rows are mirrored.
  ASSERT_EQ(table->SetRowHeight(4, 2, 0), kQelOk);
  QelRawColldouble heights;
  QelRawColldouble widths;
  table->GetSizes(heights, widths);
  EXPECT_THAT(heights.Items(), ElementsAre(10, 4, 10));
}

TEST_F(TableCellsTest, AColumnIsAtLeastTwiceTheRowMarginOrFitsItsTexts) {
  const QelIDftTable_var table = NamedTable(2, 2);
  const float rowMargin = 1;
  const float columnMargin = 0.5;
  ASSERT_EQ(table->SetMargins(rowMargin, columnMargin), kQelOk);
  // The row margin lies to the left and right of a text, so a column needs 2 * 1 = 2. The
  // requested 1 is raised to that without an error.
  ASSERT_EQ(table->SetColumnWidth(1.0F, 1, 1), kQelOk);
  float width = 0;
  table->GetColumnWidth(1, &width);
  EXPECT_EQ(width, 2.0F);
  // A width of 0 asks for a fit: the widest text of the column plus the two row margins. A
  // negative width is refused instead.
  ASSERT_EQ(table->SetColumnWidth(0.0F, 2, 1), kQelOk);
  table->GetColumnWidth(2, &width);
  float widest = 0;
  QelIDrwTableModel_var(table)->GetColumnTextMaxWidth(2, 2, 2, widest, true);
  EXPECT_GT(widest, 0);
  EXPECT_EQ(width, 2 + widest);
  EXPECT_EQ(table->SetColumnWidth(-1.0F, 1, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(TableCellsTest, MarginsAreReadFromTheOlderListAndUpgradedWhenSet) {
  const QelIDftTable_var table = NewTable(1, 1);
  float row = -1;
  float column = -1;
  table->GetMargins(&row, &column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  // A table of an earlier release has only the packed list, not the margins that its style sets.
  Access(table)->Unset(Keys::GetKeyDrwTableRowMargin());
  Access(table)->Unset(Keys::GetKeyDrwTableColMargin());
  // The row margin is the first of the pair and the column margin the second.
  Access(table)->SetDoubles(Keys::GetKeyDrwTableCellMargin(), {Pack(1.5F, 0.25F)});
  table->GetMargins(&row, &column);
  EXPECT_EQ(row, 1.5F);
  EXPECT_EQ(column, 0.25F);
  const float negative = -1;
  // The refused call must leave the packed list in place, since it is still the only source of the
  // margins.
  EXPECT_EQ(table->SetMargins(negative, negative), kQelFail);
  EXPECT_TRUE(Access(table)->HasValue(Keys::GetKeyDrwTableCellMargin()));
  const float two = 2;
  // The variable row still holds the 1.5 read above and serves here as the new column margin.
  ASSERT_EQ(table->SetMargins(two, row), kQelOk);
  EXPECT_FALSE(Access(table)->HasValue(Keys::GetKeyDrwTableCellMargin()));
  table->GetMargins(&row, &column);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(column, 1.5F);
}

TEST_F(TableCellsTest, TheOlderSizeListIsReadUntilARowHeightMovesIt) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelISpecAttrAccess_var access = Access(table);
  access->Unset(Keys::GetKeyDrwTableRowSize());
  // Each entry pairs a column width with a row height. The list is as long as the larger
  // dimension, so the third height of this two-row table is only a 0 for padding.
  access->Unset(Keys::GetKeyDrwTableColSize());
  access->SetDoubles(Keys::GetKeyDrwTableSizeColRowList(),
                     {Pack(31, 11), Pack(32, 12), Pack(33, 0)});
  float size = 0;
  table->GetRowHeight(2, &size);
  EXPECT_EQ(size, 12);
  table->GetColumnWidth(3, &size);
  EXPECT_EQ(size, 33);
  // Setting one height moves the whole list into the two separate ones: the new 7 replaces 11, 12
  // is carried over, and the padding 0 comes along as a third height.
  ASSERT_EQ(table->SetRowHeight(7, 1, 1), kQelOk);
  EXPECT_FALSE(access->HasValue(Keys::GetKeyDrwTableSizeColRowList()));
  EXPECT_THAT(access->GetDoubles(Keys::GetKeyDrwTableRowSize()).Items(), ElementsAre(7, 12, 0));
  EXPECT_THAT(access->GetDoubles(Keys::GetKeyDrwTableColSize()).Items(), ElementsAre(31, 32, 33));
}

TEST_F(TableCellsTest, TheAnchorPointIsOneUnlessNineOrLess) {
  const QelIDftTable_var table = NewTable(1, 1);
  int anchor = 0;
  table->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 1);
  EXPECT_EQ(table->SetAnchorPoint(0), kQelFail);
  ASSERT_EQ(table->SetAnchorPoint(9), kQelOk);
  table->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 9);
}

TEST_F(TableCellsTest, ListsOfAnotherSizeThanTheTableAreACorruptedModel) {
  const QelIDftTable_var table = NewTable(2, 2);
  // One word for four cells. The call must refuse rather than return borders for a part of the
  // table.
  Access(table)->SetIntegers(Keys::GetKeyDrwTableCellAttributeList(), {0x10F00});
  QelRawCollint borders;
  EXPECT_EQ(table->GetCellBorders(borders), kQelFail);
  EXPECT_EQ(TakeFailedChecks("Corrupted model"), 1);
}

TEST_F(TableCellsTest, ACellIsNamedThroughItsText) {
  const QelIDftTable_var table = NewTable(2, 2);
  ASSERT_EQ(table->SetCellName(2, 1, u"Total"), kQelOk);
  QelUnicodeString name;
  ASSERT_EQ(table->GetCellName(2, 1, &name), kQelOk);
  EXPECT_EQ(name, u"Total");
  // A cell outside the table is refused as an argument, before its text is looked for.
  EXPECT_EQ(table->GetCellName(3, 1, &name), kQelInvalidArg);
  EXPECT_EQ(table->SetCellName(1, 0, u"Total"), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  // A cell inside it whose text is gone has no alias to give.
  Access(table)->SetSpecObject(Keys::GetKeyDrwTableCellList(), nullptr, 3);
  EXPECT_EQ(table->GetCellName(2, 1, &name), kQelFail);
  EXPECT_EQ(table->SetCellName(2, 1, u"Sum"), kQelFail);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 2);
}

TEST_F(TableCellsTest, ACellShowsAContentInThePlaceOfItsText) {
  const QelIDftTable_var table = NamedTable(2, 2);
  const QelMathPoint2D diagonal[] = {{0, 0}, {10, 5}};
  const auto image = QelAnnImageStreamFactory::CreateVectorImage(document.Container(), diagonal);
  EXPECT_EQ(table->SetCellFrameContent(1, 2, nullptr), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  ASSERT_EQ(table->SetCellFrameContent(1, 2, image.Get()), kQelOk);
  // The content displaces the string of this cell only; its neighbour keeps "1.1".
  EXPECT_EQ(Text(table, 1, 2), u"");
  EXPECT_EQ(QelIAnnFrameContentManager_var(Cell(table, 1, 2))->HasFrameContent(),
            QelIAnnFrameContentManager::Presence::Stored);
  EXPECT_EQ(Text(table, 1, 1), u"1.1");
}

TEST_F(TableCellsTest, ClearingEmptiesTheTextsOfTheBlock) {
  const QelIDftTable_var table = NamedTable(2, 2);
  // The arguments are first row, first column, number of rows and number of columns, so this
  // clears (1, 2) and (2, 2).
  ASSERT_EQ(table->ClearCells(1, 2, 2, 1), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"", u"2.1", u""));
  EXPECT_EQ(table->ClearCells(2, 2, 2, 1), kQelInvalidArg);
  // Adding this count to the column would overflow an int, so the range check cannot rest on that
  // sum.
  EXPECT_EQ(table->ClearCells(2, 1, 1, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(table->ClearCells(2, 1, -1, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 3);
  // The refused calls must not have cleared a part of their block first.
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"", u"2.1", u""));
}

}  // namespace
