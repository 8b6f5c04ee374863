// The listeners of a table's model.

#include <vector>

#include "QelIAnnTableModelObservable.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

class QelEAnnTableModelObservable : public virtual QelIAnnTableModelObservable {
  GLOSSMARK_CLASS(QelEAnnTableModelObservable, QelBaseUnknown);

 public:
  QelResult AddListener(QelBaseUnknown* listener) override {
    QEL_REQUIRE_POINTER(listener);
    const QelBaseUnknown_WR entry = listener->GetImpl();
    if (!listeners_.Locate(entry)) listeners_.Append(entry);
    return kQelOk;
  }

  QelResult RemoveListener(QelBaseUnknown* listener) override {
    QEL_REQUIRE_POINTER(listener);
    listeners_.RemovePosition(listeners_.Locate(listener->GetImpl()));
    return kQelOk;
  }

  QelResult NotifyEvent1() override { return Notify(&QelIAnnTableModelListener::OnEvent1); }
  QelResult NotifyEvent2() override { return Notify(&QelIAnnTableModelListener::OnEvent2); }
  QelResult NotifyEvent3() override { return Notify(&QelIAnnTableModelListener::OnEvent3); }

 private:
  /// Those listed when it starts are told, as long as they live; who comes or goes meanwhile
  /// changes nothing of it.
  QelResult Notify(QelResult (QelIAnnTableModelListener::*event)()) {
    const QelListValQelBaseUnknown_WR told = listeners_;
    for (const QelBaseUnknown_WR& entry : told) {
      const QelBaseUnknown_var object = entry.Get();
      if (!object || object->IsNull()) {
        listeners_.RemovePosition(listeners_.Locate(entry));
        continue;
      }
      if (const QelIAnnTableModelListener_var listener = object) (listener.Get()->*event)();
    }
    return kQelOk;
  }

  QelListValQelBaseUnknown_WR listeners_;
};

QEL_BIND_BOA(DfDrwTable, QelIAnnTableModelObservable, QelEAnnTableModelObservable);
