// The listeners of a table's model.

#include "QelIAnnTableModelObservable.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/object/QelListenerList.h"

// Keeps the listeners of a table model and passes three events on to them. Each method tests
// `QelLiving` before it touches the list, so a failed test returns with no listener added, removed
// or told.
class QelEAnnTableModelObservable : public virtual QelIAnnTableModelObservable {
  GLOSSMARK_CLASS(QelEAnnTableModelObservable, QelBaseUnknown);

 public:
  QelResult AddListener(QelBaseUnknown* listener) override {
    QEL_REQUIRE_POINTER(listener);
    QEL_TRY(QelLiving(this));
    return listeners_.Add(listener);
  }

  QelResult RemoveListener(QelBaseUnknown* listener) override {
    QEL_REQUIRE_POINTER(listener);
    QEL_TRY(QelLiving(this));
    return listeners_.Remove(listener);
  }

  QelResult NotifyEvent1() override { return Notify(&QelIAnnTableModelListener::OnEvent1); }
  QelResult NotifyEvent2() override { return Notify(&QelIAnnTableModelListener::OnEvent2); }
  QelResult NotifyEvent3() override { return Notify(&QelIAnnTableModelListener::OnEvent3); }

 private:
  // `event` picks the listener method to call, so the three notifications share the same check and
  // the same result.
  QelResult Notify(QelResult (QelIAnnTableModelListener::*event)()) {
    QEL_TRY(QelLiving(this));
    listeners_.Tell<QelIAnnTableModelListener>([event](QelIAnnTableModelListener& listener) {
      // The answer is dropped, so a listener that fails does not change the `kQelOk` returned to
      // the notifier.
      QelGoOn((listener.*event)(), "a listener's answer is its own");
    });
    return kQelOk;
  }

  QelListenerList listeners_;
};

QEL_BIND_BOA(DfDrwTable, QelIAnnTableModelObservable, QelEAnnTableModelObservable);
