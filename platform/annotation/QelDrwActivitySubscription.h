#pragma once

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/object/QelEvents.h"

/// Redraws an annotation when its "Activity" parameter changes.
class QEL_API QelDrwActivitySubscription : public virtual QelIDrwSubscriber {
  QEL_CLASS(QelDrwActivitySubscription, QelBaseUnknown);

 public:
  /// Succeeds, and stays unconnected, when the annotation has no such parameter.
  QelResult DoConnection() override;
  QelResult RemoveConnection() override;
  int IsConnected() override;
  /// Ignores the events of any other publisher.
  void OnEventCalled(QelBaseUnknown& publisher, const QelNotification& notification) override;

 private:
  QelBaseUnknown_WR activity_;
  QelCallback callback_ = 0;
};
