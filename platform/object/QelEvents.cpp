/*
 * A callback lives as a slot in the publisher's manager and as a subscription in the subscriber's
 * state, and removal starts from the subscription, even when a manager clears itself. Slots stay
 * in the order of their identifiers, so a lookup is a binary search and a dispatch runs oldest
 * first. A removed slot is first only blanked, because dispatches and clearing walk by place; the
 * gaps are closed once no such walk is under way.
 */
#include "platform/object/QelEvents.h"

#include <utility>

#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelObjectState.h"

namespace {

using Subscription = QelSubscriptions::Subscription;

// Identifiers only grow, which tells a dispatch the callbacks added since it began.
QelCallback lastCallback = 0;

QelCallbackManager* ManagerOf(const QelBaseUnknown* publisher) {
  QelObjectState* state = publisher ? QelObjectState::Find(*publisher) : nullptr;
  return state && !state->callbackManager.IsEmpty() ? &state->callbackManager : nullptr;
}

template <class Predicate>
int Unsubscribe(const QelBaseUnknown* subscriber, Predicate matches) {
  QelObjectState* state = subscriber ? QelObjectState::Find(*subscriber) : nullptr;
  return state ? state->subscriptions.RemoveIf(matches) : 0;
}

}  // namespace

QelCallback AddCallback(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                        QelCallbackEvent event, QelCallbackFunction function) {
  // On a refusal no identifier is used up, and the destructor of `function` frees its callable.
  if (!subscriber || !publisher || !event || !function) return 0;
  if (subscriber->IsNull() || publisher->IsNull()) return 0;
  const QelCallback id = ++lastCallback;
  QelObjectState::Subscribe(*subscriber, *publisher, id, event, function.Release());
  return id;
}

void RemoveCallback(QelBaseUnknown* subscriber, QelCallback id) {
  Unsubscribe(subscriber, [id](const Subscription& held) { return held.id == id; });
}

int RemoveCallbacksOn(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                      QelCallbackEvent event) {
  const QelCallbackManager* manager = ManagerOf(publisher);
  return Unsubscribe(subscriber, [=](const Subscription& held) {
    // A subscription doesn't hold its event, so the manager's slot is asked for it.
    return held.manager == manager && manager->EventOf(held.id) == event;
  });
}

void DispatchCallbacks(QelBaseUnknown& publisher, const QelNotification& notification) {
  DispatchCallbacks(publisher, notification.IsA(), notification);
}

void DispatchCallbacks(QelBaseUnknown& publisher, QelCallbackEvent event,
                       const QelNotification& notification) {
  if (QelCallbackManager* manager = ManagerOf(&publisher)) {
    // The manager is part of the publisher's state, so a callback that lets go of the publisher
    // must not end it before `Dispatch` returns.
    const QelBaseUnknown_var keptAlive = publisher.GetImpl();
    manager->Dispatch(*keptAlive, event, notification);
  }
}

QelCallbackManager::~QelCallbackManager() {
  for (Slot& slot : slots_) slot.function.Drop();
}

void QelCallbackManager::Add(QelCallback id, QelCallbackEvent event, QelBaseUnknown* subscriber,
                             QelCallbackFunction::Held function) {
  slots_.push_back({id, event, subscriber, function});
}

// Null for an identifier without a slot and for a removed callback whose slot is still a gap.
QelCallbackEvent QelCallbackManager::EventOf(QelCallback id) const {
  const auto slot = std::ranges::lower_bound(slots_, id, {}, &Slot::id);
  return slot == slots_.end() || slot->id != id ? nullptr : slot->event;
}

void QelCallbackManager::Remove(QelCallback id) {
  const auto slot = std::ranges::lower_bound(slots_, id, {}, &Slot::id);
  // A blanked slot counts as gone, so a second removal can't raise `gaps_` twice.
  if (slot == slots_.end() || slot->id != id || !slot->event) return;
  slot->event = nullptr;
  slot->subscriber = nullptr;
  ++gaps_;
  // The block may hold the callable that is running now, so it waits for the outermost dispatch to
  // end. A callable kept in place has no `drop` and runs from a copy, so its slot is emptied at
  // once.
  if (dispatchDepth_ > 0 && slot->function.drop) {
    ++removedFunctions_;
    return;
  }
  // Ending the function may remove further callbacks, which moves no slot while one is removed.
  QelCallbackFunction::Held function = std::exchange(slot->function, {});
  function.Drop();
  CloseGaps();
}

void QelCallbackManager::CloseGaps() {
  // Waits until at least half the slots are gaps: of 5 slots, 2 gaps stay (4 < 5) and 3 are
  // closed.
  if (dispatchDepth_ > 0 || clearing_ > 0 || 2 * gaps_ < static_cast<int>(slots_.size())) return;
  slots_.RemoveIf([](const Slot& slot) { return !slot.event; });
  gaps_ = 0;
}

void QelCallbackManager::DropRemovedFunctions() {
  // Ending a function may remove further callbacks, which then wait as well.
  ++dispatchDepth_;
  // An ending function may remove a callback at a place already passed, so the walk repeats until
  // none waits.
  while (removedFunctions_ > 0) {
    for (std::size_t place = 0; place < slots_.size(); ++place) {
      if (slots_[place].event || !slots_[place].function.drop) continue;
      --removedFunctions_;
      QelCallbackFunction::Held function = std::exchange(slots_[place].function, {});
      function.Drop();
    }
  }
  --dispatchDepth_;
}

void QelCallbackManager::Clear() {
  // Keeps `CloseGaps` from shifting slots under the walk below.
  ++clearing_;
  for (std::size_t place = 0; place < slots_.size(); ++place) {
    const Slot slot = slots_[place];
    if (slot.event) RemoveCallback(slot.subscriber, slot.id);
  }
  --clearing_;
  CloseGaps();
}

void QelCallbackManager::Dispatch(QelBaseUnknown& publisher, QelCallbackEvent event,
                                  const QelNotification& notification) {
  const QelCallback newest = lastCallback;
  ++dispatchDepth_;
  // By place, and from a copy: a callback may add slots, which moves them, but none leaves its
  // place while a dispatch is under way.
  for (std::size_t place = 0; place < slots_.size(); ++place) {
    Slot slot = slots_[place];
    // With 7 as the newest at the start, a callback added meanwhile gets 8 and ends the walk here,
    // as all later slots are newer still.
    if (slot.id > newest) break;
    if (!slot.event || slot.event != event) continue;
    const QelBaseUnknown_var keptAlive = slot.subscriber;
    slot.function(publisher, notification);
    // A callable in the slot keeps what the call changed in it, unless the call removed it.
    if (!slot.function.drop && slots_[place].event) slots_[place].function = slot.function;
  }
  if (--dispatchDepth_ > 0) return;
  DropRemovedFunctions();
  CloseGaps();
}
