#pragma once

// Private to the object modeler.

#include <list>
#include <vector>

#include "platform/object/QelEvents.h"

/// The callbacks that one publisher offers. Adding and removing take constant time.
class QelCallbackManager {
 public:
  struct Entry {
    QelCallback id;
    QelCallbackEvent event;
    QelCallbackFunction function;
    QelBaseUnknown* subscriber;  // Null once removed.
  };
  using Place = std::list<Entry>::iterator;

  Place Add(Entry entry) { return entries_.insert(entries_.end(), std::move(entry)); }
  void Remove(Place place);
  void Clear();
  void Dispatch(QelBaseUnknown& publisher, QelCallbackEvent event,
                const QelNotification& notification);

 private:
  std::list<Entry> entries_;
  // Entries removed during a dispatch stay in the list until the outermost one ends.
  std::vector<Place> removed_;
  int dispatchDepth_ = 0;
};

/// The callbacks that one subscriber holds.
class QelSubscriptions {
 public:
  struct Subscription {
    QelCallbackManager* manager;
    QelCallbackManager::Place place;
  };

  void Add(const Subscription& subscription) { subscriptions_.push_back(subscription); }

  template <class Predicate>
  int RemoveIf(Predicate matches) {
    return static_cast<int>(std::erase_if(subscriptions_, [&](const Subscription& subscription) {
      if (!matches(subscription)) return false;
      subscription.manager->Remove(subscription.place);
      return true;
    }));
  }

  void Clear() {
    RemoveIf([](const Subscription&) { return true; });
  }

 private:
  std::vector<Subscription> subscriptions_;
};
