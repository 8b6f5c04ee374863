#include "platform/object/QelEvents.h"

#include <utility>

#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelObjectState.h"

namespace {

using Subscription = QelSubscriptions::Subscription;

// Identifiers only grow, which tells a dispatch the callbacks added since it began.
QelCallback lastCallback = 0;

QelCallbackManager* ManagerOf(const QelBaseUnknown* publisher) {
  const QelObjectState* state = publisher ? QelObjectState::Find(*publisher) : nullptr;
  return state ? state->callbackManager.get() : nullptr;
}

template <class Predicate>
int Unsubscribe(const QelBaseUnknown* subscriber, Predicate matches) {
  QelObjectState* state = subscriber ? QelObjectState::Find(*subscriber) : nullptr;
  return state ? state->subscriptions.RemoveIf(matches) : 0;
}

}  // namespace

QelCallback AddCallback(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                        QelCallbackEvent event, QelCallbackFunction function) {
  if (!subscriber || !publisher || !event || !function) return 0;
  if (subscriber->IsNull() || publisher->IsNull()) return 0;
  auto& manager = QelObjectState::Of(*publisher).callbackManager;
  if (!manager) manager = std::make_unique<QelCallbackManager>();
  const auto place =
      manager->Add({++lastCallback, event, std::move(function), subscriber->GetImpl()});
  QelObjectState::Of(*subscriber).subscriptions.Add({manager.get(), place});
  return place->id;
}

void RemoveCallback(QelBaseUnknown* subscriber, QelCallback id) {
  Unsubscribe(subscriber, [id](const Subscription& held) { return held.place->id == id; });
}

int RemoveCallbacksOn(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                      QelCallbackEvent event) {
  const QelCallbackManager* manager = ManagerOf(publisher);
  return Unsubscribe(subscriber, [=](const Subscription& held) {
    return held.manager == manager && held.place->event == event;
  });
}

void DispatchCallbacks(QelBaseUnknown& publisher, const QelNotification& notification) {
  DispatchCallbacks(publisher, notification.IsA(), notification);
}

void DispatchCallbacks(QelBaseUnknown& publisher, QelCallbackEvent event,
                       const QelNotification& notification) {
  if (QelCallbackManager* manager = ManagerOf(&publisher)) {
    const QelBaseUnknown_var keptAlive = publisher.GetImpl();
    manager->Dispatch(*keptAlive, event, notification);
  }
}

void QelCallbackManager::Remove(Place place) {
  if (dispatchDepth_ == 0) {
    entries_.erase(place);
    return;
  }
  place->subscriber = nullptr;
  removed_.push_back(place);
}

void QelCallbackManager::Clear() {
  for (auto next = entries_.begin(); next != entries_.end();) {
    const Entry& entry = *next++;
    RemoveCallback(entry.subscriber, entry.id);
  }
}

void QelCallbackManager::Dispatch(QelBaseUnknown& publisher, QelCallbackEvent event,
                                  const QelNotification& notification) {
  const QelCallback newest = lastCallback;
  ++dispatchDepth_;
  for (const Entry& entry : entries_) {
    if (entry.id > newest) break;
    if (!entry.subscriber || entry.event != event) continue;
    const QelBaseUnknown_var keptAlive = entry.subscriber;
    entry.function(publisher, notification);
  }
  if (--dispatchDepth_ > 0) return;
  for (const Place place : std::exchange(removed_, {})) entries_.erase(place);
}
