#pragma once

#include "Glossmark.h"

/// Told of changes to a table's model. The results are not looked at.
class QelIAnnTableModelListener : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnTableModelListener, QelBaseUnknown,
                         "ED628F37-7347-4CDE-88FA-4A814FAE3F95");

 public:
  virtual QelResult OnEvent1() = 0;
  virtual QelResult OnEvent2() = 0;
  /// A column width was set through the table editor.
  virtual QelResult OnEvent3() = 0;
};
using QelIAnnTableModelListener_var = QelHandle<QelIAnnTableModelListener>;

/// Keeps the listeners of a table's model, weakly and in the order they came, once each. An
/// object that does not answer `QelIAnnTableModelListener` is kept and never told; one that has
/// gone leaves at the next notification.
class QelIAnnTableModelObservable : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnTableModelObservable, QelBaseUnknown,
                         "998032EF-CE78-4881-8273-706904E08C64");

 public:
  virtual QelResult AddListener(QelBaseUnknown* listener) = 0;
  /// `kQelOk` also for a listener that is not listed.
  virtual QelResult RemoveListener(QelBaseUnknown* listener) = 0;
  /// Tell those listed when the notification starts, in order.
  virtual QelResult NotifyEvent1() = 0;
  virtual QelResult NotifyEvent2() = 0;
  virtual QelResult NotifyEvent3() = 0;
};
using QelIAnnTableModelObservable_var = QelHandle<QelIAnnTableModelObservable>;
