#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelISpecObject.h"

/// Rebuilds a leader when the element that it hangs on changes, and deletes it with that element.
/// An annotation is not watched, since it looks after its leaders itself.
class QelDrwLeaderSubscriberAdapter : public virtual QelIDrwSubscriber {
  GLOSSMARK_CLASS(QelDrwLeaderSubscriberAdapter, QelBaseUnknown);

 public:
  /// Replaces the present connection.
  QelResult DoConnection() override;
  QelResult RemoveConnection() override;
  int IsConnected() override;
  void OnEventCalled(QelBaseUnknown& publisher, const QelNotification& notification) override;

 protected:
  virtual QelISpecObject_var GetWatchedElement() = 0;

 private:
  QelCallback Subscribe(QelBaseUnknown* publisher, QelCallbackEvent event);

  QelCallback onDeletion_ = 0;
  QelCallback onDispatch_ = 0;
};
