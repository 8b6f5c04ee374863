/*
 * Carries the news of a change to the object's own rep, then to its connected parents, then to the
 * callbacks. A connection is asked for at the parent but stored at the child, which keeps the list
 * of those to tell. The flag `dispatching_` marks a running dispatch: it cuts short a nested one
 * and holds back the clearing of that list. The toolbox functions do nothing for an object without
 * this interface.
 */
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"

QelCallbackEvent QelNotificationDispatcher::GetConnexion() {
  static constexpr char kEvent[] = "QelNotificationDispatcher";
  return kEvent;
}

void QelExtIModelEvents::Dispatch(const QelNotification& notification) {
  if (IsNull()) return;
  // News that comes round again during a dispatch goes no further than the rep. Parents and
  // callbacks are not told a second time, so a ring of connections comes to an end.
  if (dispatching_) return UpdateRep(QelModify(nullptr));

  // A parent or a callback may let go of the last reference to the object. This handle is declared
  // before the scoped flag and so outlives it, which lets the flag be reset on a living object.
  const QelBaseUnknown_var keptAlive = GetImpl();
  const QelScopedValue dispatching(dispatching_, true);
  // The rep goes first, so that parents and callbacks that ask for it already find it changed or
  // stale.
  UpdateRep(notification);
  TellParents(notification);
  DispatchCallbacks(*GetDispatcher(), QelNotificationDispatcher::GetConnexion(), notification);
}

void QelExtIModelEvents::UpdateRep(const QelNotification& notification) {
  const auto* news = QelCast<QelModelNotification>(&notification);
  if (!news) return;
  const QelI2DGeoVisu_var visu = this;
  if (!visu) return;
  // Only news of the object itself is offered to `ModifyRep`. News of another object, such as a
  // child, makes the rep stale without asking.
  if (!IsEqual(news->GetObjectW()) || visu->ModifyRep(*news) == QelRepChange::NotHandled) {
    visu->SetRepNotUpToDate();
  }
}

void QelExtIModelEvents::TellParents(const QelNotification& notification) {
  // A parent may change the connections while it is told, hence the index.
  for (std::size_t i = 0; i < parents_.size(); ++i) {
    // A slot emptied by a disconnection gives no parent and is passed over. The size is read on
    // each turn, so a parent added meanwhile is told too.
    if (const QelIModelEvents_var parent = parents_[i].Get()) parent->Receive(notification);
  }
}

void QelExtIModelEvents::ConnectTo(QelBaseUnknown* child) {
  if (const QelIModelEvents_var events = child) events->SetReceiver(*this, true);
}

void QelExtIModelEvents::DeconnectFrom(QelBaseUnknown* child) {
  if (const QelIModelEvents_var events = child) events->SetReceiver(*this, false);
}

void QelExtIModelEvents::SetReceiver(QelIModelEvents& parent, bool connected) {
  const auto isParent = [&](const auto& known) { return parent.IsEqual(known.Get()); };
  if (const auto known = std::ranges::find_if(parents_, isParent); known != parents_.end()) {
    // The slot is emptied and not erased, for erasing would shift the later parents under the
    // index of a running `TellParents`, which would skip one.
    if (!connected) *known = {};
  } else if (connected) {
    // Emptied slots are cleared here, when a new parent comes and no dispatch is running.
    if (!dispatching_) std::erase_if(parents_, std::logical_not());
    parents_.emplace_back(&parent);
  }
}

void QelDfsVisuEventsToolbox::DispatchNotification(QelBaseUnknown* object,
                                                   const QelNotification& notification) {
  if (const QelIModelEvents_var events = object) events->Dispatch(notification);
}

void QelDfsVisuEventsToolbox::DispatchModify(QelBaseUnknown* object) {
  DispatchNotification(object, QelModify(object));
}

void QelDfsVisuEventsToolbox::DispatchModifyVisProperties(QelBaseUnknown* object,
                                                          QelVisGeometry geometry,
                                                          QelVisPropertyType type,
                                                          const QelVisPropertiesValues& values) {
  DispatchNotification(object, QelModifyVisProperties(object, geometry, type, values));
}

void QelDfsVisuEventsToolbox::DispatchCreate(QelBaseUnknown* object, QelBaseUnknown* father) {
  // The father sends this news, so it gets through before the new object is connected to anything.
  DispatchNotification(father, QelCreate(object));
}

void QelDfsVisuEventsToolbox::DispatchDelete(QelBaseUnknown* object) {
  DispatchNotification(object, QelDelete(object));
}

void QelDfsVisuEventsToolbox::Connect(QelBaseUnknown* parent, QelBaseUnknown* child) {
  if (const QelIModelEvents_var events = parent) events->ConnectTo(child);
}

QEL_BIND("QelFeature", QelIModelEvents, QelExtIModelEvents);
