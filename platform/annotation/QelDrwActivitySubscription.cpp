/*
 * Passes changes of one object on to the annotation that refers to it: when the object found under
 * the inactivation flag key reports a change, a modify event is dispatched for the annotation. The
 * object and the callback number together make up the connection.
 */
#include "platform/annotation/QelDrwActivitySubscription.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/visu/QelIModelEvents.h"

QelResult QelDrwActivitySubscription::DoConnection() {
  // Dropping an earlier connection first keeps a repeated call from overwriting the number by
  // which the old callback can be removed.
  QEL_TRY(QelDrwActivitySubscription::RemoveConnection());
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const QelBaseUnknown_var activity = attributes->GetSpecObject(
      QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag());
  if (!activity) return kQelOk;

  activity_ = activity;
  callback_ = AddCallback(this, activity.Get(), QelIParmEvents::GetChangeEvent(),
                          [this](QelBaseUnknown& publisher, const QelNotification& notification) {
                            QelDrwActivitySubscription::OnEventCalled(publisher, notification);
                          });
  return QelOkIf(callback_ != 0);
}

QelResult QelDrwActivitySubscription::RemoveConnection() {
  // The number is already 0 when RemoveCallback runs, so a second call removes nothing.
  if (callback_ != 0) RemoveCallback(this, std::exchange(callback_, 0));
  activity_ = {};
  return kQelOk;
}

int QelDrwActivitySubscription::IsConnected() { return activity_ && callback_ != 0 ? 1 : 0; }

void QelDrwActivitySubscription::OnEventCalled(QelBaseUnknown& publisher, const QelNotification&) {
  if (publisher.IsEqual(activity_.Get())) QelDfsVisuEventsToolbox::DispatchModify(this);
}

QEL_BIND("DrwAnnotation", QelIDrwSubscriber, QelDrwActivitySubscription);
