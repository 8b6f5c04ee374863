/*
 * Ties a leader to its element through two callbacks, one for deletion and one for dispatched
 * changes. Both lead to OnEventCalled, which tells them apart by the type of the notification, not
 * by the callback. A callback of 0 means not subscribed, and connecting again first drops what is
 * held.
 */
#include "QelDrwLeaderSubscriberAdapter.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/QelIModelEvents.h"

QelResult QelDrwLeaderSubscriberAdapter::DoConnection() {
  QEL_TRY(RemoveConnection());
  const QelISpecObject_var element = GetWatchedElement();
  if (QelAnswers<QelIDrwAnnotation>(element)) return kQelOk;
  if (const QelISpecEvents_var events = element) {
    onDeletion_ = Subscribe(events.Get(), QelISpecEvents::GetDeleteEvent());
    // A failure at the second subscription leaves the first in place; RemoveConnection clears
    // either one by itself.
    if (onDeletion_ == 0) return kQelFail;
  }
  if (const QelIModelEvents_var events = element) {
    onDispatch_ = Subscribe(events->GetDispatcher(), QelNotificationDispatcher::GetConnexion());
    if (onDispatch_ == 0) return kQelFail;
  }
  return kQelOk;
}

QelResult QelDrwLeaderSubscriberAdapter::RemoveConnection() {
  for (QelCallback* callback : {&onDeletion_, &onDispatch_}) {
    // The member is already 0 when RemoveCallback runs, so no callback is removed twice.
    if (*callback != 0) RemoveCallback(this, std::exchange(*callback, 0));
  }
  return kQelOk;
}

int QelDrwLeaderSubscriberAdapter::IsConnected() { return onDeletion_ != 0 || onDispatch_ != 0; }

void QelDrwLeaderSubscriberAdapter::OnEventCalled(QelBaseUnknown&,
                                                  const QelNotification& notification) {
  const QelISpecObject_var leader = this;
  if (leader.IsNull()) return;
  if (notification.IsA() == QelDeleteNotification::ClassName()) {
    if (const QelISpecObject_var father = leader->GetFather()) father->Remove(leader);
  } else if (QelCast<QelModify>(&notification)) {
    // An event answers nothing: a leader that does not build now is built when next drawn.
    QelGoOn(leader->Build(), "a leader that does not build now is built when next drawn");
  }
}

QelCallback QelDrwLeaderSubscriberAdapter::Subscribe(QelBaseUnknown* publisher,
                                                     QelCallbackEvent event) {
  return AddCallback(this, publisher, event,
                     [this](QelBaseUnknown& sender, const QelNotification& notification) {
                       // The callback holds a bare `this`, so it must be removed before this
                       // object goes.
                       OnEventCalled(sender, notification);
                     });
}
