#include "Glossmark.h"

#include "platform/annotation/QelIDrwTextModelObservable.h"

/// Tells the components that show a text of its changes, within the call that makes them.
class QelEDrwTextModelObservable : public virtual QelIDrwTextModelObservable {
  GLOSSMARK_CLASS(QelEDrwTextModelObservable, QelBaseUnknown);

 public:
  QelResult AddListener(QelBaseUnknown* listener) override {
    QEL_TRY(QelLiving(this));
    QEL_REQUIRE_POINTER(listener);
    if (listeners_.Locate(listener) == 0) listeners_.Append(listener);
    return kQelOk;
  }

  QelResult RemoveListener(QelBaseUnknown* listener) override {
    QEL_TRY(QelLiving(this));
    QEL_REQUIRE_POINTER(listener);
    Drop(listener);
    return kQelOk;
  }

  QelResult NotifyTextChanged() override { return Notify(&Listener::OnTextChanged); }
  QelResult NotifyContentReset() override { return Notify(&Listener::OnContentReset); }
  QelResult NotifySymbolChanged() override { return Notify(&Listener::OnSymbolChanged); }
  QelResult NotifyFrameChanged() override { return Notify(&Listener::OnFrameChanged); }
  QelResult NotifySelectionChanged() override { return Notify(&Listener::OnSelectionChanged); }
  QelResult NotifyFieldInserted() override { return Notify(&Listener::OnFieldInserted); }

 private:
  using Listener = QelIDrwTextModelListener;

  void Drop(const QelBaseUnknown_WR& entry) { listeners_.RemovePosition(listeners_.Locate(entry)); }

  QelResult Notify(void (Listener::*hear)()) {
    QEL_TRY(QelLiving(this));
    // A listener may change the list, or delete the text.
    const QelBaseUnknown_var text = this;
    const QelListValQelBaseUnknown_WR entries = listeners_;
    for (const QelBaseUnknown_WR& entry : entries) {
      if (!entry) {
        Drop(entry);
      } else if (const QelIDrwTextModelListener_var listener = entry.Get()) {
        ((*listener).*hear)();
      }
    }
    return kQelOk;
  }

  QelListValQelBaseUnknown_WR listeners_;
};

QEL_BIND_BOA("DrwText", QelIDrwTextModelObservable, QelEDrwTextModelObservable);
