#pragma once

// Private to the object modeler.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/QelBaseUnknown.h"
#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelDictionary.h"
#include "platform/object/QelHandle.h"
#include "platform/object/QelLentList.h"
#include "platform/system/QelPlacedRoom.h"

/// One extension of an object.
struct QelObjectExtension {
  const QelMetaClass* meta;
  QelBaseUnknown* instance;  // Owned; null while its constructor runs.
  void* served;              // The instance as `meta`, which queries answer.
};

/// What an object carries once it is extended, weakly held, or takes part in events.
struct QelObjectState {
  using Extension = QelObjectExtension;

  static QelObjectState& Of(const QelBaseUnknown& object) {
    QelBaseUnknown& whole = *object.GetImpl();
    if (!whole.link_) whole.link_ = reinterpret_cast<std::uintptr_t>(Make(whole.MetaObject()));
    return *whole.State();
  }
  static QelObjectState* Find(const QelBaseUnknown& object) { return object.GetImpl()->State(); }

  /// The instance of the binding's class on `object`, made at the first call. The search starts
  /// at `place`, which learns where the instance lies before it is made.
  static void* ExtensionOf(QelBaseUnknown& object, const QelBinding& binding,
                           std::uint32_t& place) {
    if (const QelObjectState* state = Find(object)) {
      const QelLentList<Extension>& list = state->extensions;
      if (place < list.size() && list[place].meta == binding.implementation) {
        return list[place].served;
      }
    }
    return SearchExtension(object, binding, place);
  }

  /// A state whose block also holds the first lists of an object of `type` and the first room for
  /// its extensions, as large as those of the last object of the type.
  static QelObjectState* Make(const QelMetaClass& type);
  /// Adds a callback from `publisher` to `subscriber`, whose wholes must both live.
  static void Subscribe(QelBaseUnknown& subscriber, QelBaseUnknown& publisher, QelCallback id,
                        QelCallbackEvent event, QelCallbackFunction::Held function);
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

  QelLentList<Extension> extensions;
  QelLifeline lifeline;
  QelCallbackManager callbackManager;
  QelSubscriptions subscriptions;

 private:
  static void* SearchExtension(QelBaseUnknown& object, const QelBinding& binding,
                               std::uint32_t& place);
  static void* Extend(QelBaseUnknown& object, const QelBinding& binding);

  QelPlacedRoom room_;
};
