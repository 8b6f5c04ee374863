/*
 * Checks what a table draws, by replaying its display rep into a Recorder and looking at the
 * strokes, texts and boxes that come out. The fixture makes tables at a fixed corner with fixed
 * sizes, so the expected coordinates can be worked out by hand; y decreases from one row to the
 * next. Other tests send notifications and compare rep pointers, to tell a rep refilled in place
 * from a rebuilt one. The last test uses a table type without the layout model, to show that a
 * refill that could not be done is not reported as done.
 */
#include "QelDrwLeaderRep.h"
#include "QelDrwTable2DBagRep.h"
#include "QelDrwTableNotifications.h"
#include "QelDrwTableVisuExt.h"
#include "QelDrwTextModify.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIDrwPrintable.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Recorder.h"

namespace {

using testing::SizeIs;

class TableDisplay : public testing::Test {
 protected:
  /// Rows of 10 and columns of 30, top-left corner at (100, 50).
  QelIDftTable_var NewTable(int rows, int columns, const QelIView_var& in = {}) const {
    // The corner is fixed, so in a table of three columns the vertical lines lie at 100, 130, 160
    // and 190, and the horizontal ones start at 50 and go down by 10.
    const double position[] = {100, 50};
    QelIDftTable_var table;
    QelIAnnFactory_var(in ? in : view)
        ->CreateTable(position, rows, columns, 10, 30, table.Out(), nullptr);
    return table;
  }

  // Goes through GiveRep at each call, so a test that wants to see whether the rep survived a
  // change keeps the earlier pointer and compares.
  static QelRef<QelDrwTable2DBagRep> RepOf(const QelIDftTable_var& table) {
    return QelCast<QelDrwTable2DBagRep>(QelI2DGeoVisu_var(table)->GiveRep().Get());
  }

  static QelIDrwText_var TextOf(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    // The result is written through an untyped pointer, so the interface id must be that of the
    // variable receiving it.
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    return text;
  }

  static void Write(const QelIDftTable_var& table, int row, int column, const char* string) {
    const QelIDrwText_var text = TextOf(table, row, column);
    ASSERT_TRUE(text);
    text->SetString(QelUnicodeString(string), 0, 1);
  }

  /// The box of the first text with that string, as drawn.
  static Qel2DBoundingBox BoxOf(const QelIDftTable_var& table, const char* string) {
    // A new Recorder is made for each call, so the box is that of the current drawing and not of
    // an earlier one.
    return Recorder(RepOf(table)).FindText(QelUnicodeString(string)).box;
  }

  DraftingDocument document;
  // Made from the document, which therefore has to be declared, and so constructed, before it.
  QelIView_var view = document.AddView();
};

TEST_F(TableDisplay, ANewTableDrawsItsGridFromItsAnchor) {
  const QelIDftTable_var table = NewTable(2, 3);
  ASSERT_TRUE(table);
  const Recorder drawn(RepOf(table));
  // Rows plus one horizontal lines and columns plus one vertical lines. Each runs the full length
  // of the table in one stroke.
  EXPECT_THAT(drawn.strokes, SizeIs(3 + 4));
  EXPECT_THAT(drawn.Box(), IsBox(100, 190, 30, 50));
  EXPECT_TRUE(drawn.HasSegment({100, 40}, {190, 40}));
  EXPECT_TRUE(drawn.HasSegment({160, 50}, {160, 30}));

  // The table moves around its fixed position (100, 50). Anchor 5 puts the centre there, 45 to
  // each side and 10 up and down; anchor 9 puts the bottom right corner there.
  ASSERT_EQ(table->SetAnchorPoint(5), kQelOk);
  EXPECT_THAT(Recorder(RepOf(table)).Box(), IsBox(55, 145, 40, 60));
  ASSERT_EQ(table->SetAnchorPoint(9), kQelOk);
  EXPECT_THAT(Recorder(RepOf(table)).Box(), IsBox(10, 100, 50, 70));
}

TEST_F(TableDisplay, TextsStandInsideTheirCellsByTheMarginsAndWrapAtTheColumn) {
  const QelIDftTable_var table = NewTable(2, 3);
  ASSERT_EQ(table->SetMargins(1, 0.5F), kQelOk);
  Write(table, 1, 1, "A");
  Write(table, 2, 3, "B");
  // Alignment 9 is bottom right, so the margins are measured from the corner at (190, 30): 190 - 1
  // = 189 and 30 + 0.5 = 30.5.
  ASSERT_EQ(table->SetCellAlignment(2, 3, 9), kQelOk);
  const Qel2DBoundingBox a = BoxOf(table, "A"), b = BoxOf(table, "B");
  EXPECT_NEAR(a.XMin(), 101, 1e-3);
  EXPECT_NEAR(a.YMax(), 49.5, 1e-3);
  EXPECT_NEAR(b.XMax(), 189, 1e-3);
  EXPECT_NEAR(b.YMin(), 30.5, 1e-3);

  // Longer than the 28 that the margins leave: wrapped, and its row grows to hold it.
  Write(table, 1, 2, "A TEXT THAT IS MUCH LONGER THAN ITS COLUMN AND GOES ON FOR THREE LINES");
  const QelRef<QelDrwTable2DBagRep> rep = RepOf(table);
  int count = 0;
  // This array is counted from 0, so heights[0] is row 1.
  const float* heights = nullptr;
  ASSERT_EQ(rep->GetRowDimensionsFromVisu(count, heights), kQelOk);
  ASSERT_EQ(count, 2);
  Qel2DBoundingBox wrapped;
  int lines = 0;
  for (const Recorder::Text& text : Recorder(rep).texts) {
    // Keeps only the lines drawn in column 2, from 130 to 160, and in the first row, whose lower
    // edge is found from the grown height.
    if (text.box.XMin() < 130 || text.box.XMax() > 160 || text.box.YMax() < 50 - heights[0]) {
      continue;
    }
    wrapped.Add(text.box);
    ++lines;
  }
  EXPECT_GT(lines, 2);
  EXPECT_LE(wrapped.XMax(), 159 + 1e-3);
  // The row is as high as the wrapped text plus the column margin above and below, 2 * 0.5 = 1.
  // The second row keeps its 10.
  EXPECT_NEAR(heights[0], wrapped.Height() + 1, 1e-3);
  EXPECT_EQ(heights[1], 10);
}

TEST_F(TableDisplay, ACellTextFollowsTheWidthOfItsColumn) {
  const QelIDftTable_var table = NewTable(1, 1);
  Write(table, 1, 1, "TWO WORDS AND MORE");
  // Each wrapped line is recorded as a text of its own, so in a table of one cell the number of
  // texts is the number of lines.
  const auto lines = [&] { return Recorder(RepOf(table)).texts.size(); };
  const std::size_t narrow = lines();
  ASSERT_GT(narrow, 1U);
  ASSERT_EQ(table->SetColumnWidth(200, 1, 1), kQelOk);
  EXPECT_EQ(lines(), 1U);
}

TEST_F(TableDisplay, AMoveShiftsTheRepInPlace) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelRef<QelDrwTable2DBagRep> rep = RepOf(table);
  std::vector<std::string> heard;
  QelBaseUnknown listener;
  AddCallback(&listener, table.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) { heard.push_back(news.IsA()); });
  QelIDrwAnnotation_var(table)->Move(5, -3);
  // One move sends exactly one notification, and the rep that existed before it is shifted rather
  // than replaced.
  EXPECT_THAT(heard, testing::ElementsAre("QelDrwTextModify"));
  EXPECT_EQ(RepOf(table).Get(), rep.Get());
  // The box 100 to 190 by 30 to 50, shifted by 5 and -3.
  EXPECT_THAT(Recorder(rep).Box(), IsBox(105, 195, 27, 47));
}

TEST_F(TableDisplay, InAViewOfScaleTwoTheTableKeepsItsSizeOnTheSheetUnlessItFollowsTheScale) {
  const QelIView_var scaled = document.AddView({.scale = 2});
  const QelIDftTable_var table = NewTable(2, 3, scaled);
  ASSERT_TRUE(table);
  const QelRef<QelDrwTable2DBagRep> rep = RepOf(table);
  ASSERT_TRUE(rep && rep->GetMatrix());
  // The length of the first matrix column is the scale of the rep. At 1/2 a column of 30 takes 15
  // in the view, which the view's scale of 2 turns into 30 on the sheet.
  EXPECT_NEAR(rep->GetMatrix()->GetComponents().first.Norm(), 0.5, 1e-6);

  ASSERT_EQ(QelIDrwTableModel_var(table)->SetScaleMode(1), kQelOk);
  // The update comes before the rep is asked for again, so that the new mode is taken into
  // account. With scale 1 the table follows the view, and the column becomes 60 on the sheet.
  QelISpecObject_var(table)->Update();
  const QelRef<QelDrwTable2DBagRep> fixed = RepOf(table);
  EXPECT_NEAR(fixed->GetMatrix()->GetComponents().first.Norm(), 1, 1e-6);
}

TEST_F(TableDisplay, AMergedBlockShowsItsFirstTextOverItAndNoLineInside) {
  const QelIDftTable_var table = NewTable(3, 3);
  Write(table, 2, 2, "M");
  Write(table, 3, 3, "Hidden");
  // The block covers rows 2 and 3 of columns 2 and 3, that is x from 130 to 190 and y from 40 to
  // 20.
  ASSERT_EQ(table->MergeCells(2, 2, 2, 2), kQelOk);
  const Recorder drawn(RepOf(table));
  // Lines outside the block remain: the one between rows 2 and 3 stops at the block's left edge,
  // and the one between columns 2 and 3 stops at its top. The points (160, 30) and (160, 25) lie
  // inside and must be blank.
  EXPECT_TRUE(drawn.HasSegment({100, 30}, {130, 30}));
  EXPECT_FALSE(drawn.IsInked({160, 30}));
  EXPECT_TRUE(drawn.HasSegment({160, 50}, {160, 40}));
  EXPECT_FALSE(drawn.IsInked({160, 25}));
  const Qel2DBoundingBox m = drawn.FindText(u"M").box;
  // No margins were set, so the text starts right at the top left corner of the block.
  EXPECT_NEAR(m.XMin(), 130, 1e-3);
  EXPECT_NEAR(m.YMax(), 40, 1e-3);
  for (const Recorder::Text& text : drawn.texts) EXPECT_NE(text.string, QelUnicodeString("Hidden"));
}

TEST_F(TableDisplay, ARowOrCellNotificationRefillsTheRepInPlace) {
  const QelIDftTable_var table = NewTable(2, 3);
  Write(table, 1, 1, "Before");
  const QelRef<QelDrwTable2DBagRep> rep = RepOf(table);
  Write(table, 1, 1, "After");
  QelISpecObject_var(TextOf(table, 1, 1))->Update();
  const QelI2DGeoVisu_var visu = table;
  const QelModifyRowAdded row(table.Get());
  const QelModifyCellChanged cell(table.Get());
  // The casts give both pointers one type, without which the list in braces has no common element
  // type to loop over.
  for (const QelNotification* news :
       {static_cast<const QelNotification*>(&row), static_cast<const QelNotification*>(&cell)}) {
    EXPECT_EQ(visu->ModifyRep(*news), QelRepChange::HandledInPlace);
    EXPECT_EQ(visu->GetRep(), rep.Get());
    EXPECT_THAT(Recorder(rep).Strings(), testing::Contains(QelUnicodeString("After")));
  }
  // A colour change of the lines is left to others: the answer is NotHandled, not a refill.
  const QelModifyVisProperties colour(table.Get(), QelVisGeometry::Lines, QelVisPropertyType::All,
                                      {});
  EXPECT_EQ(visu->ModifyRep(colour), QelRepChange::NotHandled);
}

TEST_F(TableDisplay, TheDisplayListsEachTextItShowsOnce) {
  const QelIDftTable_var table = NewTable(2, 2);
  ASSERT_EQ(table->MergeCells(1, 1, 1, 2), kQelOk);
  // The returned rep is not needed. The call makes sure that the table has been displayed before
  // its children are listed.
  RepOf(table);
  auto* display = QelCast<QelDrwTableVisuExt>(QelI2DGeoVisu_var(table).Get());
  ASSERT_TRUE(display);
  const std::optional<QelListValQelBaseUnknown_var> shown = display->GetChildrenList();
  ASSERT_TRUE(shown);
  // Four cells with two merged leave three texts, since the covered cell shows none.
  EXPECT_THAT(shown->Items(), SizeIs(3));
  // Compared by implementation object, because pointers to different interfaces of one object need
  // not be equal.
  EXPECT_EQ((*shown)[1].Get(), TextOf(table, 1, 1)->GetImpl());
}

TEST_F(TableDisplay, ADittoShowsTheTableWithItsTexts) {
  const QelIDftTable_var table = NewTable(2, 3);
  Write(table, 2, 2, "D");
  const QelIDftDittoVisu_var ditto = table;
  ASSERT_TRUE(ditto);
  auto* display = QelCast<QelDrwTable2DGeoVisu>(QelI2DGeoVisu_var(table).Get());
  ASSERT_TRUE(display);
  // The ditto interface leads back to the same display object, so both kinds of display share one
  // implementation.
  EXPECT_EQ(QelCast<QelDrwTable2DGeoVisu>(ditto.Get()), display);
  EXPECT_STREQ(display->IsA(), "QelDrwTable2DGeoVisu");
  const QelRef<Qel2DRep> rep = ditto->BuildDittoRep(nullptr, Qel3x3Matrix(), 0);
  ASSERT_TRUE(QelCast<QelDrwTable2DBagRep>(rep.Get()));
  EXPECT_THAT(Recorder(rep).Strings(), testing::Contains(QelUnicodeString("D")));
}

TEST_F(TableDisplay, AnInactiveTableDrawsAndPrintsEmpty) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelISpecAttrAccess_var attributes = table;
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag();
  const QelIUjoParmFactory_var parameters = document.Parameters();
  // The attribute does not hold a flag itself but refers to a boolean parameter, and the value
  // false makes the table inactive.
  attributes->SetSpecObject(key, parameters->CreateBoolean("Activity", false));
  QelISpecObject_var(table)->Update();
  EXPECT_TRUE(Recorder(RepOf(table)).IsEmpty());
  // Printing takes its own path to a rep, so it is checked apart from the display. Both still give
  // a rep of the table's type, only without content.
  const QelRef<Qel2DRep> printed = QelIDrwPrintable_var(table)->GetPrintableRep();
  ASSERT_TRUE(QelCast<QelDrwTable2DBagRep>(printed.Get()));
  EXPECT_TRUE(Recorder(printed).IsEmpty());
  TakeFailedChecks();
}

TEST_F(TableDisplay, AnInactiveTextInTheFirstColumnHidesItsRow) {
  const QelIDftTable_var table = NewTable(2, 3);
  Write(table, 1, 2, "Shown");
  Write(table, 2, 2, "Hidden");
  // The first cell of a row decides for the row: the inactive text is in (2, 1), yet the text in
  // (2, 2) disappears too.
  const QelISpecAttrAccess_var first = TextOf(table, 2, 1);
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag();
  first->SetSpecObject(key, document.Parameters()->CreateBoolean("Activity", false));
  const Recorder drawn(RepOf(table));
  EXPECT_THAT(drawn.Strings(), testing::Contains(QelUnicodeString("Shown")));
  EXPECT_THAT(drawn.Strings(), testing::Not(testing::Contains(QelUnicodeString("Hidden"))));
  // Only the first row is left, from 50 down to 40; the hidden row leaves no empty space in the
  // grid.
  EXPECT_THAT(drawn.Box(), IsBox(100, 190, 40, 50));
  TakeFailedChecks();
}

TEST_F(TableDisplay, APrintedTableShowsItsTexts) {
  const QelIDftTable_var table = NewTable(2, 3);
  Write(table, 1, 1, "P");
  const QelRef<Qel2DRep> printed = QelIDrwPrintable_var(table)->GetPrintableRep();
  ASSERT_TRUE(QelCast<QelDrwTable2DBagRep>(printed.Get()));
  EXPECT_THAT(Recorder(printed).Strings(), testing::Contains(QelUnicodeString("P")));
}

// A pick that looks for leaders and meets one of the table's leaders leaves the path empty: the
// leader is taken on its own. Any other pick ends at the table.
TEST_F(TableDisplay, APickOfLeadersThatMeetsALeaderEmptiesThePath) {
  const QelIDftTable_var table = NewTable(2, 2);
  QelIDftLeader_var leader;
  const double point[] = {60, 20};
  ASSERT_EQ(
      QelIDftElementWithLeader_var(table)->AddLeader(0, point, leader.Out(), QelSymbolType{1}),
      kQelOk);
  const QelRef<QelDrwTable2DBagRep> rep = RepOf(table);
  ASSERT_TRUE(rep);
  Qel2DRep* leaderRep = nullptr;
  Qel2DRep* otherRep = nullptr;
  // Sorts the children into a leader and something that is not one, as the cases below need a pick
  // of each kind.
  for (const QelRef<Qel2DRep>& child : rep->GetChildren()) {
    (QelCast<QelDrwLeaderRep>(child.Get()) ? leaderRep : otherRep) = child.Get();
  }
  ASSERT_TRUE(leaderRep && otherRep);
  // The path already holds two steps before decoding. The result thus shows whether they were
  // emptied, or kept with the table added.
  const QelBaseUnknown_var before[] = {view.Get(), leader.Get()};
  const auto decode = [&](QelInteractiveContext context, Qel2DRep* next) {
    QelPickPath picked(rep.Get());
    picked.SetInteractiveContext(context);
    picked.AddChildElement(next);
    QelPathElement path;
    for (const QelBaseUnknown_var& step : before) path.AddChildElement(step.Get());
    EXPECT_EQ(QelI2DGeoVisu_var(table)->DecodeGraphic(picked, path), kQelOk);
    return path;
  };
  // Size 0 means that the view and the leader put in beforehand are gone too, and not merely that
  // the table was left out.
  EXPECT_EQ(decode(QelInteractiveContext::LeaderPick, leaderRep).GetSize(), 0);
  struct Case {
    QelInteractiveContext context;
    Qel2DRep* next;
  };
  // Each case lacks one of the two conditions: the context is not LeaderPick, or the element met
  // is not a leader. Nothing met at all, the null pointer, counts as the latter.
  for (const Case& other : {Case{QelInteractiveContext::None, leaderRep},
                            Case{QelInteractiveContext::Lasting, leaderRep},
                            Case{QelInteractiveContext::LeaderPick, otherRep},
                            Case{QelInteractiveContext::LeaderPick, nullptr}}) {
    // The trace names the context only, so the last two cases carry the same number in a failure
    // message.
    SCOPED_TRACE(static_cast<int>(other.context));
    const QelPathElement path = decode(other.context, other.next);
    // The view, the leader and then the table as the last step.
    ASSERT_EQ(path.GetSize(), 3);
    EXPECT_TRUE(table->IsEqual(path.GetLeaf()));
  }
}

}  // namespace

namespace {

// A table whose model another framework withholds: it has its cells, and nothing to lay them out
// by.
constexpr char kModelFreeTable[] = "TestModelFreeTable";
[[maybe_unused]] const QelLateType& kModelFreeType =
    QelLateType::Define(kModelFreeTable, DfDrwTable, kQelDraftCatalog);
// The interface is withheld under the name of the derived type, so ordinary tables in the other
// tests keep their model.
QEL_WITHHOLD(kModelFreeTable, QelIDrwTableModel);

}  // namespace

TEST_F(TableDisplay, WithoutItsModelACellChangeIsNotTakenAsRefilled) {
  // Instantiated directly from its type and not through the factory, because the factory calls of
  // the fixture make ordinary tables.
  const QelISpecObject_var feature =
      QelOsmSUHandler(kModelFreeType).Instanciate(document.Container());
  const QelI2DGeoVisu_var visu = feature;
  ASSERT_TRUE(visu);
  // Guards the premise of the test: if the model were there, the refill could succeed and the
  // result below would prove nothing.
  ASSERT_FALSE(QelIDrwTableModel_var(feature));
  const QelRef<Qel2DRep> shown = visu->GiveRep();
  ASSERT_TRUE(QelCast<QelDrwTable2DBagRep>(shown.Get()));
  // Takes the failures raised while the first rep was built, so that the count at the end belongs
  // to the notification.
  TakeFailedChecks();

  // The rep could not be refilled, so the notification goes to the rebuild.
  const QelModifyCellChanged cell(feature.Get());
  // What matters is that the change is not claimed as done in place, since the caller would then
  // keep showing the old rep.
  EXPECT_NE(visu->ModifyRep(cell), QelRepChange::HandledInPlace);
  EXPECT_GE(TakeFailedChecks("NULL handler"), 1);
}
