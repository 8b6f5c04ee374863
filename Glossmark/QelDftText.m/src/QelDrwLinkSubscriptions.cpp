/*
 * Lets a text's subscriber follow linked objects through pairs of callbacks, one for change and
 * one for deletion. Adding finds which events the object sends, registers both and stores them
 * beside a weak reference. Removing needs those stored callbacks to unregister, so both share one
 * search by object identity.
 */
#include "QelDrwLinkSubscriptions.h"

#include "platform/knowledge/QelIUjoParm.h"

QelDrwLinkEvents QelDrwLinkEvents::Of(const QelBaseUnknown& object) {
  // Asked first, so an object that answers both interfaces is followed by its parameter events.
  if (QelAnswers<QelIParmEvents>(&object)) {
    return {QelIParmEvents::GetChangeEvent(), QelIParmEvents::GetDeleteEvent()};
  }
  if (!QelAnswers<QelISpecEvents>(&object)) return {};
  return {QelISpecEvents::GetUpdateEvent(), QelISpecEvents::GetDeleteEvent()};
}

QelResult QelDrwLinkSubscriptions::Add(QelIDrwSubscriber& subscriber, QelBaseUnknown& object) {
  // Entries of objects that are gone are dropped here, before the search compares identities.
  std::erase_if(subscriptions_, [](const Subscription& held) { return !held.object; });
  if (Find(object) != subscriptions_.end()) return kQelOk;
  const QelDrwLinkEvents events = QelDrwLinkEvents::Of(object);
  if (!events.change) return kQelFail;
  const auto forward = [&subscriber](QelBaseUnknown& publisher, const QelNotification& news) {
    subscriber.OnEventCalled(publisher, news);
  };
  subscriptions_.push_back({&object, AddCallback(&subscriber, &object, events.change, forward),
                            AddCallback(&subscriber, &object, events.deletion, forward)});
  return kQelOk;
}

void QelDrwLinkSubscriptions::Remove(QelIDrwSubscriber& subscriber, QelBaseUnknown& object) {
  const auto held = Find(object);
  if (held == subscriptions_.end()) return;
  RemoveCallback(&subscriber, held->change);
  RemoveCallback(&subscriber, held->deletion);
  subscriptions_.erase(held);
}

int QelDrwLinkSubscriptions::CallbackCount() const {
  const auto isAlive = [](const Subscription& held) { return static_cast<bool>(held.object); };
  // With three entries of which one object is gone, the answer is 4.
  return 2 * static_cast<int>(std::ranges::count_if(subscriptions_, isAlive));
}

auto QelDrwLinkSubscriptions::Find(const QelBaseUnknown& object)
    -> std::vector<Subscription>::iterator {
  return std::ranges::find_if(
      subscriptions_, [&](const Subscription& held) { return object.IsEqual(held.object.Get()); });
}
