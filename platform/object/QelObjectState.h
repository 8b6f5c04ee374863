#pragma once

// Private to the object modeler.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/object/QelBaseUnknown.h"
#include "platform/object/QelCallbackManager.h"
#include "platform/object/QelDictionary.h"
#include "platform/object/QelHandle.h"
#include "platform/system/QelPlacedRoom.h"

/// One extension of an object.
struct QelObjectExtension {
  const QelMetaClass* meta;
  QelBaseUnknown* instance;  // Owned; null while its constructor runs.
  void* served;              // The instance as `meta`, which queries answer.
};

/// The extensions of one object, in the order they came. Its first array may be lent by the block
/// of the object's state; it moves to a block of its own when it outgrows that one.
class QelExtensionList {
 public:
  QelExtensionList() = default;
  QelExtensionList(const QelExtensionList&) = delete;
  QelExtensionList& operator=(const QelExtensionList&) = delete;
  ~QelExtensionList() {
    if (!(capacity_ & kLent)) std::free(items_);
  }

  /// Makes `memory`, which outlives the list, its array for `capacity` extensions.
  void Lend(QelObjectExtension* memory, std::uint32_t capacity) {
    items_ = memory;
    capacity_ = capacity | kLent;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_ & ~kLent; }
  QelObjectExtension* begin() { return items_; }
  QelObjectExtension* end() { return items_ + size_; }
  const QelObjectExtension* begin() const { return items_; }
  const QelObjectExtension* end() const { return items_ + size_; }
  QelObjectExtension& operator[](std::size_t place) { return items_[place]; }
  const QelObjectExtension& operator[](std::size_t place) const { return items_[place]; }
  QelObjectExtension& back() { return items_[size_ - 1]; }

  void reserve(std::size_t count) {
    if (count <= capacity()) return;
    void* grown = capacity_ & kLent ? std::malloc(count * sizeof(QelObjectExtension))
                                    : std::realloc(items_, count * sizeof(QelObjectExtension));
    if (!grown) throw std::bad_alloc();
    if (capacity_ & kLent) std::memcpy(grown, items_, size_ * sizeof(QelObjectExtension));
    items_ = static_cast<QelObjectExtension*>(grown);
    capacity_ = static_cast<std::uint32_t>(count);
  }
  void push_back(const QelObjectExtension& extension) {
    if (size_ == capacity()) reserve(std::max<std::size_t>(1, 2 * capacity()));
    items_[size_++] = extension;
  }
  void pop_back() { --size_; }

 private:
  static constexpr std::uint32_t kLent = std::uint32_t{1} << 31;

  QelObjectExtension* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // With `kLent` for an array that the list does not own.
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
      const QelExtensionList& list = state->extensions;
      if (place < list.size() && list[place].meta == binding.implementation) {
        return list[place].served;
      }
    }
    return SearchExtension(object, binding, place);
  }

  /// A state whose block also holds the first array and room for the extensions of an object of
  /// `type`.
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

  QelExtensionList extensions;
  QelLifeline lifeline;
  QelCallbackManager callbackManager;
  QelSubscriptions subscriptions;

 private:
  static void* SearchExtension(QelBaseUnknown& object, const QelBinding& binding,
                               std::uint32_t& place);
  static void* Extend(QelBaseUnknown& object, const QelBinding& binding);

  QelPlacedRoom room_;
};
