#pragma once

// Private to the object modeler.

#include <memory>
#include <vector>

#include "platform/object/QelBaseUnknown.h"
#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelHandle.h"
#include "platform/system/QelCompactList.h"
#include "platform/system/QelPlacedRoom.h"

/// What an object carries once it is extended, weakly held, or takes part in events.
struct QelObjectState {
  struct Extension {
    const QelMetaClass* meta;
    QelBaseUnknown* instance;  // Owned; null while its constructor runs.
    void* served;              // The instance as `meta`, which queries answer.
  };

  static QelObjectState& Of(const QelBaseUnknown& object) {
    QelBaseUnknown& whole = *object.GetImpl();
    if (!whole.link_) whole.link_ = reinterpret_cast<std::uintptr_t>(Make(whole.MetaObject()));
    return *whole.State();
  }
  static QelObjectState* Find(const QelBaseUnknown& object) { return object.GetImpl()->State(); }

  /// The instance of the binding's class on `object`, made at the first call.
  static void* ExtensionOf(QelBaseUnknown& object, const QelBinding& binding);

  /// A state whose block also holds the first room for the extensions of an object of `type`.
  static QelObjectState* Make(const QelMetaClass& type);
  static void Destroy(QelObjectState* state);

  /// Empties the weak handles and removes the callbacks held and offered.
  void CutLinks();
  void DestroyExtensions();

  /// Room for an extension, in the object's own blocks, which the object's last extension frees.
  /// The extensions of an object lie together, and take no block each.
  void* Place(const QelMetaClass& type, std::size_t size, std::size_t alignment);

  QelObjectState() = default;
  QelObjectState(const QelObjectState&) = delete;
  QelObjectState& operator=(const QelObjectState&) = delete;

  QelCompactList<Extension> extensions;
  QelLifeline lifeline;
  QelCallbackManager callbackManager;
  QelSubscriptions subscriptions;

 private:
  QelPlacedRoom room_;
};
