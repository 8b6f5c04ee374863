/*
 * Applies drafting styles to tables and reads fonts, anchors, margins, factors and leader deltas
 * back from the cells, the table's interfaces or its stored attributes. A style is filled by key,
 * given to the table through ApplyStyle, and in some tests written from the table with
 * UpdateStyle. Several tests apply a run of styles to one table, so a later expectation also
 * depends on what the earlier styles left behind. Leader anchors are numbered from 1, four for
 * each row and each column, while the standard behaviour counts just the first four.
 */
#include <functional>

#include "QelDrwTextWriteBatch.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using Property = QelDrwTextProperty;

constexpr char16_t kFontA[] = u"FontA";
constexpr char16_t kFontB[] = u"FontB";

class TableStyleTest : public PublicTableTest {
 protected:
  static QelUnicodeString Font(const QelIDftTable_var& table, int row, int column) {
    QelUnicodeString font;
    int uniform = 0;
    Cell(table, row, column)->GetTextProperty(Property::Font, 0, 0, font, uniform);
    return font;
  }
  // One code stands for both directions. The styles below show some of them: 1 is top left, 6 is
  // bottom centre, and 8 is right at mid height. The 0 stays if the call writes nothing.
  static int Anchor(const QelIDftTable_var& table, int row, int column) {
    int anchor = 0;
    table->GetCellAlignment(row, column, &anchor);
    return anchor;
  }
  static QelResult Apply(const QelIDftTable_var& table, QelIDftStyle& style) {
    return QelIDftElementWithStyle_var(table.Get())
        ->ApplyStyle(&style, DftApplyMode::Overwrite, DftApplyContext::Modification);
  }

  /// Font A, top left for the whole table, and a band of top rows in font B, centred at the
  /// bottom.
  QelIDftStyle_var BandedStyle(double bandSize) const {
    // Each call makes a new style, so a test can try two band sizes without the keys of the first
    // showing in the second.
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    style->SetString("CellStyles.WholeTable.Font.Name", kFontA);
    style->SetString("CellStyles.WholeTable.HorizontalAlignment", u"Left");
    style->SetString("CellStyles.WholeTable.VerticalAlignment", u"Top");
    style->SetReal("CellStyles.TopRows.BandSize", bandSize);
    style->SetString("CellStyles.TopRows.Font.Name", kFontB);
    style->SetString("CellStyles.TopRows.HorizontalAlignment", u"Center");
    style->SetString("CellStyles.TopRows.VerticalAlignment", u"Bottom");
    return style;
  }
};

TEST_F(TableStyleTest, ABandOfTopRowsTakesItsOwnFontAndAnchorAndTheSelectionStays) {
  const QelIDftTable_var table = NamedTable(4, 3);
  const QelIDftTableEditor_var editor = table.Get();
  // Rows 2 to 3 are selected first, so that a style that moved the selection to reach the cells
  // and did not put it back would be noticed.
  editor->SelectRows(2, 3);
  int before[4] = {};
  editor->GetSelection(&before[0], &before[1], &before[2], &before[3]);
  ASSERT_EQ(Apply(table, *BandedStyle(1)), kQelOk);
  for (int row = 1; row <= 4; ++row) {
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(Font(table, row, column), QelUnicodeString(row == 1 ? kFontB : kFontA));
      EXPECT_EQ(Anchor(table, row, column), row == 1 ? 6 : 1);
    }
  }
  int after[4] = {};
  editor->GetSelection(&after[0], &after[1], &after[2], &after[3]);
  EXPECT_EQ(std::vector(after, after + 4), std::vector(before, before + 4));

  // A band that rounds to no row styles none.
  ASSERT_EQ(Apply(table, *BandedStyle(0.3)), kQelOk);
  // Row 1 still has font B and anchor 6 from the style before. With 0.3 rounded to 0 rows it must
  // go back to font A and anchor 1, so the part for the whole table has to overwrite what an
  // earlier band set.
  for (int column = 1; column <= 3; ++column) {
    EXPECT_EQ(Font(table, 1, column), QelUnicodeString(kFontA));
    EXPECT_EQ(Anchor(table, 1, column), 1);
  }
}

/// The edits of a style's band, kept in the cells and stored once at the end, leave each cell as
/// the same edits stored one by one; meanwhile the cells read what they were given.
TEST_F(TableStyleTest, EditsKeptForOneWriteStoreWhatTheyWouldOneByOne) {
  // Both tables get the same edits, and these pile up in a cell: cell (1, 1) takes font B, then
  // font A for 1, 1, then a size. A batch that kept the last edit alone would lose the fonts, and
  // the order of the two fonts matters too.
  const auto edit = [](const QelIDftTable_var& table) {
    Cell(table, 1, 2)->SetString(QelUnicodeString("ab"), 0, 1);
    Cell(table, 1, 2)->SetTextProperty(Property::Bold, 1, 1, 1);
    for (int column = 1; column <= 2; ++column) {
      Cell(table, 1, column)->SetTextProperty(Property::Font, 0, 0, QelUnicodeString(kFontB));
    }
    Cell(table, 1, 1)->SetTextProperty(Property::Font, 1, 1, QelUnicodeString(kFontA));
    for (int column = 1; column <= 2; ++column) {
      Cell(table, 1, column)->SetTextProperty(Property::Size, 0, 0, 5.0);
    }
  };
  // The stored string is compared rather than single properties, so a difference in what is
  // written shows even where no getter is asked for it.
  const auto encoded = [](const QelIDftTable_var& table, int column) {
    QelUnicodeString stored;
    QelIDrwPrivateText_var(Cell(table, 1, column).Get())->GetEncodedString(stored);
    return stored;
  };
  const QelIDftTable_var alone = NamedTable(1, 2);
  edit(alone);
  const QelIDftTable_var kept = NamedTable(1, 2);
  {
    // The batch lasts as long as this object, so it needs a name: an unnamed one would be gone
    // before the edits. The reads inside the braces must already see the kept values, font B and
    // size 5, while the stored strings are compared after the closing brace, once the batch has
    // ended.
    const QelDrwTextWriteBatch batch;
    edit(kept);
    EXPECT_EQ(Font(kept, 1, 2), QelUnicodeString(kFontB));
    double size = 0.0;
    int uniform = 0;
    Cell(kept, 1, 1)->GetTextProperty(Property::Size, 0, 0, size, uniform);
    EXPECT_EQ(size, 5.0);
  }
  for (int column = 1; column <= 2; ++column) {
    EXPECT_EQ(encoded(kept, column), encoded(alone, column)) << column;
  }
}

TEST_F(TableStyleTest, BandSizesAreRoundedAndHeldWithinTheTable) {
  const QelIDftTable_var table = NamedTable(2, 3);
  // Sizes are rounded, 2.5 to 3 and 1.4 to 1, and held between 0 and the 3 columns, so 5 gives all
  // three and -3 none. 1e300 fits in no int, and converting it to one is undefined in C++, so it
  // must be limited while still a double. A right band counts from the far side: size 1 is column
  // 3.
  const struct {
    const char* band;
    double size;
    std::vector<int> styled;
  } cases[] = {{"CellStyles.LeftColumns", 2.5, {1, 2, 3}},    {"CellStyles.LeftColumns", 1.4, {1}},
               {"CellStyles.RightColumns", 5, {1, 2, 3}},     {"CellStyles.RightColumns", 1, {3}},
               {"CellStyles.RightColumns", 1e300, {1, 2, 3}}, {"CellStyles.LeftColumns", -3, {}}};
  for (const auto& each : cases) {
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    style->SetString({each.band, "HorizontalAlignment"}, u"Right");
    style->SetReal({each.band, "BandSize"}, each.size);
    ASSERT_EQ(Apply(table, *style), kQelOk);
    std::vector<int> styled;
    for (int column = 1; column <= 3; ++column) {
      // The cases share one table. The first leaves all three columns at 7, the code for this
      // style's right alignment, and the second expects it in column 1 alone, so applying a style
      // must also reset the columns outside its band.
      if (Anchor(table, 2, column) == 7) styled.push_back(column);
    }
    EXPECT_EQ(styled, each.styled) << each.band << " " << each.size;
  }
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
}

TEST_F(TableStyleTest, ATopLevelMarginAndFactorsOutOfRangeTakeTheirDefaults) {
  const QelIDftTable_var table = NamedTable(2, 2);
  const QelIDftStyle_var style = BandedStyle(1);
  style->SetReal("CellStyles.WholeTable.HorizontalMargin", 2);
  style->SetReal("CellStyles.WholeTable.SuperscriptSize", 150);
  style->SetReal("CellStyles.WholeTable.SubscriptSize", 50);
  style->SetReal("VerticalMargin", 1.5);
  style->SetString("Mirroring", u"Flip");
  QelIDrwTextProperties_var(table.Get())->SetAutoFlip(1);
  ASSERT_EQ(Apply(table, *style), kQelOk);
  float horizontal = -1;
  float vertical = -1;
  table->GetMargins(&horizontal, &vertical);
  // The horizontal margin stands under CellStyles.WholeTable and is not taken, which gives 0; the
  // vertical one stands at the top level and is.
  EXPECT_EQ(std::pair(horizontal, vertical), std::pair(0.0F, 1.5F));
  double factor = 0;
  Cell(table, 2, 2)->GetTextDoubleParameter(QelDrwTextParameter::SuperscriptSize, factor);
  // The style gives sizes in percent and the cell holds factors, so 50 becomes 0.5. The 150 is out
  // of range and gives the default 0.604, not 1.5.
  EXPECT_DOUBLE_EQ(factor, 0.604);
  Cell(table, 2, 2)->GetTextDoubleParameter(QelDrwTextParameter::SubscriptSize, factor);
  EXPECT_DOUBLE_EQ(factor, 0.5);
  double spacing = -1;
  QelIDrwTextProperties_var(table.Get())->GetLineSpacing(spacing);
  EXPECT_EQ(spacing, 0.0);
  QelBoolean flip = 0;
  QelIDrwTextProperties_var(table.Get())->GetAutoFlip(flip);
  EXPECT_EQ(flip, 1);
}

// The table's values go into a new style with UpdateStyle and come back with ApplyStyle, and each
// must read the same afterwards. The test builds its own document, whose style keeps the cell
// values under Cells, where the styles of the fixture's tests use CellStyles.
TEST(TableEarlyStyleTest, AStyleWrittenFromATableGivesItBackItsCellsAsTheyWere) {
  DraftingDocument document(QelMake<QelDftStandard>(DftStandardName_ISO, 99));
  const double position[2] = {0, 0};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(document.AddView())
                ->CreateTable(position, 2, 2, 10, 30, table.Out(), nullptr),
            kQelOk);
  const QelIDrwTextProperties_var properties = table.Get();
  properties->SetLineSpacingMode(QelDrwLineSpacingDefinition::BaseToBase);
  properties->SetLineSpacing(1.25);
  properties->SetUnitDisplayMode(QelDrwUnitDisplayMode::Hidden);
  properties->SetTextBackField(0);
  // The four factors all differ, so mixing up two of them on the way out or back would be caught.
  properties->SetSuperscriptOffsetFactor(0.5);
  properties->SetSuperscriptSizeFactor(0.7);
  properties->SetSubscriptOffsetFactor(0.2);
  properties->SetSubscriptSizeFactor(0.65);
  table->SetMargins(1.0F, 0.5F);
  for (int row = 1; row <= 2; ++row) {
    for (int column = 1; column <= 2; ++column) table->SetCellAlignment(row, column, 8);
  }

  const QelIDftStyle_var style = document.Standard().CreateStyle();
  const QelIDftElementWithStyle_var styled = table.Get();
  ASSERT_EQ(styled->UpdateStyle(style.Get()), kQelOk);
  EXPECT_FALSE(style->HasNode("Cells.Font"));
  // Anchor 8 is written as these two words, and the factor 0.7 below as 70 percent.
  EXPECT_TRUE(style->Reads("Cells.VerticalAlignment", u"Center"));
  EXPECT_TRUE(style->Reads("Cells.HorizontalAlignment", u"Right"));
  EXPECT_EQ(style->GetReal("Cells.SuperscriptSize"), 70.0);
  ASSERT_EQ(styled->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification),
            kQelOk);

  QelDrwLineSpacingDefinition mode{};
  double value = 0;
  QelDrwUnitDisplayMode unit{};
  // Starts at 1 because 0 is expected, so a getter that wrote nothing would fail the check.
  int backField = 1;
  EXPECT_EQ(properties->GetLineSpacingMode(mode), kQelOk);
  EXPECT_EQ(mode, QelDrwLineSpacingDefinition::BaseToBase);
  EXPECT_EQ(properties->GetLineSpacing(value), kQelOk);
  EXPECT_DOUBLE_EQ(value, 1.25);
  EXPECT_EQ(properties->GetUnitDisplayMode(unit), kQelOk);
  EXPECT_EQ(unit, QelDrwUnitDisplayMode::Hidden);
  EXPECT_EQ(properties->GetTextBackField(backField), kQelOk);
  EXPECT_EQ(backField, 0);
  const std::pair<QelResult (QelIDrwTextProperties::*)(double&), double> factors[] = {
      {&QelIDrwTextProperties::GetSuperscriptOffsetFactor, 0.5},
      {&QelIDrwTextProperties::GetSuperscriptSizeFactor, 0.7},
      {&QelIDrwTextProperties::GetSubscriptOffsetFactor, 0.2},
      {&QelIDrwTextProperties::GetSubscriptSizeFactor, 0.65}};
  for (const auto& [get, expected] : factors) {
    EXPECT_EQ(((*properties).*get)(value), kQelOk);
    // The factors pass through percent and back, which can change their last bits, hence the
    // tolerance.
    EXPECT_NEAR(value, expected, 1e-9);
  }
  float horizontal = 0;
  float vertical = 0;
  table->GetMargins(&horizontal, &vertical);
  EXPECT_EQ(std::pair(horizontal, vertical), std::pair(1.0F, 0.5F));
  for (int row = 1; row <= 2; ++row) {
    for (int column = 1; column <= 2; ++column) {
      int anchor = 0;
      table->GetCellAlignment(row, column, &anchor);
      EXPECT_EQ(anchor, 8);
    }
  }
}

TEST_F(TableStyleTest, ALeaderAnchorStandsAtEachCornerOrAlongEachRowAndColumn) {
  const QelIDftTable_var table = NamedTable(3, 4);
  const double point[] = {-20, -20};
  QelIDftLeader_var added;
  ASSERT_EQ(
      QelIDftElementWithLeader_var(table.Get())->AddLeader(0, point, added.Out(), QelSymbolType{1}),
      kQelOk);
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(table.Get())->GetLeader(1);
  ASSERT_TRUE(leader);
  // 4 x (3 + 4) along the rows and columns, or the 4 corners.
  const struct {
    const char16_t* standard;
    int styled;
    int anchor;
  } cases[] = {{u"No", 28, 28}, {u"No", 29, 0}, {u"Yes", 4, 4}, {u"Yes", 5, 0}};
  // One leader goes through all the cases, and each number in range comes before one just past it.
  // The 0 after 28, and again after 4, must therefore be written by the style and cannot be left
  // over. Applying still succeeds with a number out of range.
  for (const auto& each : cases) {
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    style->SetInteger("Leader.AnchorPoint", each.styled);
    style->SetString("Leader.StandardBehavior", each.standard);
    ASSERT_EQ(Apply(table, *style), kQelOk);
    EXPECT_EQ(leader->GetAnchorPoint(), each.anchor) << each.styled;
  }
  TakeFailedChecks();
}

TEST_F(TableStyleTest, ANewTableWithoutLeadersAnswersTheDeltaOfItsStyle) {
  using Mode = QelAnnLeaderAnchor::DeltaValueModeName;
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDftElementWithLeader_var owner = table.Get();
  int leaders = -1;
  owner->GetNbLeader(&leaders);
  ASSERT_EQ(leaders, 0);
  // The style "Table" gives every one of the 4 x (2 + 3) anchors the delta 0.
  EXPECT_THAT(
      Access(table)->GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta()).Items(),
      testing::ElementsAreArray(std::vector<double>(20, 0.0)));
  double delta = -1;
  ASSERT_EQ(owner->GetAnchorDelta(1, &delta), kQelOk);
  EXPECT_EQ(delta, 0.0);
  QelRef<QelAnnLeaderAnchor> fifth;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(table.Get())->GetLeaderAnchor(5, fifth), kQelOk);
  EXPECT_EQ(fifth->GetDelta(), 0.0);
  EXPECT_EQ(fifth->GetDeltaValueMode(), Mode::WithoutViewScale);
  // Anchor 5 is the first after the four corners, and its vector (0, -1) points straight down.
  EXPECT_EQ(fifth->GetVector().x, 0);
  EXPECT_EQ(fifth->GetVector().y, -1);

  const QelIDftStyle_var updated = document.Standard().CreateStyle();
  ASSERT_EQ(QelIDftElementWithStyle_var(table.Get())->UpdateStyle(updated.Get()), kQelOk);
  EXPECT_EQ(updated->GetReal("Leader.Delta"), 0.0);
}

TEST_F(TableStyleTest, TheDeltaOfAStyleReachesTheAnchorsThatItsBehaviourCounts) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDftElementWithLeader_var owner = table.Get();
  const auto deltas = [&] {
    return Access(table)->GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta()).Items();
  };
  const auto styled = [&](double delta, const char16_t* standard) {
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    style->SetReal("Leader.Delta", delta);
    style->SetString("Leader.StandardBehavior", standard);
    return style;
  };
  ASSERT_EQ(Apply(table, *styled(2.0, u"No")), kQelOk);
  EXPECT_THAT(deltas(), testing::ElementsAreArray(std::vector<double>(20, 2.0)));
  for (const int anchor : {1, 7, 20}) {
    double delta = -1;
    ASSERT_EQ(owner->GetAnchorDelta(anchor, &delta), kQelOk);
    EXPECT_EQ(delta, 2.0) << anchor;
  }

  // The standard behaviour counts the four corners only; the other anchors keep their deltas.
  ASSERT_EQ(Apply(table, *styled(1.0, u"Yes")), kQelOk);
  std::vector<double> expected(20, 2.0);
  // The corners are the first four entries, so the list reads 1.0 four times and then 2.0 sixteen
  // times.
  std::fill_n(expected.begin(), 4, 1.0);
  EXPECT_THAT(deltas(), testing::ElementsAreArray(expected));

  // A row more: the list grows to the new count, and every anchor takes the delta.
  ASSERT_EQ(table->SetNbRows(3), kQelOk);
  // There are now 4 x (3 + 3) = 24 anchors, against 20 deltas stored by the earlier styles.
  ASSERT_EQ(Apply(table, *styled(1.5, u"No")), kQelOk);
  EXPECT_THAT(deltas(), testing::ElementsAreArray(std::vector<double>(24, 1.5)));
  QelRef<QelAnnLeaderAnchor> last;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(table.Get())->GetLeaderAnchor(24, last), kQelOk);
  EXPECT_EQ(last->GetDelta(), 1.5);
  EXPECT_EQ(last->GetVector().x, -1);
  TakeFailedChecks();
}

TEST_F(TableStyleTest, AStyleStoresTheDeltasAndModesThatOneWritePerAnchorStores) {
  using Modes = QelDrwAnnotDeltaValueModesToolbox;
  const QelAttrKey key = Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  // How each pair of tables is prepared: as made, with nothing stored, with a row more or two rows
  // fewer than their stored values count.
  const std::function<void(const QelIDftTable_var&)> preparations[] = {
      [](const QelIDftTable_var&) {},
      [&](const QelIDftTable_var& table) {
        Access(table)->Unset(key);
        QelIProperty_var(table.Get())->RemoveProperty("DeltaValueModes");
      },
      [](const QelIDftTable_var& table) { table->SetNbRows(4); },
      [](const QelIDftTable_var& table) { table->SetNbRows(1); },
  };
  const QelIDftStyle_var style = document.Standard().CreateStyle();
  style->SetReal("Leader.Delta", 1.25);
  style->SetString("Leader.StandardBehavior", u"No");
  for (std::size_t each = 0; each < std::size(preparations); ++each) {
    const QelIDftTable_var styled = NewTable(3, 2), written = NewTable(3, 2);
    preparations[each](styled);
    preparations[each](written);
    ASSERT_EQ(Apply(styled, *style), kQelOk);
    const QelIDftElementWithLeader_var owner = written.Get();
    int count = 0;
    ASSERT_EQ(QelIAnnLeadersAnchor_var(written.Get())->GetNbLeaderAnchors(count), kQelOk);
    // Single writes are the measure for the style. The count is asked after the preparation, since
    // it changes with the rows. Whole lists are compared, so their lengths must agree as well,
    // also where more values were stored than there are anchors.
    for (int anchor = 1; anchor <= count; ++anchor) owner->SetAnchorDelta(anchor, 1.25);
    EXPECT_EQ(Access(styled)->GetDoubles(key).Items(), Access(written)->GetDoubles(key).Items())
        << each;
    EXPECT_EQ(Modes::GetDeltaValueModesProp(*QelIProperty_var(styled.Get())),
              Modes::GetDeltaValueModesProp(*QelIProperty_var(written.Get())))
        << each;
  }
  TakeFailedChecks();
}

// An anchor line that a table does not take is passed over: the steps after it still apply, and
// the style answers 0.
TEST_F(TableStyleTest, AStepThatTheTableRefusesLeavesTheOtherStepsApplied) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDftStyle_var style = document.Standard().CreateStyle();
  style->SetString("AnchorLine", u"Symbol");
  style->SetReal("Angle", 30.0);
  style->SetReal("Leader.Delta", 2.5);
  style->SetString("Leader.StandardBehavior", u"No");
  EXPECT_EQ(Apply(table, *style), kQelOk);
  // The style's 30 comes back as 30, which shows that the refused AnchorLine did not end the run
  // before the angle was set.
  EXPECT_NEAR(QelIDrwAnnotation_var(table.Get())->GetOrientation(), 30.0, 1e-9);
  EXPECT_THAT(
      Access(table)->GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta()).Items(),
      testing::ElementsAreArray(std::vector<double>(20, 2.5)));

  const QelIDftStyle_var updated = document.Standard().CreateStyle();
  EXPECT_EQ(QelIDftElementWithStyle_var(table.Get())->UpdateStyle(updated.Get()), kQelOk);
  EXPECT_EQ(updated->GetReal("Leader.Delta"), 2.5);
  TakeFailedChecks();
}

}  // namespace
