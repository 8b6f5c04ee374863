/*
 * Listens to a table's dispatcher and checks which news about a cell reach subscribers unchanged
 * and which become a modification of the whole table. SetUp connects a listener that writes down
 * each notification as class and object; the tests dispatch news on cell (1, 2) and compare the
 * list in order. The outcome depends on the DRWTABLE_MODIFCELL switch, the resize setting, a
 * selected part of the text and the activation of the table's events manager.
 */
#include "QelDrwTextSwitchToEditMode.h"
#include "QelIDrwTableModelEventsManager.h"

#include "platform/annotation/QelIDrwSubString.h"
#include "platform/system/QelEnvironment.h"
#include "platform/system/QelSettingRepository.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What reaches the subscribers of a table, as "class of the news, object": "table" or "cell".
class TableModelEventsTest : public TableModelFixture {
 protected:
  void SetUp() override {
    AddCallback(&listener, QelIModelEvents_var(table)->GetDispatcher(),
                QelNotificationDispatcher::GetConnexion(),
                [this](QelBaseUnknown&, const QelNotification& news) {
                  // The cast gives null for news that is no model notification. Such news is
                  // written down as "cell", like news on any object other than the table.
                  const auto* model = QelCast<QelModelNotification>(&news);
                  const bool ofTable = model && table->IsEqual(model->GetObjectW());
                  heard.push_back(std::string(news.IsA()) + (ofTable ? " table" : " cell"));
                });
  }
  // The setting lives in a repository found by name, so removing it keeps a value written by
  // SetResizing from reaching later tests.
  void TearDown() override { QelSettingRepository::RemoveRepository("DraftingOptions"); }

  // The member cell holds the reference, so the raw pointer stays valid after the call.
  QelBaseUnknown* Cell() {
    table->GetCell(1, 2, QelIDrwText::kIID, reinterpret_cast<void**>(cell.Out()));
    return cell.Get();
  }
  void SetResizing(int resize) {
    QelSettingRepository::GetRepository("DraftingOptions", true)
        ->WriteSetting("QelDrwResizeTableEdition", resize);
  }

  QelIDftTable_var table = MakeTable(2, 2);
  QelIDrwText_var cell;
  QelBaseUnknown listener;
  std::vector<std::string> heard;
};

TEST_F(TableModelEventsTest, ACellChangeBecomesAModifyOfTheWholeTable) {
  if (QelIsSwitchSet("DRWTABLE_MODIFCELL")) GTEST_SKIP();
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  QelDfsVisuEventsToolbox::DispatchModifyVisProperties(
      Cell(), QelVisGeometry::General, QelVisPropertyType::Width, QelVisPropertiesValues{});
  EXPECT_THAT(heard, ElementsAre("QelModify table", "QelModify table"));
}

TEST_F(TableModelEventsTest, EditModesAndLayerShowAndPickChangesPassUnchanged) {
  QelDfsVisuEventsToolbox::DispatchNotification(Cell(), QelDrwTextSwitchToEditMode(Cell()));
  QelDfsVisuEventsToolbox::DispatchModifyVisProperties(
      Cell(), QelVisGeometry::General, QelVisPropertyType::Show, QelVisPropertiesValues{});
  QelDfsVisuEventsToolbox::DispatchCreate(Cell(), table.Get());
  EXPECT_THAT(heard, ElementsAre("QelDrwTextSwitchToEditMode cell", "QelModifyVisProperties cell",
                                 "QelCreate cell"));
}

TEST_F(TableModelEventsTest, NothingPassesWhileTheTableIsUpdated) {
  const QelIDrwTableModelEventsManager_var manager = table;
  manager->SetActivation(false);
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  EXPECT_THAT(heard, IsEmpty());
  manager->SetActivation(true);
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  // The change made while inactive is not replayed. Only the second one is heard: once for the
  // table, or as cell and table news when the switch is set.
  EXPECT_EQ(heard.size(), QelIsSwitchSet("DRWTABLE_MODIFCELL") ? 2u : 1u);
}

TEST_F(TableModelEventsTest, APartOfATextEditedWithoutResizingPassesUnchanged) {
  if (QelIsSwitchSet("DRWTABLE_MODIFCELL")) GTEST_SKIP();
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  const QelIDrwSubString_var part = Cell();
  ASSERT_EQ(part->SetSubString(1, 2, QelDrwSubStringMode::Positions), kQelOk);
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  // The cell's news passes only when a part is selected and resizing is 0. Of the four changes
  // just the third meets both: the second comes before the setting is written, the fourth after
  // the selection is reset.
  SetResizing(0);
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  part->ResetSubString();
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  EXPECT_THAT(heard, ElementsAre("QelModify table", "QelModify table", "QelModify cell",
                                 "QelModify table"));
}

/// Run by a test of its own, with "DRWTABLE_MODIFCELL" set.
TEST_F(TableModelEventsTest, WithCellChangesACellChangePassesAndTheTableTellsOfIt) {
  if (!QelIsSwitchSet("DRWTABLE_MODIFCELL")) GTEST_SKIP();
  QelDfsVisuEventsToolbox::DispatchModify(Cell());
  EXPECT_THAT(heard, ElementsAre("QelModify cell", "QelModifyCellChanged table"));
}

}  // namespace
