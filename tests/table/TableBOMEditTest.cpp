#include "QelIAnnBOMRepresentation.h"
#include "QelIDftTableEditor.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

/// A table of a title row and three item rows, whose first column shows a property of the bill.
class TableBOMEditTest : public PublicTableTest {
 protected:
  TableBOMEditTest() {
    QelIAnnBOMs_var(document.Drawing())->CreateBOM(bom);
    representation->SetAssociatedBOM(bom.Get(), 1, 3);
    representation->SetRowIDs({-1, 1, 2, 3});
    representation->SetColumnIDs({u"Number", u""});
  }

  std::pair<int, int> Items() const {
    int first = 0, last = 0;
    representation->GetFirstBOMItem(first);
    representation->GetLastBOMItem(last);
    return {first, last};
  }

  std::vector<int> RowIDs() const {
    QelRawCollint ids;
    representation->GetRowIDs(ids);
    return ids.Items();
  }

  QelIDftTable_var table = NamedTable(4, 2);
  QelIAnnBOMRepresentation_var representation = table.Get();
  QelIDftTableEditor_var editor = table.Get();
  QelIAnnBOM_var bom;
};

TEST_F(TableBOMEditTest, NewRowsHaveNoItemAndTheirIdsComeInTheirPlace) {
  ASSERT_TRUE(representation->HasAssociatedBOM());
  ASSERT_EQ(table->InsertRows(nullptr, 2, 2), kQelOk);
  EXPECT_THAT(RowIDs(), ElementsAre(-1, 0, 0, 1, 2, 3));
  ASSERT_EQ(table->RemoveRow(4), kQelOk);
  EXPECT_THAT(RowIDs(), ElementsAre(-1, 0, 0, 2, 3));
}

TEST_F(TableBOMEditTest, ATurnedTableOfABillTakesNoRows) {
  for (const int transform : {1, 3, 6, 7}) {
    SCOPED_TRACE(transform);
    Access(table)->SetInteger(Keys::GetKeyDrwTableInvertAtt(), transform);
    const std::vector<int> words = Words(table);
    EXPECT_EQ(table->InsertRows(nullptr, 2, 1), kQelUnexpected);
    EXPECT_EQ(table->RemoveRow(2), kQelUnexpected);
    EXPECT_GE(TakeFailedChecks(), 2);
    EXPECT_EQ(Words(table), words);
  }
  Access(table)->SetInteger(Keys::GetKeyDrwTableInvertAtt(), 0);
  EXPECT_THAT(RowIDs(), ElementsAre(-1, 1, 2, 3));
  Access(table)->SetInteger(Keys::GetKeyDrwTableInvertAtt(), 2);
  EXPECT_EQ(table->InsertRows(nullptr, 0, 1), kQelOk);
  EXPECT_EQ(Rows(table), 5);
}

TEST_F(TableBOMEditTest, ABillTableOnlyReversesItsRows) {
  EXPECT_EQ(table->Invert(1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_FALSE(editor->CanInvert());
  EXPECT_EQ(editor->Invert(2), kQelFail);
  EXPECT_EQ(table->Invert(2), kQelOk);
}

TEST_F(TableBOMEditTest, ItemRowsAndTiedColumnsStay) {
  editor->SelectRows(2, 2);
  EXPECT_FALSE(editor->CanRemove());
  EXPECT_EQ(editor->RemoveRows(), kQelFail);
  editor->SelectRows(1, 1);
  EXPECT_TRUE(editor->CanRemove());
  // The title row may go, but not the tied column through it.
  EXPECT_EQ(editor->RemoveColumns(), kQelFail);
  EXPECT_EQ(Columns(table), 2);
  // An untied column may go, but not the item rows through it.
  editor->SelectColumns(2, 2);
  EXPECT_TRUE(editor->CanRemove());
  EXPECT_EQ(editor->RemoveRows(), kQelFail);
  EXPECT_EQ(Rows(table), 4);
  ASSERT_EQ(editor->RemoveColumns(), kQelOk);
  EXPECT_EQ(Columns(table), 1);
}

TEST_F(TableBOMEditTest, CellsThatTheBillFillsAreNotMerged) {
  editor->SelectCells(1, 1, 1, 2);
  EXPECT_TRUE(editor->CanMerge());
  editor->SelectCells(2, 1, 3, 2);
  EXPECT_FALSE(editor->CanMerge());
  EXPECT_EQ(editor->MergeCells(), kQelFail);
  editor->SelectCells(2, 2, 3, 2);
  EXPECT_TRUE(editor->CanMerge());
}

TEST_F(TableBOMEditTest, ASplitOfABillTableWithoutItemsIsRefusedBeforeTheCut) {
  const std::vector<int> words = Words(table);
  representation->SetRowIDs({-1, 0, 0, 0});
  representation->SetAssociatedBOM(bom.Get(), 0, 0);
  QelBaseUnknown_var lower;
  EXPECT_EQ(QelIDrwTableModel_var(table)->SplitTable(3, lower), kQelUnexpected);
  EXPECT_FALSE(lower);
  EXPECT_EQ(Rows(table), 4);
  EXPECT_EQ(Words(table), words);
  EXPECT_GE(TakeFailedChecks(), 1);
}

// The title row stays above; the only item goes below with the bill, which the upper piece leaves.
TEST_F(TableBOMEditTest, ASplitBelowTheTitleOfABillOfOneItemGivesTheBillToTheLowerPiece) {
  representation->SetRowIDs({-1, 1, 0, 0});
  representation->SetLastBOMItem(1);
  QelBaseUnknown_var lower;
  ASSERT_EQ(QelIDrwTableModel_var(table)->SplitTable(2, lower), kQelOk);
  const QelIAnnBOMRepresentation_var moved = lower;
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->HasAssociatedBOM());
  EXPECT_FALSE(representation->HasAssociatedBOM());
  EXPECT_EQ(Rows(table), 1);
  EXPECT_EQ(Rows(QelIDftTable_var(lower)), 3);
}

// A table that its bill no longer lists, as a stored document may hold it, cannot leave the bill
// when a split below its title gives the lower piece every item: the split is refused after the
// cut, and the table takes its rows and its link back.
TEST_F(TableBOMEditTest, ASplitThatTheBillRefusesLeavesTheTableWhole) {
  // Red lines round black texts: the piece would give the texts it took the table's colour.
  constexpr QelColor kRed{200, 0, 0};
  QelIVisProperties_var(table)->SetPropertiesAtt({.color = kRed}, QelVisPropertyType::Color,
                                                 QelVisGeometry::Lines);
  QelListValQelBaseUnknown_var cells;
  table->GetCells(cells);
  for (const QelBaseUnknown_var& cell : cells) {
    QelIVisProperties_var(cell)->SetPropertiesAtt({.color = kQelBlack}, QelVisPropertyType::Color,
                                                  QelVisGeometry::Lines);
  }
  QelIAnnBOMReportRepresentation_var report;
  ASSERT_EQ(bom->GetReportRepresentation(report), kQelOk);
  ASSERT_EQ(report->RemoveRepresentation(QelISpecObject_var(table).Get()), kQelOk);
  const std::vector<int> words = Words(table);
  QelBaseUnknown_var lower;
  EXPECT_EQ(QelIDrwTableModel_var(table)->SplitTable(2, lower), kQelUnexpected);
  EXPECT_FALSE(lower);
  EXPECT_EQ(Rows(table), 4);
  EXPECT_EQ(Words(table), words);
  EXPECT_TRUE(representation->HasAssociatedBOM());
  // The link as it was: items 1 to 3, of the first kind.
  EXPECT_EQ(Items(), std::make_pair(1, 3));
  int kind = -1;
  representation->GetRepType(kind);
  EXPECT_EQ(kind, 0);
  table->GetCells(cells);
  for (const QelBaseUnknown_var& cell : cells) {
    QelVisPropertiesValues look;
    QelIVisProperties_var(cell)->GetPropertiesAtt(look, QelVisPropertyType::Color,
                                                  QelVisGeometry::Lines);
    EXPECT_EQ(look.color, kQelBlack);
  }
  TakeFailedChecks();
}

}  // namespace
