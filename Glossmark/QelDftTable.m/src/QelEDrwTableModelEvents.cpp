// The model events of a table: what its cell texts dispatch arrives here, and reaches the table's
// display as a change of the whole table, of one cell, or not at all.

#include <mutex>

#include "QelDrwTableNotifications.h"
#include "QelIDrwTableModel.h"
#include "QelIDrwTableModelEventsManager.h"

#include "platform/annotation/QelIDrwSubString.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelEnvironment.h"
#include "platform/system/QelSettingRepository.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

/// Graphic-property changes that do not touch the table's layout.
constexpr QelVisPropertyType kPassingProperties[] = {
    QelVisPropertyType::Layer, QelVisPropertyType::Show, QelVisPropertyType::Pick};

/// Whether the table resizes while one of its texts is being edited; it does unless set to 0.
bool ResizesWhileEditing() {
  int resize = 1;
  if (const QelSettingRepository* options =
          QelSettingRepository::GetRepository("DraftingOptions")) {
    QelGoOn(options->ReadSetting("QelDrwResizeTableEdition", resize),
            "an option that cannot be read leaves the table resizing");
  }
  return resize != 0;
}

/// Read once, the first time it is needed.
bool SendsCellChanges() {
  static std::once_flag read;
  static bool set = false;
  std::call_once(read, [] { set = QelIsSwitchSet("DRWTABLE_MODIFCELL"); });
  return set;
}

bool IsPartOfATextBeingEdited(const QelNotification& notification) {
  const auto* modify = QelCast<QelModify>(&notification);
  const QelIDrwSubString_var part = modify ? modify->GetObjectW() : nullptr;
  int start = 0;
  int end = 0;
  return part && QelSucceeded(part->GetSubString(start, end, QelDrwSubStringMode::Positions)) &&
         (start != 0 || end != 0);
}

bool PassesAtOnce(const QelNotification& notification) {
  if (notification.IsAKindOf("QelDrwTextSwitchToEditMode") ||
      notification.IsAKindOf("QelDrwTextResetEditMode") || !notification.IsAKindOf("QelModify")) {
    return true;
  }
  const auto* properties = QelCast<QelModifyVisProperties>(&notification);
  return properties && std::ranges::find(kPassingProperties, properties->GetPropertyType()) !=
                           std::end(kPassingProperties);
}

}  // namespace

class QelEDrwTableModelEvents : public QelExtIModelEvents {
  GLOSSMARK_CLASS(QelEDrwTableModelEvents, QelExtIModelEvents);

 public:
  void Receive(const QelNotification& notification) override {
    if (PassesAtOnce(notification)) {
      QelExtIModelEvents::Receive(notification);
      return;
    }
    const QelIDrwTableModelEventsManager_var manager = this;
    const QelIDrwTableModel_var model = this;
    if (!QEL_CHECK_HANDLE(manager && model)) return;
    if (!ResizesWhileEditing() && IsPartOfATextBeingEdited(notification)) {
      QelExtIModelEvents::Receive(notification);
      return;
    }
    bool active = false;
    QelGoOn(manager->GetActivation(active), "a manager that cannot tell counts as inactive");
    if (!active) return;
    if (SendsCellChanges()) {
      QelExtIModelEvents::Receive(notification);
      Dispatch(QelModifyCellChanged(GetImpl()));
    } else {
      QelDfsVisuEventsToolbox::DispatchModify(GetImpl());
    }
  }
};

QEL_BIND_TIE(DfDrwTable, QelIModelEvents, QelEDrwTableModelEvents);
