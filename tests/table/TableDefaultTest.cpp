/*
 * Checks how a table is stored as the default of its document and what later tables take from it.
 * A test stores a table through QelIDrwDefault, then finds the stored copy as a member of the
 * document's default container and reads its attributes directly. New tables are made either by
 * the usual factory path or by CreateFromDefault, and are compared with that copy. The document
 * holds one default table at a time, so the order of the store calls decides which one counts.
 */
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/table/PublicTableFixture.h"

namespace {

constexpr QelColor kBlue{0, 0, 255};

class TableDefaultTest : public PublicTableTest {
 protected:
  // The container belongs to the document, not to a table, so a default stored through one table
  // can be reached through another.
  QelIDrwDefaultContainer_var Defaults() const {
    return QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  }
  QelListValQelISpecObject_var StoredTables() const {
    return QelIContainer_var(Defaults())->ListMembers(DfDrwTable);
  }
  // Black stands in where no colour is set, which keeps a missing colour distinct from the blue
  // under test. Opaque leaves transparency out of the comparison.
  static QelColor LineColor(const QelBaseUnknown_var& table) {
    QelVisPropertiesValues values;
    QelIVisProperties_var(table)->GetPropertiesAtt(values, QelVisPropertyType::Color,
                                                   QelVisGeometry::Lines, QelVisSubElement::Shapes);
    return values.color.value_or(kQelBlack).Opaque();
  }
};

TEST_F(TableDefaultTest, ADefaultKeepsOneCellAndTheLinesAndANewTableTakesThem) {
  const QelIDftTable_var model = NamedTable(3, 4);
  QelILineicGraphicProperties_var(model.Get())->SetColor(0, 0, 255);
  // An alignment is kept in the cell words, so this gives the default something that it must not
  // keep.
  model->SetCellAlignment(2, 2, 5);
  QelIDrwDefault_var(model.Get())->StoreAsDefault("DrwDressUp");

  ASSERT_EQ(StoredTables().Size(), 1);
  const QelISpecObject_var stored = StoredTables()[1];
  const QelISpecAttrAccess_var access = stored;
  ASSERT_EQ(access->GetListSize(Keys::GetKeyDrwTableCellList()), 1);
  QelUnicodeString kept;
  // Of the twelve cells only the first is kept.
  QelIDrwText_var(access->GetSpecObject(Keys::GetKeyDrwTableCellList(), 1))->GetString(kept, 0, 0);
  EXPECT_EQ(kept, Name(1, 1));
  // Sizes and cell words belong to a 3 by 4 table and would not fit a new table of another size.
  for (const auto key :
       {Keys::GetKeyDrwTableColSize(), Keys::GetKeyDrwTableRowSize(),
        Keys::GetKeyDrwTableCellAttributeList(), Keys::GetKeyDrwTableSizeColRowTable()}) {
    EXPECT_FALSE(access->HasValue(key));
  }
  EXPECT_EQ(access->GetString(Keys::GetKeyDrwAnnotationContext()), QelUnicodeString(u"DrwDressUp"));
  EXPECT_EQ(LineColor(stored), kBlue);

  const QelIDftTable_var made = NewTable(2, 2);
  // The one cell of the default is not the size of the new table: it still gets one text for each
  // of its four cells.
  EXPECT_EQ(QelISpecAttrAccess_var(made.Get())->GetListSize(Keys::GetKeyDrwTableCellList()), 4);
  EXPECT_EQ(Texts(made).size(), 4U);
  EXPECT_EQ(LineColor(made), kBlue);
}

TEST_F(TableDefaultTest, StoringAgainReplacesTheDefaultAndALeaderIsNotKept) {
  const QelIDftTable_var first = NamedTable(2, 2);
  QelIDrwDefault_var(first.Get())->StoreAsDefault("DrwDressUp");
  const QelIDftTable_var second = NamedTable(1, 1);
  const double point[] = {-20, -20};
  QelIDftLeader_var leader;
  ASSERT_EQ(QelIDftElementWithLeader_var(second.Get())
                ->AddLeader(0, point, leader.Out(), QelSymbolType{1}),
            kQelOk);
  // Another context than the first store, so the string read below tells which of the two tables
  // was kept.
  QelIDrwDefault_var(second.Get())->StoreAsDefault("DrwDetail");

  ASSERT_EQ(StoredTables().Size(), 1);
  const QelISpecObject_var stored = StoredTables()[1];
  EXPECT_EQ(QelISpecAttrAccess_var(stored)->GetString(Keys::GetKeyDrwAnnotationContext()),
            QelUnicodeString(u"DrwDetail"));
  // The leader is left out of the stored copy only; the table it was added to still has it.
  EXPECT_EQ(QelIDrwEltWithLeader_var(stored)->GetNbLeader(), 0);
  EXPECT_EQ(QelIDrwEltWithLeader_var(second.Get())->GetNbLeader(), 1);

  // The call goes through the first table although the default now comes from the second. The
  // result has the single kept cell, not the four of the table asked.
  const QelISpecObject_var made =
      QelIDrwDefault_var(first.Get())->CreateFromDefault({}, document.Container());
  ASSERT_TRUE(made);
  EXPECT_EQ(QelISpecAttrAccess_var(made)->GetListSize(Keys::GetKeyDrwTableCellList()), 1);
}

TEST_F(TableDefaultTest, WithoutADefaultNothingIsCreated) {
  const QelIDftTable_var table = NewTable(1, 1);
  const QelIDrwDefault_var defaults = table.Get();
  // Having no default is an ordinary empty result. A null container also gives an empty result,
  // but counts as one failed check.
  EXPECT_FALSE(defaults->CreateFromDefault({}, document.Container()));
  EXPECT_EQ(StoredTables().Size(), 0);
  EXPECT_FALSE(defaults->CreateFromDefault({}, nullptr));
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
}

}  // namespace
