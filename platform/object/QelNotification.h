#pragma once

#include "platform/object/QelHandle.h"

/// News of an event. It is built on the sender's stack and dispatched synchronously; a receiver
/// that wants to keep it clones it. Its class name is the name of the event.
class QEL_API QelNotification : public QelBaseUnknown {
  QEL_CLASS(QelNotification, QelBaseUnknown);

 public:
  virtual QelRef<QelNotification> Clone() const = 0;
};

/// Opens a notification class, in place of `QEL_CLASS`, and gives it its `Clone`.
#define QEL_FRAMEWORK_NOTIFICATION(framework, Class, Base)                         \
 public:                                                                           \
  QelRef<QelNotification> Clone() const override { return QelMake<Class>(*this); } \
  QEL_FRAMEWORK_CLASS(framework, Class, Base)

#define QEL_NOTIFICATION(Class, Base) QEL_FRAMEWORK_NOTIFICATION("QelPlatform", Class, Base)

/// Announces that the publisher is about to be deleted.
class QEL_API QelDeleteNotification : public QelNotification {
  QEL_NOTIFICATION(QelDeleteNotification, QelNotification);
};
