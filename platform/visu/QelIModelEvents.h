#pragma once

// Model events climb from an object to the parents that are connected to it, and keep the reps of
// all of them current.

#include <vector>

#include "platform/object/QelEvents.h"
#include "platform/object/QelObject.h"
#include "platform/visu/QelModelNotifications.h"

class QelIModelEvents : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIModelEvents, QelBaseUnknown);

 public:
  /// Tells the object's visualisation, its connected parents and its dispatcher's subscribers.
  virtual void Dispatch(const QelNotification& notification) = 0;
  /// The publisher of `QelNotificationDispatcher::GetConnexion()`.
  virtual QelBaseUnknown* GetDispatcher() = 0;
  /// Makes this object receive what `child` dispatches, until either is gone. Connecting twice is
  /// harmless, and the cost does not depend on the number of children.
  virtual void ConnectTo(QelBaseUnknown* child) = 0;
  virtual void DeconnectFrom(QelBaseUnknown* child) = 0;
  /// Called with what a connected child dispatches.
  virtual void Receive(const QelNotification& notification) = 0;

  /// The child's side of `ConnectTo` and `DeconnectFrom`.
  virtual void SetReceiver(QelIModelEvents& parent, bool connected) = 0;
};
using QelIModelEvents_var = QelHandle<QelIModelEvents>;

struct QEL_API QelNotificationDispatcher {
  /// The event whose callbacks get every notification that an object dispatches.
  static QelCallbackEvent GetConnexion();
};

/// Every feature has it unless its type binds another.
class QEL_API QelExtIModelEvents : public virtual QelIModelEvents {
  QEL_CLASS(QelExtIModelEvents, QelBaseUnknown);

 public:
  /// Only news of the object itself reaches its `ModifyRep`; that of a child marks its rep stale.
  /// So does a dispatch from within a dispatch, which goes no further.
  void Dispatch(const QelNotification& notification) override;
  QelBaseUnknown* GetDispatcher() override { return GetImpl(); }
  void ConnectTo(QelBaseUnknown* child) override;
  void DeconnectFrom(QelBaseUnknown* child) override;
  /// Dispatches it in turn.
  void Receive(const QelNotification& notification) override { Dispatch(notification); }
  void SetReceiver(QelIModelEvents& parent, bool connected) override;

 private:
  void UpdateRep(const QelNotification& notification);
  void TellParents(const QelNotification& notification);

  std::vector<QelWeakHandle<QelIModelEvents>> parents_;
  bool dispatching_ = false;
};

/// Each takes any part of an object, and does nothing when it has no model events.
struct QEL_API QelDfsVisuEventsToolbox {
  static void DispatchNotification(QelBaseUnknown* object, const QelNotification& notification);
  /// The generic modify event: anything about the object may have changed.
  static void DispatchModify(QelBaseUnknown* object);
  static void DispatchModifyVisProperties(QelBaseUnknown* object, QelVisGeometry geometry,
                                          QelVisPropertyType type,
                                          const QelVisPropertiesValues& values);
  static void DispatchCreate(QelBaseUnknown* object, QelBaseUnknown* father);
  static void DispatchDelete(QelBaseUnknown* object);
  static void Connect(QelBaseUnknown* parent, QelBaseUnknown* child);
};
