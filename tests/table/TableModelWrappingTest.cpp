/*
 * Checks the width at which the cells of a table wrap their texts. The tests set the version,
 * margins and column widths, let the model wrap, then read mode and width back from single cells.
 * From version 2 on, the width is that of the column or merged block less the margin on both
 * sides; a column stored without width goes by its widest text. The version has to be set before
 * wrapping, because it selects the rule.
 */
#include "tests/table/TableModelFixture.h"

namespace {

class TableModelWrappingTest : public TableModelFixture {
 protected:
  // Gives -1 for a text that is not wrapped at a fixed width, so such a cell cannot pass for one
  // with the expected width. The cell must hold a text.
  static double WrappingWidth(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    QelDrwWrappingMode mode = QelDrwWrappingMode::None;
    text->GetWrappingMode(mode);
    double width = -1;
    text->GetWrappingWidth(width);
    return mode == QelDrwWrappingMode::Fixed ? width : -1;
  }
  static double TextWidth(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    QelMathPoint2D corners[4];
    text->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
    // The distance between the first two corners of the text box is taken as the width, which does
    // not rely on the text being level.
    return corners[0].DistanceTo(corners[1]);
  }
  // Takes the check that an unexpected version raises, so that it does not count against the test.
  static void SetVersion(const QelIDftTable_var& table, int version) {
    Model(table)->SetVersion(version);
    TakeFailedChecks("Invalid version number");
  }
};

TEST_F(TableModelWrappingTest, AColumnWithoutWidthWrapsAtItsWidestTextWithinTheMargins) {
  const auto table = MakeTable(2, 2);
  // Position 3 of the stored list is cell (2, 1) of the 2 by 2 table.
  QelIDrwText_var(
      QelBaseUnknown_var(Attributes(table)->GetSpecObject(Keys::GetKeyDrwTableCellList(), 3)))
      ->SetString(u"A much longer text", 0, 1);
  SetVersion(table, 2);
  const float margin = 1;
  table->SetMargins(margin, 0.5f);
  QelRawColldouble widths = Attributes(table)->GetDoubles(Keys::GetKeyDrwTableColSize());
  // The list counts from 1: column 1 loses its width, while column 2 gets 40 and so wraps at 40 -
  // 2 = 38.
  widths[1] = 0;
  widths[2] = 40;
  Attributes(table)->SetDoubles(Keys::GetKeyDrwTableColSize(), widths);
  // Measured before wrapping, since a wrapped text may have another box.
  const double widest = TextWidth(table, 2, 1);
  ASSERT_EQ(Model(table)->ApplyWrapping(), kQelOk);
  EXPECT_NEAR(WrappingWidth(table, 1, 1), widest, 1e-4);
  EXPECT_NEAR(WrappingWidth(table, 2, 1), widest, 1e-4);
  EXPECT_NEAR(WrappingWidth(table, 1, 2), 40 - 2 * margin, 1e-4);
  int activation = 0;
  Model(table)->GetWrappingActivation(activation);
  EXPECT_EQ(activation, 2);
  float found = 0;
  ASSERT_EQ(Model(table)->GetColumnTextMaxWidth(2, 2, 1, found, true), kQelOk);
  EXPECT_NEAR(found, widest, 1e-4);
}

TEST_F(TableModelWrappingTest, AMergedCellWrapsAtTheWidthOfItsBlockOnItsContentCell) {
  const auto table = MakeTable(2, 3);
  SetVersion(table, 2);
  table->SetMargins(1, 0.5f);
  table->SetColumnWidth(30, 1, 3);
  // The block takes columns 2 and 3 of row 1: 30 + 30 - 2 = 58. The margins come off once for the
  // block, not once per column, and cells outside it keep 30 - 2 = 28.
  ASSERT_EQ(table->MergeCells(1, 2, 1, 2), kQelOk);
  ASSERT_EQ(Model(table)->ApplyWrapping(), kQelOk);
  EXPECT_NEAR(WrappingWidth(table, 1, 2), 58, 1e-4);
  EXPECT_NEAR(WrappingWidth(table, 2, 2), 28, 1e-4);
  EXPECT_NEAR(WrappingWidth(table, 1, 1), 28, 1e-4);
}

TEST_F(TableModelWrappingTest, EachRowOfABlockDownAColumnIsWrappedOnce) {
  const auto table = MakeTable(3, 2);
  SetVersion(table, 2);
  table->SetMargins(1, 0.5f);
  table->SetColumnWidth(30, 1, 2);
  ASSERT_EQ(table->MergeCells(1, 1, 3, 1), kQelOk);
  ASSERT_EQ(Model(table)->ApplyWrapping(), kQelOk);
  // Wrapping the column again with width 30 and margin 1 must still give 28; taking the margins
  // off for a second time would give 26.
  ASSERT_EQ(Model(table)->ApplyColumnWrapping(3, 0, 2, 1, 30, 1, true), kQelOk);
  EXPECT_NEAR(WrappingWidth(table, 1, 1), 28, 1e-4);
}

TEST_F(TableModelWrappingTest, EarlyTablesWrapAtTheWholeColumnWidth) {
  // Versions 0 and 1 ignore the margin of 1 and wrap at the full 30; version 2 takes it off on
  // both sides, 30 - 2 = 28.
  const struct {
    int version;
    double wrapped;
  } cases[] = {{0, 30}, {1, 30}, {2, 28}};
  for (const auto& [version, wrapped] : cases) {
    const auto table = MakeTable(1, 1);
    SetVersion(table, version);
    ASSERT_EQ(Model(table)->ApplyColumnWrapping(1, 0, 1, 1, 30, 1, false), kQelOk);
    EXPECT_NEAR(WrappingWidth(table, 1, 1), wrapped, 1e-4) << version;
  }
  const auto table = MakeTable(1, 1);
  // Columns count from 1, so column 0 is refused.
  EXPECT_EQ(Model(table)->ApplyColumnWrapping(1, 0, 1, 0, 30, 1, false), kQelInvalidArg);
}

// Columns 1 and 2 have no width and their texts are unwrapped, so each is as wide as its own
// text; the long text of (2, 2) is the widest of column 2 until the merge empties it. The rows of
// the block then wrap at the widest texts that the merge leaves.
TEST_F(TableModelWrappingTest, ABlockOverColumnsWithoutWidthWrapsAtTheTextsThatTheMergeLeaves) {
  const auto table = MakeTable(3, 3);
  SetVersion(table, 2);
  const float margin = 1;
  table->SetMargins(margin, 0.5f);
  // Position 5 of the 3 by 3 table is cell (2, 2): 3 + 2.
  QelIDrwText_var(
      QelBaseUnknown_var(Attributes(table)->GetSpecObject(Keys::GetKeyDrwTableCellList(), 5)))
      ->SetString(u"A much longer text", 0, 1);
  QelRawColldouble widths = Attributes(table)->GetDoubles(Keys::GetKeyDrwTableColSize());
  widths[1] = 0;
  widths[2] = 0;
  widths[3] = 40;
  Attributes(table)->SetDoubles(Keys::GetKeyDrwTableColSize(), widths);
  ASSERT_EQ(Model(table)->ApplyWrapping(), kQelOk);
  for (const int column : {1, 2}) {
    ASSERT_EQ(Model(table)->ApplyColumnWrapping(3, 0, 3, column, 0, margin, false), kQelOk);
  }
  // Measured before the merge: the texts of columns 1 and 2 that the block leaves in place, namely
  // its content cell and the two cells in row 3 below it.
  const double kept[] = {TextWidth(table, 1, 1), TextWidth(table, 3, 1), TextWidth(table, 3, 2)};
  // Without this the test would prove nothing: the long text has to be the one that would set the
  // width of column 2 if it were still counted.
  ASSERT_GT(TextWidth(table, 2, 2), kept[2]);

  ASSERT_EQ(table->MergeCells(1, 1, 2, 2), kQelOk);
  const double emptied = TextWidth(table, 1, 2);
  // A column without width is as wide as its widest text plus both margins, and the block spans
  // two of them. Wrapping then takes off only one pair: texts of 10 and 6 with margin 1 make 12 +
  // 8 = 20 and wrap at 18.
  const double span =
      2 * margin + std::max({kept[0], kept[1], emptied}) + 2 * margin + std::max(kept[2], emptied);
  EXPECT_NEAR(WrappingWidth(table, 1, 1), span - 2 * margin, 1e-4);
  EXPECT_NEAR(WrappingWidth(table, 2, 1), span - 2 * margin, 1e-4);
}

}  // namespace
