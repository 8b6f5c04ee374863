#pragma once

#include "platform/object/QelObject.h"

class QelNotification;

/// Keeps a feature subscribed to the events of the objects that it depends on. Callbacks are not
/// copied with a feature, so whoever copies or attaches one connects it.
class QelIDrwSubscriber : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwSubscriber, QelBaseUnknown);

 public:
  virtual QelResult DoConnection() = 0;
  virtual QelResult RemoveConnection() = 0;
  /// Not 0 while there is a subscription.
  virtual int IsConnected() = 0;
  /// The name of the event is the `IsA()` of the notification.
  virtual void OnEventCalled(QelBaseUnknown& publisher, const QelNotification& notification) = 0;
};
using QelIDrwSubscriber_var = QelHandle<QelIDrwSubscriber>;
