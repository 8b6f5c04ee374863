#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "BomFixture.h"
#include "QelDftTableKind.h"
#include "QelDftTableToolBox.h"
#include "QelIDftTableEditor.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"
#include "tests/support/TextBox.h"

namespace {

using testing::ElementsAre;

class BomItems : public BomTest {
 protected:
  /// A bill table of the three properties with items 1 to `count` in rows 2 on.
  QelIAnnBOMRepresentation_var TableWithItems(int count) {
    table = NewBOMTable();
    const QelIAnnBOMRepresentation_var items = table;
    for (int item = 1; item <= count; ++item) EXPECT_EQ(items->InsertItem(item), kQelOk);
    return items;
  }

  static float Width(const QelIDftTable_var& table, int column) {
    float width = 0;
    table->GetColumnWidth(column, &width);
    return width;
  }

  QelIDftTable_var table;
};

TEST_F(BomItems, TheTitleTableHasOneColumnAPropertyTiedToTheBill) {
  MakeAssembly(0);
  table = NewBOMTable();
  ASSERT_TRUE(table);
  const QelIAnnBOMRepresentation_var items = table;
  EXPECT_EQ(Column(table, 1), std::vector<std::string>{"Number"});
  EXPECT_EQ(Text(table, 1, 2), u"Part Number");
  int columns = 0;
  table->GetNbColumns(&columns);
  EXPECT_EQ(columns, 3);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1));
  EXPECT_THAT(ColumnIDs(items), ElementsAre("Number", "Part Number", "Quantity"));
  // Widths of 4, 8 and 12 characters of 2.5 millimetres.
  EXPECT_FLOAT_EQ(Width(table, 1), 10);
  EXPECT_FLOAT_EQ(Width(table, 3), 30);
  EXPECT_EQ(items->GetAssociatedBOM().Get(), Bill()->GetImpl());
  bool upward = true;
  ASSERT_EQ(items->IsTitleAfterItems(upward), kQelOk);
  EXPECT_FALSE(upward);
}

// A width that its column refuses, below none or beyond the bound, leaves that column as the
// table was made, with no width of its own; the table is still made and tied to the bill.
TEST_F(BomItems, AColumnThatRefusesItsWidthKeepsTheWidthItWasMadeWith) {
  MakeAssembly(1);
  for (const int characters : {-1, INT_MIN, INT_MAX}) {
    QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number", u"Quantity"},
                                        {4, characters, 12});
    const QelIView_var own = document.AddView();
    const double position[2] = {20, 200};
    QelIDftTable_var made;
    EXPECT_EQ(QelIAnnFactory_var(own)->CreateBOMTable(position, root.Get(), made), kQelOk)
        << characters;
    ASSERT_TRUE(made) << characters;
    EXPECT_EQ(own->GetDressUp()->ListAnnotations().Size(), 1) << characters;
    EXPECT_FLOAT_EQ(Width(made, 1), 10) << characters;
    EXPECT_FLOAT_EQ(Width(made, 2), 0) << characters;
    EXPECT_FLOAT_EQ(Width(made, 3), 30) << characters;
    EXPECT_EQ(Text(made, 1, 2), u"Part Number") << characters;
    const QelIAnnBOMRepresentation_var items = made;
    EXPECT_THAT(RowIDs(items), ElementsAre(-1)) << characters;
    EXPECT_EQ(items->InsertItem(1), kQelOk) << characters;
  }
  TakeFailedChecks();
}

// The standard's style is applied as it can be: a standard without a table style still gives the
// title table, tied to the bill and handed out.
TEST_F(BomItems, AStandardWithoutATableStyleStillMakesTheTitleTable) {
  MakeAssembly(1);
  document.Standard().SetStyle(kTableKind.style.type, nullptr);
  const QelIDftTable_var made = NewBOMTable();
  ASSERT_TRUE(made);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
  EXPECT_EQ(Text(made, 1, 2), u"Part Number");
  EXPECT_FLOAT_EQ(Width(made, 3), 30);
  const QelIAnnBOMRepresentation_var items = made;
  EXPECT_THAT(RowIDs(items), ElementsAre(-1));
  EXPECT_EQ(items->InsertItem(1), kQelOk);
  EXPECT_THAT(Column(made, 1), ElementsAre("Number", "1"));
}

TEST_F(BomItems, ABillWithoutPropertiesOrSourceMakesNoTable) {
  MakeAssembly(2, {});
  QelIDftTable_var none;
  const double position[2] = {0, 0};
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateBOMTable(position, nullptr, none), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("ON POINTER"), 1);
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateBOMTable(position, root.Get(), none), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_FALSE(none);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 0);
}

TEST_F(BomItems, InsertedItemsShowTheirParametersAndFollowThem) {
  MakeAssembly(3);
  const QelIAnnBOMRepresentation_var items = TableWithItems(3);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3));
  EXPECT_EQ(Items(items), std::make_pair(1, 3));
  EXPECT_THAT(Column(table, 1), ElementsAre("Number", "1", "2", "3"));
  EXPECT_THAT(Column(table, 2), ElementsAre("Part Number", "P1", "P2", "P3"));

  QelProductServices::SetProperty(QelIProduct_var(root)->GetChildren()[2], u"Part Number", u"X2");
  document.Update();
  EXPECT_EQ(Text(table, 3, 2), u"X2");
}

TEST_F(BomItems, InsertingAndRemovingRenumberTheItemsBeyondDownward) {
  MakeAssembly(4);
  QelIAnnBOMRepresentation_var items = TableWithItems(3);
  ASSERT_EQ(items->InsertItem(2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3, 4));
  EXPECT_EQ(Items(items), std::make_pair(1, 4));
  EXPECT_EQ(Text(table, 3, 2), u"P2");

  items = TableWithItems(3);
  ASSERT_EQ(items->RemoveItem(2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
  EXPECT_EQ(Items(items), std::make_pair(1, 2));
  EXPECT_THAT(Column(table, 2), ElementsAre("Part Number", "P1", "P3"));
}

TEST_F(BomItems, ItemsRunningUpwardGrowAboveTheirRow) {
  MakeAssembly(4);
  const QelIAnnBOMRepresentation_var items = TableWithItems(3);
  ASSERT_EQ(items->SetRowIDs({3, 2, 1, -1}), kQelOk);
  bool upward = false;
  items->IsTitleAfterItems(upward);
  EXPECT_TRUE(upward);
  ASSERT_EQ(items->InsertItem(2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(4, 3, 2, 1, -1));
  EXPECT_EQ(Items(items), std::make_pair(1, 4));
  ASSERT_EQ(items->RemoveItem(2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(3, 2, 1, -1));

  // The next item goes above the last one.
  ASSERT_EQ(items->InsertItem(4), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(4, 3, 2, 1, -1));
  EXPECT_EQ(Text(table, 1, 2), u"P4");
}

TEST_F(BomItems, OnlyTheLastPieceTakesTheNextItem) {
  MakeAssembly(4);
  const QelIAnnBOMRepresentation_var items = TableWithItems(3);
  ASSERT_EQ(items->SetRepType(1), kQelOk);
  EXPECT_EQ(items->InsertItem(4), kQelInvalidArg);
  EXPECT_EQ(items->InsertItem(6), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3));
}

// A downward bill of 6 items cut at row 4: the lower piece shows items 3 to 6 without a title and
// ends the bill. Its items keep running downward, as the piece with the title shows them.
TEST_F(BomItems, ThePieceBelowTheTitleOfADownwardBillKeepsItsItemsInOrder) {
  MakeAssembly(8);
  QelIAnnBOMRepresentation_var items = TableWithItems(6);
  QelBaseUnknown_var cut;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(4, cut), kQelOk);
  QelIDftTable_var lower = cut.Get();
  QelIAnnBOMRepresentation_var piece = lower;
  ASSERT_THAT(RowIDs(piece), ElementsAre(3, 4, 5, 6));
  // Read alone, a piece without a title runs upward.
  bool after = false;
  ASSERT_EQ(piece->IsTitleAfterItems(after), kQelOk);
  EXPECT_TRUE(after);

  ASSERT_EQ(piece->InsertItem(7), kQelOk);
  ASSERT_EQ(piece->InsertItem(8), kQelOk);
  EXPECT_THAT(Column(lower, 1), ElementsAre("3", "4", "5", "6", "7", "8"));
  EXPECT_THAT(RowIDs(piece), ElementsAre(3, 4, 5, 6, 7, 8));
  EXPECT_EQ(Items(piece), std::make_pair(3, 8));
  ASSERT_EQ(piece->RemoveItem(4), kQelOk);
  EXPECT_THAT(RowIDs(piece), ElementsAre(3, 4, 5, 6, 7));
  EXPECT_THAT(Column(lower, 1), ElementsAre("3", "5", "6", "7", "8"));
  ASSERT_EQ(piece->InsertItem(4), kQelOk);
  EXPECT_THAT(RowIDs(piece), ElementsAre(3, 4, 5, 6, 7, 8));
  EXPECT_EQ(Text(lower, 2, 1), u"4");
  EXPECT_EQ(Items(piece), std::make_pair(3, 8));
  // The piece with the title goes on as before.
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
  ASSERT_EQ(items->InsertItem(2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3));
}

// Upward, the title at the bottom: the upper piece, items 4 to 6, ends the bill and grows above its
// last item, as the piece with the title runs.
TEST_F(BomItems, ThePieceAboveTheTitleOfAnUpwardBillGrowsUpward) {
  MakeAssembly(8);
  const QelIAnnBOMRepresentation_var items = TableWithItems(6);
  ASSERT_EQ(items->SetRowIDs({6, 5, 4, 3, 2, 1, -1}), kQelOk);
  QelBaseUnknown_var cut;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(4, cut), kQelOk);
  ASSERT_THAT(RowIDs(items), ElementsAre(6, 5, 4));
  ASSERT_EQ(items->InsertItem(7), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(7, 6, 5, 4));
  EXPECT_EQ(Text(table, 1, 1), u"7");
  ASSERT_EQ(items->RemoveItem(5), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(6, 5, 4));
  // A second table of the bill whose title runs the other way: the piece tells by its own rows.
  NewBOMTable();
  ASSERT_EQ(items->InsertItem(5), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(7, 6, 5, 4));
}

// A downward bill cut so that its title keeps no item: the title table leaves the bill, and the
// piece that shows every item has no title to follow. Its own items tell which way it runs.
TEST_F(BomItems, APieceWhoseTitleLeftTheBillRunsAsItsItemsDo) {
  MakeAssembly(8);
  const QelIAnnBOMRepresentation_var title = TableWithItems(3);
  QelBaseUnknown_var cut;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(2, cut), kQelOk);
  const QelIDftTable_var lower = cut.Get();
  const QelIAnnBOMRepresentation_var piece = lower;
  ASSERT_FALSE(title->HasAssociatedBOM());
  ASSERT_THAT(RowIDs(piece), ElementsAre(1, 2, 3));
  ASSERT_EQ(piece->InsertItem(4), kQelOk);
  ASSERT_EQ(piece->InsertItem(2), kQelOk);
  EXPECT_THAT(RowIDs(piece), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Column(lower, 1), ElementsAre("1", "2", "2", "3", "4"));
  ASSERT_EQ(piece->RemoveItem(1), kQelOk);
  EXPECT_THAT(RowIDs(piece), ElementsAre(1, 2, 3, 4));
}

// A second table of the same bill, whole and running upward, does not turn the cut one: the piece,
// of one item that tells no way, follows the title that its cut continues.
TEST_F(BomItems, APieceFollowsTheTitleOfItsCutOverAnotherTableOfTheBill) {
  MakeAssembly(8);
  TableWithItems(6);
  QelBaseUnknown_var cut;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(7, cut), kQelOk);
  const QelIDftTable_var lower = cut.Get();
  const QelIAnnBOMRepresentation_var piece = lower;
  ASSERT_THAT(RowIDs(piece), ElementsAre(6));
  const QelIAnnBOMRepresentation_var other = NewBOMTable();
  ASSERT_EQ(other->InsertItem(1), kQelOk);
  ASSERT_EQ(other->SetRowIDs({1, -1}), kQelOk);
  for (const int item : {7, 8}) ASSERT_EQ(piece->InsertItem(item), kQelOk) << item;
  EXPECT_THAT(Column(lower, 1), ElementsAre("6", "7", "8"));
  ASSERT_EQ(piece->RemoveItem(6), kQelOk);
  EXPECT_THAT(RowIDs(piece), ElementsAre(6, 7));
  EXPECT_THAT(Column(lower, 1), ElementsAre("7", "8"));
}

// A piece of a bill turned upside down shows its items from the other end. Whichever pieces are
// turned, an item put in or taken out leaves each item in one row, and the items run on as the
// piece showed them: the new row is filled with the item it is given.
TEST_F(BomItems, APieceInEitherDisplayKeepsTheWayItsItemsRun) {
  struct Step {
    bool insert;
    int item;
    std::vector<int> ids;
  };
  const struct {
    const char* name;
    int items;
    /// Whether the bill is turned before the cut, so that its items run upward.
    bool upward;
    int cut;
    bool turnUpper;
    bool turnLower;
    /// Whether the steps edit the upper piece of the cut, else the lower one.
    bool editUpper;
    std::vector<int> before;
    std::vector<Step> steps;
  } cases[] = {
      {"downward, the lower piece turned",
       6,
       false,
       4,
       false,
       true,
       false,
       {6, 5, 4, 3},
       {{true, 7, {7, 6, 5, 4, 3}}, {true, 4, {8, 7, 6, 5, 4, 3}}, {false, 5, {7, 6, 5, 4, 3}}}},
      {"upward, the piece above the title turned",
       4,
       true,
       3,
       true,
       false,
       true,
       {3, 4},
       {{true, 3, {3, 4, 5}}, {true, 6, {3, 4, 5, 6}}}},
      {"downward, a lower piece of three turned",
       4,
       false,
       3,
       false,
       true,
       false,
       {4, 3, 2},
       {{true, 3, {5, 4, 3, 2}}, {false, 3, {4, 3, 2}}, {true, 5, {5, 4, 3, 2}}}},
      {"downward, the title piece turned",
       6,
       false,
       4,
       true,
       false,
       false,
       {3, 4, 5, 6},
       {{true, 7, {3, 4, 5, 6, 7}}, {false, 4, {3, 4, 5, 6}}}},
      // A piece of one item runs the way the bill runs in its own display, whatever the display
      // of the piece with the title.
      {"downward, a lower piece of one, the title piece turned",
       4,
       false,
       5,
       true,
       false,
       false,
       {4},
       {{true, 5, {4, 5}}}},
      {"downward, a lower piece of one turned",
       4,
       false,
       5,
       false,
       true,
       false,
       {4},
       {{true, 5, {5, 4}}}},
      {"downward, a lower piece of one and the title piece turned",
       4,
       false,
       5,
       true,
       true,
       false,
       {4},
       {{true, 5, {5, 4}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeAssembly(8);
    TableWithItems(c.items);
    if (c.upward) {
      ASSERT_EQ(table->Invert(2), kQelOk);
    }
    QelBaseUnknown_var cut;
    ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(c.cut, cut), kQelOk);
    const QelIDftTable_var lower = cut.Get();
    for (const auto& [turned, piece] :
         {std::pair{c.turnUpper, table}, std::pair{c.turnLower, lower}}) {
      if (turned) {
        ASSERT_EQ(piece->Invert(2), kQelOk);
      }
    }
    const QelIDftTable_var edited = c.editUpper ? table : lower;
    const QelIAnnBOMRepresentation_var piece = edited;
    ASSERT_EQ(RowIDs(piece), c.before);
    const int first = *std::min_element(c.before.begin(), c.before.end());
    for (const Step& step : c.steps) {
      SCOPED_TRACE(testing::Message() << (step.insert ? "insert " : "remove ") << step.item);
      ASSERT_EQ(step.insert ? piece->InsertItem(step.item) : piece->RemoveItem(step.item), kQelOk);
      EXPECT_EQ(RowIDs(piece), step.ids);
      EXPECT_EQ(Items(piece),
                std::make_pair(first, *std::max_element(step.ids.begin(), step.ids.end())));
      int row = 0;
      if (step.insert && piece->GetRowOfItem(step.item, row) == kQelOk) {
        EXPECT_EQ(Text(edited, row, 1), QelUnicodeString::FromNumber(step.item));
      }
    }
  }
}

/// Splits of the pieces of a bill: what each piece shows, as drawn and as row ids, in the order in
/// which the pieces lie.
class BomPieceSplit : public BomItems {
 protected:
  /// A downward bill of 6 items cut at row 4: its lower piece shows items 3 to 6, without a title.
  QelIDftTable_var LowerPieceOfSix() {
    MakeAssembly(6);
    TableWithItems(6);
    QelBaseUnknown_var cut;
    EXPECT_EQ(QelIDrwTableModel_var(table)->SplitTable(4, cut), kQelOk);
    const QelIDftTable_var lower = cut.Get();
    EXPECT_THAT(RowIDs(lower), ElementsAre(3, 4, 5, 6));
    return lower;
  }

  /// The pieces that a split made of `piece`: those it lists, then, for a cut at the selection, the
  /// one that it moved away, the last table of the view.
  QelList<QelIDftTable_var> SplitOf(const QelIDftTable_var& piece,
                                    const QelAnnSplitOptions& options) const {
    QelListValQelBaseUnknown_var listed;
    EXPECT_EQ(QelDftTableToolBox::Split(piece.Get(), options, listed), kQelOk);
    QelList<QelIDftTable_var> pieces;
    for (const QelBaseUnknown_var& each : listed) pieces.Append(each.Get());
    if (options.criterion == 1) {
      const auto all = view->GetDressUp()->ListAnnotations();
      pieces.Append(QelBaseUnknown_var(all[all.Size()]).Get());
    }
    return pieces;
  }

 public:
  struct Shown {
    std::vector<std::string> numbers;
    std::vector<int> ids;
    std::pair<int, int> items;
    int kind = -1;
    bool operator==(const Shown&) const = default;
  };

 protected:
  static Shown ShownBy(const QelIDftTable_var& piece) {
    Shown shown{Column(piece, 1), RowIDs(piece), Items(piece)};
    QelIAnnBOMRepresentation_var(piece)->GetRepType(shown.kind);
    return shown;
  }
  static std::vector<Shown> ShownBy(const QelList<QelIDftTable_var>& pieces) {
    std::vector<Shown> shown;
    for (const QelIDftTable_var& piece : pieces) shown.push_back(ShownBy(piece));
    return shown;
  }

  static double Height(const QelIDftTable_var& piece, int row) {
    QelRawColldouble heights;
    QelIDrwTableModel_var(piece)->GetRowsDimensionsFromVisu(heights);
    return std::abs(heights[row]);
  }

  // The choices of the cuts; the bill's rows overrule the header and the inversion that they ask.
  static void ByRows(QelAnnSplitOptions& options, const QelIDftTable_var&) {
    options.ActivateMaxNumberOfRowsCriteria(3);
    options.SetNumberOfHeaderRowsToRepeat(1);
  }
  static void ByHeight(QelAnnSplitOptions& options, const QelIDftTable_var& piece) {
    options.SetInvertedMode(true);
    const double three = Height(piece, 1) + Height(piece, 2) + Height(piece, 3);
    options.ActivateMaxHeightCriteria(three + Height(piece, 4) / 2);
  }
  static void AtThirdRow(QelAnnSplitOptions&, const QelIDftTable_var& piece) {
    QelIDftTableEditor_var(piece)->SelectRows(3, 3);
  }
};

void PrintTo(const BomPieceSplit::Shown& shown, std::ostream* out) {
  *out << "{" << testing::PrintToString(shown.numbers) << " " << testing::PrintToString(shown.ids)
       << " items " << shown.items.first << "-" << shown.items.second << " kind " << shown.kind
       << "}";
}

// A piece without a title row has none to repeat: split by rows, by height or at a row, whatever
// the options say, it shows each of its items once, in the order of the bill, and its pieces lie
// one below the other.
TEST_F(BomPieceSplit, APieceWithoutATitleShowsEachItemOnceInOrder) {
  const struct {
    const char* name;
    void (*choose)(QelAnnSplitOptions&, const QelIDftTable_var&);
    int firstOfSecond;
  } cases[] = {
      {"three rows, a header asked", ByRows, 6},
      {"three rows high, inverted asked", ByHeight, 6},
      {"at its third row", AtThirdRow, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QelIDftTable_var lower = LowerPieceOfSix();
    QelAnnSplitOptions options;
    c.choose(options, lower);
    const QelList<QelIDftTable_var> pieces = SplitOf(lower, options);
    ASSERT_EQ(pieces.Size(), 2);
    EXPECT_EQ(pieces[1], lower);
    std::vector<Shown> expected(2);
    for (int item = 3; item <= 6; ++item) {
      Shown& in = expected[item < c.firstOfSecond ? 0 : 1];
      in.numbers.push_back(std::to_string(item));
      in.ids.push_back(item);
    }
    expected[0].items = {3, c.firstOfSecond - 1};
    expected[0].kind = 1;
    expected[1].items = {c.firstOfSecond, 6};
    expected[1].kind = 0;
    EXPECT_EQ(ShownBy(pieces), expected);
    EXPECT_NEAR(TextBoxOf(pieces[2]).upperLeft.y, TextBoxOf(pieces[1]).lowerLeft.y - 10, 1e-6);
    EXPECT_NEAR(TextBoxOf(pieces[2]).upperLeft.x, TextBoxOf(pieces[1]).lowerLeft.x, 1e-6);
  }
}

// Upward, the title at the bottom: the piece above it, items 6 to 4, is cut from the title's end
// and repeats none of its items; the piece of item 6 goes above.
TEST_F(BomPieceSplit, APieceAboveTheTitleOfAnUpwardBillRepeatsNoItem) {
  MakeAssembly(6);
  const QelIAnnBOMRepresentation_var items = TableWithItems(6);
  ASSERT_EQ(items->SetRowIDs({6, 5, 4, 3, 2, 1, -1}), kQelOk);
  QelBaseUnknown_var cut;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(4, cut), kQelOk);
  ASSERT_THAT(RowIDs(items), ElementsAre(6, 5, 4));
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(2);
  const QelList<QelIDftTable_var> pieces = SplitOf(table, options);
  ASSERT_EQ(pieces.Size(), 2);
  EXPECT_THAT(RowIDs(pieces[1]), ElementsAre(5, 4));
  EXPECT_THAT(RowIDs(pieces[2]), ElementsAre(6));
  EXPECT_EQ(Items(pieces[1]), std::make_pair(4, 5));
  EXPECT_EQ(Items(pieces[2]), std::make_pair(6, 6));
  EXPECT_NEAR(TextBoxOf(pieces[2]).lowerLeft.y, TextBoxOf(pieces[1]).upperLeft.y + 10, 1e-6);
}

// Turned upside down, the piece below the title of a downward bill shows its items upward: it is
// cut from its end, as a piece above the title of an upward bill is, and the piece of item 6 goes
// above.
TEST_F(BomPieceSplit, ATurnedPieceIsCutTheWayItsItemsRun) {
  const QelIDftTable_var lower = LowerPieceOfSix();
  ASSERT_EQ(lower->Invert(2), kQelOk);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(3);
  const QelList<QelIDftTable_var> pieces = SplitOf(lower, options);
  ASSERT_EQ(pieces.Size(), 2);
  EXPECT_THAT(RowIDs(pieces[1]), ElementsAre(5, 4, 3));
  EXPECT_THAT(RowIDs(pieces[2]), ElementsAre(6));
  EXPECT_NEAR(TextBoxOf(pieces[2]).lowerLeft.y, TextBoxOf(pieces[1]).upperLeft.y + 10, 1e-6);
}

// What has its title splits as it did: downward each piece repeats the title above its items;
// upward, after them, the pieces cut from the title's end.
TEST_F(BomPieceSplit, ABillWithItsTitleRepeatsItOnEveryPiece) {
  MakeAssembly(6);
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(3);
  options.SetNumberOfHeaderRowsToRepeat(2);
  TableWithItems(6);
  QelList<QelIDftTable_var> pieces = SplitOf(table, options);
  ASSERT_EQ(pieces.Size(), 3);
  EXPECT_THAT(RowIDs(pieces[1]), ElementsAre(-1, 1, 2));
  EXPECT_THAT(RowIDs(pieces[2]), ElementsAre(-1, 3, 4));
  EXPECT_THAT(RowIDs(pieces[3]), ElementsAre(-1, 5, 6));
  EXPECT_THAT(Column(pieces[3], 1), ElementsAre("Number", "5", "6"));

  const QelIAnnBOMRepresentation_var upward = TableWithItems(6);
  ASSERT_EQ(upward->SetRowIDs({6, 5, 4, 3, 2, 1, -1}), kQelOk);
  pieces = SplitOf(table, options);
  ASSERT_EQ(pieces.Size(), 3);
  EXPECT_THAT(RowIDs(pieces[1]), ElementsAre(2, 1, -1));
  EXPECT_THAT(RowIDs(pieces[2]), ElementsAre(4, 3, -1));
  EXPECT_THAT(RowIDs(pieces[3]), ElementsAre(6, 5, -1));
}

TEST_F(BomItems, AnItemThatTheBillLacksTakesNoRow) {
  MakeAssembly(2);
  const QelIAnnBOMRepresentation_var items = TableWithItems(2);
  int rows = 0;
  table->GetNbRows(&rows);
  EXPECT_EQ(items->InsertItem(3), kQelInvalidArg);
  EXPECT_EQ(items->InsertItem(1), kQelInvalidArg);
  int after = 0;
  table->GetNbRows(&after);
  EXPECT_EQ(after, rows);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
  EXPECT_EQ(Items(items), std::make_pair(1, 2));
}

TEST_F(BomItems, AnUntiedRowOfABillWithoutItemsIsNoItemToRemove) {
  MakeAssembly(1);
  table = NewBOMTable();
  const QelIAnnBOMRepresentation_var items = table;
  ASSERT_EQ(table->AddRow(0, {}), kQelOk);
  EXPECT_EQ(Items(items), std::make_pair(0, 0));
  EXPECT_EQ(items->RemoveItem(0), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  int rows = 0;
  table->GetNbRows(&rows);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(Items(items), std::make_pair(0, 0));
}

TEST_F(BomItems, ALastItemAtTheLimitTakesNoFurtherItem) {
  MakeAssembly(2);
  const QelIAnnBOMRepresentation_var items = TableWithItems(1);
  ASSERT_EQ(items->SetLastBOMItem(std::numeric_limits<int>::max()), kQelOk);
  for (const int item : {1, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(items->InsertItem(item), kQelInvalidArg) << item;
  }
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1));
}

TEST_F(BomItems, RemovingThePieceOnlyItemLetsItComeBack) {
  MakeAssembly(1);
  const QelIAnnBOMRepresentation_var items = TableWithItems(1);
  ASSERT_EQ(items->RemoveItem(1), kQelOk);
  EXPECT_EQ(Items(items), std::make_pair(1, 0));
  ASSERT_EQ(items->InsertItem(1), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1));
}

TEST_F(BomItems, MovingAnItemExchangesContentsAndKeepsTheNumbering) {
  MakeAssembly(3);
  const QelIAnnBOMRepresentation_var items = TableWithItems(3);
  ASSERT_EQ(items->MoveItem(1, 2), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3));
  EXPECT_THAT(Column(table, 2), ElementsAre("Part Number", "P2", "P1", "P3"));
  // Rows that are not neighbours: still one row an item number.
  ASSERT_EQ(items->MoveItem(1, 3), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 3));
  EXPECT_THAT(Column(table, 2), ElementsAre("Part Number", "P1", "P3", "P2"));
}

TEST_F(BomItems, ShiftingMovesTheItemsAndLeavesTitleAndUntiedRows) {
  MakeAssembly(2);
  const QelIAnnBOMRepresentation_var items = TableWithItems(2);
  table->AddRow(0, {});
  ASSERT_THAT(RowIDs(items), ElementsAre(-1, 1, 2, 0));
  ASSERT_EQ(items->ShiftItemIDs(3), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 4, 5, 0));
  EXPECT_EQ(Items(items), std::make_pair(4, 5));
}

TEST_F(BomItems, ColumnsFollowTheBillsPropertiesAndOnlyNewOnesAreFilled) {
  MakeAssembly(2, {u"A", u"B"});
  const QelIAnnBOMRepresentation_var items = TableWithItems(2);
  table->AddColumn(2, {u"x"});
  ASSERT_THAT(ColumnIDs(items), ElementsAre("A", "", "B"));
  QelIAsmBom_var(root)->SetProperties({u"B", u"A", u"D"}, {1, 2, 3});
  for (const QelIProduct_var& part : QelIProduct_var(root)->GetChildren())
    QelProductServices::SetProperty(part, u"D", u"d" + part->GetPartNumber());

  ASSERT_EQ(items->SynchronizeColumns(), kQelOk);
  EXPECT_THAT(ColumnIDs(items), ElementsAre("B", "", "A", "D"));
  EXPECT_THAT(Column(table, 1), ElementsAre("B", "", ""));
  EXPECT_THAT(Column(table, 2), ElementsAre("x", "", ""));
  EXPECT_THAT(Column(table, 3), ElementsAre("A", "", ""));
  EXPECT_THAT(Column(table, 4), ElementsAre("D", "dP1", "dP2"));
}

TEST_F(BomItems, WhenEveryColumnIsToGoTheNewOnesReplaceThem) {
  MakeAssembly(1, {u"A", u"B"});
  const QelIAnnBOMRepresentation_var items = TableWithItems(1);
  QelIAsmBom_var(root)->SetProperties({u"C"}, {1});
  ASSERT_EQ(items->SynchronizeColumns(), kQelOk);
  EXPECT_THAT(ColumnIDs(items), ElementsAre("C"));
  EXPECT_THAT(Column(table, 1), ElementsAre("C", ""));
}

TEST_F(BomItems, TiedColumnsTakeTheBillsWidthsInTurn) {
  MakeAssembly(0, {u"A", u"B"});
  table = NewBOMTable();
  table->AddColumn(2, {});
  table->SetColumnWidth(7, 2, 1);
  table->SetColumnWidth(1, 1, 1);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(table)->ApplyColumnWidths(), kQelOk);
  EXPECT_FLOAT_EQ(Width(table, 1), 10);
  EXPECT_FLOAT_EQ(Width(table, 2), 7);
  EXPECT_FLOAT_EQ(Width(table, 3), 20);
}

}  // namespace
