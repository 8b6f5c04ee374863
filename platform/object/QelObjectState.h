#pragma once

// Private to the object modeler.

#include <memory>
#include <vector>

#include "platform/object/QelBaseUnknown.h"
#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelHandle.h"

/// What an object carries once it is extended, weakly held, or takes part in events.
struct QelObjectState {
  struct Extension {
    const QelMetaClass* meta;
    QelBaseUnknown* instance;  // Owned; null while its constructor runs.
  };

  static QelObjectState& Of(const QelBaseUnknown& object) {
    auto& state = object.impl_->state_;
    if (!state) state = std::make_unique<QelObjectState>();
    return *state;
  }
  static QelObjectState* Find(const QelBaseUnknown& object) { return object.impl_->state_.get(); }

  /// The instance of the binding's class on `object`, made at the first call.
  static void* ExtensionOf(QelBaseUnknown& object, const QelBinding& binding);

  /// Empties the weak handles and removes the callbacks held and offered.
  void CutLinks();
  void DestroyExtensions();

  std::vector<Extension> extensions;
  QelLifeline lifeline;
  std::unique_ptr<QelCallbackManager> callbackManager;
  QelSubscriptions subscriptions;
};
