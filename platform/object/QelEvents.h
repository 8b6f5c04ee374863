#pragma once

// Callbacks from one object (the publisher) to another (the subscriber). Neither keeps the other
// alive, and a callback ends with either of them. Any part of a whole stands for the whole.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/object/QelNotification.h"

/// The name of an event: the `ClassName()` of its notification, compared by address.
using QelCallbackEvent = const char*;
/// Identifies a callback; 0 is none.
using QelCallback = long long;

/// What a callback calls, with the publisher and the notification. Most callbacks are lambdas that
/// capture the subscriber: one that small, copied as plain bytes and called as const, is kept in
/// place; any other callable is kept in a block of its own.
class QelCallbackFunction {
 public:
  /// The callable as plain words, which a list of callbacks may move and copy as it likes. It owns
  /// a block only when `drop` is set, and `Drop` frees it.
  struct Held {
    using Call = void (*)(const Held& held, QelBaseUnknown& publisher,
                          const QelNotification& notification);

    void operator()(QelBaseUnknown& publisher, const QelNotification& notification) const {
      call(*this, publisher, notification);
    }
    void Drop() {
      if (void (*const end)(void*) = std::exchange(drop, nullptr)) end(block);
    }

    Call call = nullptr;
    void (*drop)(void* block) = nullptr;
    union {
      void* block = nullptr;
      alignas(void*) std::byte bytes[2 * sizeof(void*)];
    };
  };

  QelCallbackFunction() = default;
  QelCallbackFunction(std::nullptr_t) {}
  template <class Function>
  requires(
      !std::is_same_v<std::remove_cvref_t<Function>, QelCallbackFunction> &&
      std::is_invocable_v<std::remove_cvref_t<Function>&, QelBaseUnknown&, const QelNotification&>)
      QelCallbackFunction(Function&& function) {
    using Callable = std::remove_cvref_t<Function>;
    if constexpr (std::is_constructible_v<bool, const Callable&>) {
      if (!static_cast<bool>(function)) return;
    }
    if constexpr (kInPlace<Callable>) {
      ::new (static_cast<void*>(held_.bytes)) Callable(std::forward<Function>(function));
      held_.call = [](const Held& held, QelBaseUnknown& publisher,
                      const QelNotification& notification) {
        (*std::launder(reinterpret_cast<const Callable*>(held.bytes)))(publisher, notification);
      };
    } else {
      held_.block = new Callable(std::forward<Function>(function));
      held_.call = [](const Held& held, QelBaseUnknown& publisher,
                      const QelNotification& notification) {
        (*static_cast<Callable*>(held.block))(publisher, notification);
      };
      held_.drop = [](void* block) { delete static_cast<Callable*>(block); };
    }
  }
  QelCallbackFunction(QelCallbackFunction&& other) noexcept : held_(other.Release()) {}
  QelCallbackFunction& operator=(QelCallbackFunction&& other) noexcept {
    if (this != &other) {
      held_.Drop();
      held_ = other.Release();
    }
    return *this;
  }
  ~QelCallbackFunction() { held_.Drop(); }

  explicit operator bool() const { return held_.call != nullptr; }
  void operator()(QelBaseUnknown& publisher, const QelNotification& notification) const {
    held_(publisher, notification);
  }
  /// Gives the callable away; this is empty afterwards.
  Held Release() { return std::exchange(held_, Held{}); }

 private:
  template <class Callable>
  static constexpr bool kInPlace =
      std::is_trivially_copyable_v<Callable> && sizeof(Callable) <= sizeof(Held::bytes) &&
      alignof(Callable) <= alignof(void*) &&
      std::is_invocable_v<const Callable&, QelBaseUnknown&, const QelNotification&>;

  Held held_;
};

/// Gives 0 when an argument is missing or either object is deleted.
QEL_API QelCallback AddCallback(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                                QelCallbackEvent event, QelCallbackFunction function);
QEL_API void RemoveCallback(QelBaseUnknown* subscriber, QelCallback id);
/// Removes the subscriber's callbacks on one event of a publisher and tells how many there were.
QEL_API int RemoveCallbacksOn(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                              QelCallbackEvent event);

/// Calls the publisher's callbacks on the notification's event, oldest first. A callback may remove
/// any callback and delete either object; one that it adds is first called by the next dispatch.
QEL_API void DispatchCallbacks(QelBaseUnknown& publisher, const QelNotification& notification);
/// The same for an event that carries notifications of any class.
QEL_API void DispatchCallbacks(QelBaseUnknown& publisher, QelCallbackEvent event,
                               const QelNotification& notification);
