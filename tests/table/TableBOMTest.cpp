/*
 * Checks how a drafting table and a bill of material are linked: the range of items the table
 * shows, and the ids it stores for its rows and columns. The fixture gives each test a fresh table
 * of 4 rows and 2 columns and an unlinked bill; the test views the table through its item
 * interface and links the two with SetAssociatedBOM. The link is visible from both ends, since the
 * bill lists the tables that show it.
 */
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "tests/support/FailedChecks.h"

namespace {

using testing::ElementsAre;

class TableBOM : public testing::Test {
 protected:
  TableBOM() {
    const double position[] = {0, 0};
    QelIAnnFactory_var(view)->CreateTable(position, 4, 2, 10, 30, table.Out(), nullptr);
    QelIAnnBOMs_var(document.Drawing())->CreateBOM(bom);
  }

  QelIAnnBOMRepresentation_var Representation() const { return table; }
  // Reads the bill's own list, so a link is checked apart from what the table says of itself.
  int Representations() const {
    return QelISpecAttrAccess_var(bom)->GetListSize(
        QelISpecAttrAccess_var(bom)->GetAttrKey("ListBOMRep"));
  }

  // Members are initialised in this order: the document must exist before it adds the view, and
  // both before the constructor body makes the table and the bill.
  DraftingDocument document;
  QelIView_var view = document.AddView();
  QelIDftTable_var table;
  QelIAnnBOM_var bom;
};

TEST_F(TableBOM, ALinkedTableKeepsItsItemsAndIsListedByItsBill) {
  const QelIAnnBOMRepresentation_var items = Representation();
  ASSERT_TRUE(items && bom);
  EXPECT_FALSE(items->HasAssociatedBOM());
  // Starts at a value no answer has, so the 0 below must have been written by the call, although
  // it returns kQelFalse.
  int item = -5;
  EXPECT_EQ(items->GetFirstBOMItem(item), kQelFalse);
  EXPECT_EQ(item, 0);
  // Unlinked, no row is looked for.
  for (const auto find :
       {&QelIAnnBOMRepresentation::GetTitleRow, &QelIAnnBOMRepresentation::GetFirstItemRow,
        &QelIAnnBOMRepresentation::GetLastItemRow}) {
    int row = 0;
    EXPECT_EQ(((*items).*find)(row), kQelFalse);
    EXPECT_EQ(row, 1);
  }

  ASSERT_EQ(items->SetAssociatedBOM(bom.Get(), 3, 5), kQelOk);
  EXPECT_TRUE(items->HasAssociatedBOM());
  EXPECT_EQ(items->GetAssociatedBOM().Get(), bom->GetImpl());
  EXPECT_EQ(Representations(), 1);
  ASSERT_EQ(items->GetLastBOMItem(item), kQelOk);
  EXPECT_EQ(item, 5);
  int kind = -1;
  ASSERT_EQ(items->GetRepType(kind), kQelOk);
  EXPECT_EQ(kind, 0);
  // A second link is refused and changes nothing.
  EXPECT_EQ(items->SetAssociatedBOM(bom.Get(), 1, 1), kQelUnexpected);
  EXPECT_EQ(Representations(), 1);
  TakeFailedChecks();

  // The last item forgotten, the first stays.
  ASSERT_EQ(items->SetLastBOMItem(0), kQelOk);
  items->GetLastBOMItem(item);
  EXPECT_EQ(item, 0);
  items->GetFirstBOMItem(item);
  EXPECT_EQ(item, 3);
  for (const int refused : {2, -1}) EXPECT_EQ(items->SetRepType(refused), kQelInvalidArg);

  ASSERT_EQ(items->RemoveAssociatedBOM(), kQelOk);
  EXPECT_FALSE(items->HasAssociatedBOM());
  EXPECT_EQ(Representations(), 0);
  EXPECT_EQ(items->GetNbRowIDs(), 0);
  EXPECT_EQ(items->RemoveAssociatedBOM(), kQelOk);
}

TEST_F(TableBOM, RowIdsFollowTheDisplayedRowsAndTellTheDirection) {
  const QelIAnnBOMRepresentation_var items = Representation();
  ASSERT_EQ(items->SetAssociatedBOM(bom.Get(), 1, 3), kQelOk);
  // One id for each of the 4 rows, -1 for the title and then the items: item 2 is in row 3 and the
  // last item, 3, in row 4. Two ids for 4 rows are refused.
  ASSERT_EQ(items->SetRowIDs({-1, 1, 2, 3}), kQelOk);
  EXPECT_EQ(items->SetRowIDs({-1, 1}), kQelInvalidArg);
  TakeFailedChecks();
  bool after = true;
  ASSERT_EQ(items->IsTitleAfterItems(after), kQelOk);
  EXPECT_FALSE(after);
  int row = 0;
  ASSERT_EQ(items->GetRowOfItem(2, row), kQelOk);
  EXPECT_EQ(row, 3);
  ASSERT_EQ(items->GetLastItemRow(row), kQelOk);
  EXPECT_EQ(row, 4);

  // Upside down, the same stored ids read from the bottom.
  ASSERT_EQ(table->Invert(2), kQelOk);
  QelRawCollint ids;
  ASSERT_EQ(items->GetRowIDs(ids), kQelOk);
  EXPECT_THAT(ids.Items(), ElementsAre(3, 2, 1, -1));
  ASSERT_EQ(items->IsTitleAfterItems(after), kQelOk);
  EXPECT_TRUE(after);
  // The ids now read 3, 2, 1, -1 from the top, so item 3 is in row 1, and row 2 holds item 2,
  // which was in row 3 before.
  ASSERT_EQ(items->GetRowOfItem(3, row), kQelOk);
  EXPECT_EQ(row, 1);
  int item = 0;
  ASSERT_EQ(items->GetItemOfRow(2, item), kQelOk);
  EXPECT_EQ(item, 2);
  // Ids are written in the displayed order in which they are read, so giving the list back leaves
  // the title in row 4.
  ASSERT_EQ(items->SetRowIDs(ids), kQelOk);
  EXPECT_EQ(items->GetNbRowIDs(), 4);
  items->GetTitleRow(row);
  EXPECT_EQ(row, 4);

  // Turned, the rows are columns: nothing that depends on their order answers.
  ASSERT_EQ(items->RemoveAssociatedBOM(), kQelOk);
  ASSERT_EQ(table->Invert(3), kQelOk);
  ASSERT_EQ(items->SetAssociatedBOM(bom.Get(), 1, 3), kQelOk);
  EXPECT_EQ(items->GetRowIDs(ids), kQelUnexpected);
  EXPECT_EQ(items->GetRowOfItem(1, row), kQelUnexpected);
  TakeFailedChecks();
}

TEST_F(TableBOM, ColumnIdsNameTheBillsProperties) {
  const QelIAnnBOMRepresentation_var items = Representation();
  QelUnicodeString id("kept");
  EXPECT_EQ(items->GetColumnID(1, id), kQelFalse);
  EXPECT_TRUE(id.IsEmpty());
  // Ids are accepted before a bill is linked, and an empty one may stand for a column. There must
  // be one for each of the 2 columns: a single id is refused below.
  ASSERT_EQ(items->SetColumnIDs({QelUnicodeString("Number"), QelUnicodeString()}), kQelOk);
  ASSERT_EQ(items->SetAssociatedBOM(bom.Get(), 1, 1), kQelOk);
  ASSERT_EQ(items->GetColumnID(1, id), kQelOk);
  EXPECT_EQ(id, QelUnicodeString("Number"));
  EXPECT_EQ(items->GetColumnID(3, id), kQelFalse);
  EXPECT_EQ(items->SetColumnIDs({QelUnicodeString("Number")}), kQelInvalidArg);
  TakeFailedChecks();
}

}  // namespace
