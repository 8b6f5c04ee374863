#pragma once

// Private to the object modeler.

#include "platform/object/QelEvents.h"
#include "platform/object/QelLentList.h"

/// The callbacks that one publisher offers, oldest first. A dispatch reads their identifiers and
/// events in one sweep, and looks at no other callback. Removing one leaves a gap, which goes when
/// gaps are half of the list and no dispatch is under way.
class QelCallbackManager {
 public:
  QelCallbackManager() = default;
  QelCallbackManager(const QelCallbackManager&) = delete;
  QelCallbackManager& operator=(const QelCallbackManager&) = delete;
  ~QelCallbackManager();

  /// Identifiers only grow. The manager owns the function.
  void Add(QelCallback id, QelCallbackEvent event, QelBaseUnknown* subscriber,
           QelCallbackFunction::Held function);
  void Remove(QelCallback id);
  /// The event of a callback, or null once it is removed.
  QelCallbackEvent EventOf(QelCallback id) const;
  void Clear();
  bool IsEmpty() const { return slots_.empty(); }
  void Dispatch(QelBaseUnknown& publisher, QelCallbackEvent event,
                const QelNotification& notification);
  /// How many slots the list holds, with the gaps.
  std::size_t Size() const { return slots_.size(); }
  /// Makes `memory`, which has room for `count` slots, the first array of an empty manager.
  void Lend(void* memory, std::uint32_t count) { slots_.Lend(memory, count); }

  struct Slot {
    QelCallback id;
    QelCallbackEvent event;      // Null for a gap.
    QelBaseUnknown* subscriber;  // Null for a gap.
    // A dispatch calls a copy of it, so that callbacks added meanwhile may move the slots, and puts
    // back what the call changed in a callable in place. A gap
    // keeps a function in a block of its own that a dispatch removed, as it may be running, until
    // the outermost dispatch ends.
    QelCallbackFunction::Held function;
  };

 private:
  void DropRemovedFunctions();
  void CloseGaps();

  QelLentList<Slot> slots_;
  int gaps_ = 0;
  int removedFunctions_ = 0;
  int dispatchDepth_ = 0;
  int clearing_ = 0;
};

/// The callbacks that one subscriber holds.
class QelSubscriptions {
 public:
  struct Subscription {
    QelCallbackManager* manager;
    QelCallback id;
  };

  void Add(const Subscription& subscription) {
    // Most subscribers hold a callback or two.
    if (subscriptions_.empty()) subscriptions_.reserve(2);
    subscriptions_.push_back(subscription);
  }

  template <class Predicate>
  int RemoveIf(Predicate matches) {
    return static_cast<int>(subscriptions_.RemoveIf([&](const Subscription& subscription) {
      if (!matches(subscription)) return false;
      subscription.manager->Remove(subscription.id);
      return true;
    }));
  }

  void Clear() {
    RemoveIf([](const Subscription&) { return true; });
  }

  std::size_t Size() const { return subscriptions_.size(); }
  /// Makes `memory`, which has room for `count` subscriptions, the first array of an empty list.
  void Lend(void* memory, std::uint32_t count) { subscriptions_.Lend(memory, count); }

 private:
  QelLentList<Subscription> subscriptions_;
};
