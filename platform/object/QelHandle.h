#pragma once

// The three ways to hold an object:
//   QelRef<Class>     strong, by its C++ class (reps, plain objects); converts like a pointer.
//   QelHandle<I>      strong, by an interface, named I_var; every conversion is a query.
//   QelWeakHandle<T>  weak, for links that point back.

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/object/QelBaseUnknown.h"
#include "platform/system/QelList.h"

/// What `QelRef` and `QelHandle` share: one counted reference.
template <class T>
class QelCountedPointer {
 public:
  T* Get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  T& operator*() const { return *pointer_; }
  /// Whether anything is held. A deleted feature still counts; `IsNull` tells it too.
  explicit operator bool() const { return pointer_ != nullptr; }
  bool IsNull() const { return !pointer_ || pointer_->IsNull(); }

  void Reset() {
    if (T* held = Detach()) held->Release();
  }
  /// Gives the reference away, as to an output parameter: `*out = handle.Detach()`.
  [[nodiscard]] T* Detach() { return std::exchange(pointer_, nullptr); }
  /// Lets go and receives an output parameter: `factory->Create(handle.Out())`.
  T** Out() {
    Reset();
    return &pointer_;
  }

 protected:
  QelCountedPointer() = default;
  explicit QelCountedPointer(T* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->AddRef();
  }
  QelCountedPointer(const QelCountedPointer& other) : QelCountedPointer(other.pointer_) {}
  QelCountedPointer(QelCountedPointer&& other) noexcept : pointer_(other.Detach()) {}
  QelCountedPointer& operator=(const QelCountedPointer& other) {
    return *this = QelCountedPointer(other);
  }
  QelCountedPointer& operator=(QelCountedPointer&& other) noexcept {
    if (T* old = std::exchange(pointer_, other.Detach())) old->Release();
    return *this;
  }
  ~QelCountedPointer() { Reset(); }

 private:
  T* pointer_ = nullptr;
};

/// Whether both are empty or hold the same whole, through whichever interfaces.
template <class A, class B>
bool operator==(const QelCountedPointer<A>& a, const QelCountedPointer<B>& b) {
  return a ? a->IsEqual(b.Get()) : !b;
}

template <class Class>
class QelRef : public QelCountedPointer<Class> {
 public:
  QelRef() = default;
  QelRef(Class* object) : QelCountedPointer<Class>(object) {}
  template <class Derived>
  requires std::convertible_to<Derived*, Class*> QelRef(const QelRef<Derived>& other)
      : QelRef(other.Get()) {}
};

/// Makes an object.
template <class Class, class... Arguments>
QelRef<Class> QelMake(Arguments&&... arguments) {
  QelRef<Class> object;
  *object.Out() = new Class(std::forward<Arguments>(arguments)...);
  return object;
}

/// An interface of an object. Made from anything else that belongs to the object, it asks the
/// dictionary and is empty when the object does not answer: `QelIDrwText_var text = this;`.
template <class I>
class QelHandle : public QelCountedPointer<I> {
 public:
  QelHandle() = default;
  QelHandle(std::nullptr_t) {}
  template <class T>
  requires std::is_class_v<T> QelHandle(T* object) : QelCountedPointer<I>(Query(object)) {}
  template <class T>
  QelHandle(const QelCountedPointer<T>& other) : QelHandle(other.Get()) {}

 private:
  template <class T>
  static I* Query(T* object) {
    static_assert(std::is_same_v<typename I::Interface, I>, "hold a class with QelRef");
    if constexpr (std::is_same_v<T, I>) {
      return object;
    } else if constexpr (std::is_same_v<I, QelBaseUnknown>) {
      return object ? object->GetImpl() : nullptr;
    } else {
      return object ? static_cast<I*>(object->FindInterface(I::kIID)) : nullptr;
    }
  }
};

using QelBaseUnknown_var = QelHandle<QelBaseUnknown>;
using QelListValQelBaseUnknown_var = QelList<QelBaseUnknown_var>;

/// Whether the whole that `object` belongs to answers the interface; false for no object.
template <class I>
bool QelAnswers(const QelBaseUnknown* object) {
  return object && object->FindInterface(I::kIID);
}

template <class I, class T>
bool QelAnswers(const QelCountedPointer<T>& object) {
  return QelAnswers<I>(object.Get());
}

/// `kQelOk` for an object that lives, and `kQelFail` for none or for one that was deleted while
/// still held. A public operation begins with `QEL_TRY(QelLiving(this));` to fail on a deleted
/// feature.
inline QelResult QelLiving(const QelBaseUnknown* object) {
  return object && !object->IsNull() ? kQelOk : kQelFail;
}

template <class T>
QelResult QelLiving(const QelCountedPointer<T>& object) {
  return QelLiving(object.Get());
}

/// A flag, shared with the weak handles of an object, that tells whether it is still there.
class QEL_API QelLifeline {
 public:
  static QelLifeline Of(const QelBaseUnknown& object);

  QelLifeline() = default;
  QelLifeline(const QelLifeline& other) : shared_(other.shared_) {
    if (shared_) ++shared_->holders;
  }
  QelLifeline(QelLifeline&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
  QelLifeline& operator=(QelLifeline other) noexcept {
    std::swap(shared_, other.shared_);
    return *this;
  }
  ~QelLifeline() {
    if (shared_) Drop(shared_);
  }

  bool IsAlive() const { return shared_ && shared_->alive; }
  void Cut() {
    if (shared_) shared_->alive = false;
  }
  bool operator==(const QelLifeline&) const = default;
  /// The same for the lifelines of one object, and unlike any other while this one lasts.
  const void* Identity() const { return shared_; }

 private:
  struct Shared {
    int holders = 1;
    bool alive = true;
  };

  static void Drop(Shared* shared);

  Shared* shared_ = nullptr;
};

/// Points at an object without keeping it; reads empty once it is gone or deleted.
template <class T>
class QelWeakHandle {
 public:
  QelWeakHandle() = default;
  QelWeakHandle(T* object)
      : pointer_(object), lifeline_(object ? QelLifeline::Of(*object) : QelLifeline()) {}
  template <class U>
  QelWeakHandle(const QelCountedPointer<U>& object) : QelWeakHandle(object.Get()) {}

  /// Null when the object is gone. Put it in a strong handle before a call that may delete it.
  T* Get() const { return lifeline_.IsAlive() ? pointer_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }
  /// Whether both point, or pointed, at the same whole.
  bool operator==(const QelWeakHandle& other) const { return lifeline_ == other.lifeline_; }
  /// Equal for two handles that compare equal, and a key while this handle lasts.
  const void* Identity() const { return lifeline_.Identity(); }

 private:
  T* pointer_ = nullptr;
  QelLifeline lifeline_;
};

using QelBaseUnknown_WR = QelWeakHandle<QelBaseUnknown>;
using QelListValQelBaseUnknown_WR = QelList<QelBaseUnknown_WR>;
