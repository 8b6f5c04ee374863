#pragma once

#include <vector>

#include "Glossmark.h"

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/object/QelEvents.h"

/// The two events that a text follows on a linked object.
struct QelDrwLinkEvents {
  /// Both are null for an object that sends none.
  static QelDrwLinkEvents Of(const QelBaseUnknown& object);

  QelCallbackEvent change = nullptr;
  QelCallbackEvent deletion = nullptr;
};

/// The callbacks that the subscriber of a text holds on the linked objects.
class QelDrwLinkSubscriptions {
 public:
  /// An object is followed once, however often it is added. Fails for one that sends no events.
  QelResult Add(QelIDrwSubscriber& subscriber, QelBaseUnknown& object);
  void Remove(QelIDrwSubscriber& subscriber, QelBaseUnknown& object);
  /// Two for each object that is followed and still there.
  int CallbackCount() const;

 private:
  // By their identifiers, since the text may follow the same object also as its activity.
  struct Subscription {
    QelBaseUnknown_WR object;
    QelCallback change;
    QelCallback deletion;
  };

  std::vector<Subscription>::iterator Find(const QelBaseUnknown& object);

  std::vector<Subscription> subscriptions_;
};
