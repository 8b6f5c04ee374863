/*
 * Exercises a drawing table through the services that act on it from outside: colour substitution,
 * isolation, version upgrade, parameter visits and the clipboard. Each test builds its own tables
 * with the fixture, converts the table handle to the interface under test and reads the effect
 * back from the table, its cells or its bill. In the bill tests, whether a copy takes the bill
 * along depends on how many tables represent that bill, so the SetAssociatedBOM calls must come
 * before the copy or extraction they are to influence.
 */
#include "QelIAnnBOMRepresentation.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelICutAndPastable.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIType.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

// The fourth component is 0 here and in the SubstituteColor arguments; SameRGB leaves it out of
// its comparison.
constexpr QelColor kRed{255, 0, 0, 0};
constexpr QelColor kBlue{0, 0, 255, 0};

class TableIsolationTest : public PublicTableTest {
 protected:
  // When no colour comes back, the fallback (1, 1, 1) takes its place. It equals none of the red,
  // blue and black used below, so a missing value fails an expectation instead of passing for
  // black.
  static QelColor LinesColor(const QelBaseUnknown_var& object) {
    QelVisPropertiesValues values;
    QelIVisProperties_var(object)->GetPropertiesAtt(
        values, QelVisPropertyType::Color, QelVisGeometry::Lines, QelVisSubElement::Shapes);
    return values.color.value_or(QelColor{1, 1, 1, 1});
  }
  static void SetLinesColor(const QelBaseUnknown_var& object, QelColor color) {
    // The geometry and sub-element must stay the same as in LinesColor, or the tests would read a
    // different property from the one they set.
    QelIVisProperties_var(object)->SetPropertiesAtt({.color = color}, QelVisPropertyType::Color,
                                                    QelVisGeometry::Lines,
                                                    QelVisSubElement::Shapes);
  }
  static bool SameRGB(QelColor a, QelColor b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  }
};

// SubstituteColor takes the four components of the old colour, then those of the new one. At the
// first call cell (2, 1) is red and the table is black, so the cell turns blue and the table keeps
// its black: the cells are reached whatever the table's own colour is. Once the table is red, the
// same call turns it blue too.
TEST_F(TableIsolationTest, ASubstituteColourReachesEveryCellAndTheTableOnlyWhenItHasTheOld) {
  const QelIDftTable_var table = NewTable(2, 2);
  SetLinesColor(Cell(table, 2, 1), kRed);
  SetLinesColor(table, QelColor{0, 0, 0, 0});
  const QelI2DSubstituteColor_var substitute = table;
  ASSERT_TRUE(substitute);
  ASSERT_EQ(substitute->SubstituteColor(255, 0, 0, 0, 0, 0, 255, 0), kQelOk);
  EXPECT_TRUE(SameRGB(LinesColor(Cell(table, 2, 1)), kBlue));
  EXPECT_TRUE(SameRGB(LinesColor(table), QelColor{0, 0, 0, 0}));

  SetLinesColor(table, kRed);
  ASSERT_EQ(substitute->SubstituteColor(255, 0, 0, 0, 0, 0, 255, 0), kQelOk);
  EXPECT_TRUE(SameRGB(LinesColor(table), kBlue));
}

// Isolation drops the link to the other table but keeps the table's own content: both cells still
// resolve, and the stored cell list still has 1 x 2 = 2 entries.
TEST_F(TableIsolationTest, IsolationCutsTheLinksToTheProductStructure) {
  const QelIDftTable_var table = NewTable(1, 2);
  const QelIDftTable_var other = NewTable(1, 1);
  ASSERT_EQ(table->AddPSLink(other.Get()), kQelOk);
  ASSERT_EQ(QelIAnnIsolate_var(table)->Isolate(QelIAnnIsolate::ModeToIsolate::All), kQelOk);
  QelListValQelBaseUnknown_var links;
  table->GetPSLinks(links);
  EXPECT_TRUE(links.IsEmpty());
  for (int column = 1; column <= 2; ++column) EXPECT_TRUE(Cell(table, 1, column)) << column;
  EXPECT_EQ(Access(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList()).Size(), 2);
}

TEST_F(TableIsolationTest, AnUpgradeStampsTheCurrentVersionOnEveryTable) {
  const QelIDftTable_var table = NewTable(1, 1);
  const QelIDrwTableModel_var model = table;
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  // The second round starts from the version that is already current, so Upgrade must also succeed
  // where there is nothing to raise.
  for (const int stored : {5, current}) {
    // An earlier version is written all the same, as a stored table has it.
    model->SetVersion(stored);
    // Takes away the check that SetVersion may have raised. The count is not tested, because the
    // two stored versions need not both raise it.
    TakeFailedChecks("Invalid version number");
    ASSERT_EQ(QelIVurUpgrade_var(table)->Upgrade(), kQelOk);
    int version = 0;
    model->GetVersion(version);
    EXPECT_EQ(version, current) << stored;
  }
}

// Parameters go on cells (1, 1), (2, 1) and (1, 2). The visit must yield the first two, one for
// each row, and not the third, which lies in the second column. Without a parameter on (1, 2) the
// last expectation would hold trivially.
TEST_F(TableIsolationTest, AVisitOfTheTableGoesIntoTheFirstCellOfEachRow) {
  const QelIDftTable_var table = NewTable(2, 2);
  const QelIInstance_var instance = table;
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Type()->Name(), "DrwTable");
  const QelIUjoParmFactory_var parameters = document.Container();
  for (const auto& [row, column] : {std::pair{1, 1}, {2, 1}, {1, 2}}) {
    const QelIUjoParm_var parameter =
        parameters->CreateString(Name(row, column), QelUnicodeString("value"));
    ASSERT_EQ(QelIParmPublisher_var(Cell(table, row, column))->Append(parameter), kQelOk);
  }
  std::vector<QelISpecObject_var> seen;
  QelIParmPublisher_var(table)->VisitChildren(
      [&](const QelISpecObject_var& child) { seen.push_back(child); });
  std::vector<QelUnicodeString> names;
  for (const QelISpecObject_var& child : seen) {
    // Children that are not parameters are passed over, and the superset match allows further
    // names, so neither the full set of children nor their order is fixed here.
    if (const QelIUjoParm_var parameter = child) names.push_back(parameter->Name());
  }
  EXPECT_THAT(names, testing::IsSupersetOf({Name(1, 1), Name(2, 1)}));
  EXPECT_THAT(names, testing::Not(testing::Contains(Name(1, 2))));
}

class TableBOMPasteTest : public PublicTableTest {
 protected:
  QelIAnnBOM_var NewBOM() const {
    QelIAnnBOM_var bom;
    QelIAnnBOMs_var(document.Drawing())->CreateBOM(bom);
    return bom;
  }
};

// Both tables represent one bill and the first continues in the second, but only the first is
// copied. The paste therefore yields a single object, with no bill beside it, and the copy has
// neither a bill nor a next table. The last expectation makes sure that cutting the copy loose
// does not cut the source.
TEST_F(TableBOMPasteTest, APastedTableOfASharedBillIsCutFromItAndKeepsItsTexts) {
  const QelIAnnBOM_var bom = NewBOM();
  const QelIDftTable_var first = NamedTable(3, 2), second = NamedTable(3, 2);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(first)->SetAssociatedBOM(bom.Get(), 1, 2), kQelOk);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(second)->SetAssociatedBOM(bom.Get(), 3, 4), kQelOk);
  ASSERT_EQ(first->SetNextTable(second.Get()), kQelOk);
  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Copy({first}), kQelOk);
  const QelListValQelBaseUnknown_var pasted = clipboard.Paste(view.Get());
  ASSERT_EQ(pasted.Size(), 1);
  // These lists count from 1, so the only pasted object is at index 1.
  const QelIDftTable_var copy = pasted[1];
  EXPECT_FALSE(QelIAnnBOMRepresentation_var(copy)->HasAssociatedBOM());
  EXPECT_EQ(Texts(copy), Texts(first));
  QelIDftTable_var next;
  copy->GetNextTable(next.Out());
  EXPECT_FALSE(next);
  EXPECT_TRUE(QelIAnnBOMRepresentation_var(first)->HasAssociatedBOM());
}

// The same extraction runs twice on one table, and what changes in between is that a second table
// joins the bill. Locate gives a position from 1, or 0 for an object that is not in the list:
// above 0 while the table is alone, 0 once the bill is shared.
TEST_F(TableBOMPasteTest, ATableThatAloneShowsItsBillTakesTheBillAlong) {
  const QelIAnnBOM_var bom = NewBOM();
  const QelIDftTable_var table = NamedTable(2, 2), other = NamedTable(2, 2);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(table)->SetAssociatedBOM(bom.Get(), 1, 1), kQelOk);
  const QelICutAndPastable_var pastable = table;
  QelListValQelBaseUnknown_var extracted;
  ASSERT_EQ(pastable->BoundaryExtract(extracted, {table}, nullptr), kQelOk);
  EXPECT_TRUE(extracted.Locate(QelBaseUnknown_var(bom)) > 0);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(other)->SetAssociatedBOM(bom.Get(), 2, 2), kQelOk);
  QelListValQelBaseUnknown_var shared;
  ASSERT_EQ(pastable->BoundaryExtract(shared, {table}, nullptr), kQelOk);
  EXPECT_EQ(shared.Locate(QelBaseUnknown_var(bom)), 0);
}

TEST_F(TableBOMPasteTest, APastedCopyKeepsTheCopyOfTheBillThatItAloneShows) {
  const QelIAnnBOM_var bom = NewBOM();
  const QelIDftTable_var table = NamedTable(2, 2);
  ASSERT_EQ(QelIAnnBOMRepresentation_var(table)->SetAssociatedBOM(bom.Get(), 1, 1), kQelOk);
  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Copy({table}), kQelOk);
  const QelListValQelBaseUnknown_var pasted = clipboard.Paste(view.Get());
  // The copied bill may be pasted beside the table, so the table is found by what it converts to
  // and not by its position.
  const auto copy = std::ranges::find_if(
      pasted, [](const QelBaseUnknown_var& object) { return bool(QelIDftTable_var(object)); });
  ASSERT_NE(copy, pasted.end());
  const QelIAnnBOM_var copiedBOM = QelIAnnBOMRepresentation_var(*copy)->GetAssociatedBOM();
  ASSERT_TRUE(copiedBOM);
  EXPECT_FALSE(copiedBOM->IsEqual(bom.Get()));
  EXPECT_EQ(Texts(QelIDftTable_var(*copy)), Texts(table));
  // The original keeps its own bill, which still lists it alone.
  EXPECT_TRUE(QelIAnnBOMRepresentation_var(table)->GetAssociatedBOM()->IsEqual(bom.Get()));
  // Had the pasted table been entered in the source bill, this list would hold 2 entries.
  const QelISpecAttrAccess_var lists = bom;
  EXPECT_EQ(lists->GetListSize(lists->GetAttrKey("ListBOMRep")), 1);
}

}  // namespace
