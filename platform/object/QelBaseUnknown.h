#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/object/QelIID.h"
#include "platform/object/QelMetaClass.h"
#include "platform/system/QelExport.h"
#include "platform/system/QelResult.h"

struct QelObjectState;
struct QelSysChangeComponentStateContext;

/// The base of every object, extension and interface.
///
/// An object and its extensions form one whole with one reference count; any of them stands for the
/// whole in a query. An object starts with one reference, so one on the stack is never deleted.
/// Hold objects with `QelHandle` or `QelRef` (QelHandle.h) rather than counting by hand.
class QEL_API QelBaseUnknown {
 public:
  using Interface = QelBaseUnknown;
  static constexpr QelIID kIID = QelIID::FromName("QelBaseUnknown");

  enum class ComponentState { Activated, Deactivated };

  QelBaseUnknown();
  /// A copy is a new object: it has its own count, and no extensions or callbacks.
  QelBaseUnknown(const QelBaseUnknown&) : QelBaseUnknown() {}
  QelBaseUnknown& operator=(const QelBaseUnknown&) { return *this; }
  virtual ~QelBaseUnknown();

  void AddRef() const { ++GetImpl()->references_; }
  void Release() const {
    if (QelBaseUnknown* whole = GetImpl(); --whole->references_ == 0) whole->DeleteWhole();
  }

  /// Asks the dictionary for an interface of the whole object; `out` receives one reference.
  QelResult QueryInterface(const QelIID& iid, void** out) const;
  /// The same without a reference; null when the object does not answer. A null object answers
  /// only `QelBaseUnknown`, as its whole.
  void* FindInterface(const QelIID& iid) const;

  /// The object itself, or the one that this extension extends. Valid in constructors too.
  QelBaseUnknown* GetImpl() const {
    return link_ & kExtends ? reinterpret_cast<QelBaseUnknown*>(link_ - kExtends)
                            : const_cast<QelBaseUnknown*>(this);
  }
  /// Whether both belong to the same whole.
  bool IsEqual(const QelBaseUnknown* other) const { return other && other->GetImpl() == GetImpl(); }
  /// Whether the object was deleted while still held. It stays safe to call through the handles
  /// held before, but a query finds no interface on it.
  bool IsNull() const { return GetImpl()->null_; }

  static const QelMetaClass& MetaClass();
  /// The meta class of this very object or extension; `GetImpl()->MetaObject()` is the whole's.
  virtual const QelMetaClass& MetaObject() const { return MetaClass(); }
  const char* IsA() const { return MetaObject().Name(); }
  bool IsAKindOf(std::string_view name) const { return MetaObject().IsAKindOf(name); }
  /// `this` as the class that `meta` describes, or null. See `QelCast`.
  virtual void* CastTo(const QelMetaClass& meta) { return meta == MetaClass() ? this : nullptr; }

  /// Tells an object that it changes state. The base passes an object's news on to its extensions.
  virtual QelResult ChangeComponentState(ComponentState from, ComponentState to,
                                         const QelSysChangeComponentStateContext* context);

 protected:
  /// What the whole still answers once it is a null object: by default only `QelBaseUnknown`, as
  /// itself.
  virtual void* AnswerWhenNull(const QelIID& iid) const;
  /// Turns the whole into a null object: weak handles read empty, and its callbacks are removed.
  void BecomeNull();

 private:
  friend struct QelObjectState;

  void DeleteWhole();

  QelObjectState* State() const {
    return link_ & kExtends ? nullptr : reinterpret_cast<QelObjectState*>(link_);
  }

  // An extension needs only its whole, and a whole only its state, so one word holds either: the
  // whole's address with its lowest bit set, or the address of the state, null until first needed.
  // The count and the flag of an extension go unused.
  static constexpr std::uintptr_t kExtends = 1;
  std::uintptr_t link_;
  int references_ = 1;
  bool null_ = false;
};

/// Opens a class of the given framework; see `QEL_CLASS`.
#define QEL_FRAMEWORK_CLASS(framework, Class, Base)                                 \
 public:                                                                            \
  static const QelMetaClass& MetaClass() {                                          \
    static const QelMetaClass& meta =                                               \
        QelMetaClass::Define(#Class, &Base::MetaClass(), framework, sizeof(Class)); \
    return meta;                                                                    \
  }                                                                                 \
  static const char* ClassName() { return MetaClass().Name(); }                     \
  const QelMetaClass& MetaObject() const override { return MetaClass(); }           \
  void* CastTo(const QelMetaClass& meta) override {                                 \
    return meta == MetaClass() ? static_cast<void*>(this) : Base::CastTo(meta);     \
  }                                                                                 \
  using DescribedClass = Class

/// Opens a class of the platform or the host and gives it a meta class. Every class that is bound
/// to an interface, cast to, or sent as a notification needs one. `Base` is the class it derives
/// from, or `QelBaseUnknown` when it derives from interfaces only.
#define QEL_CLASS(Class, Base) QEL_FRAMEWORK_CLASS("QelPlatform", Class, Base)

/// `object` as a `Class`, or null when it is none. It does not look at the rest of the whole.
template <class Class>
Class* QelCast(QelBaseUnknown* object) {
  static_assert(std::is_same_v<typename Class::DescribedClass, Class>, "Class has no meta class");
  return object ? static_cast<Class*>(object->CastTo(Class::MetaClass())) : nullptr;
}

template <class Class>
const Class* QelCast(const QelBaseUnknown* object) {
  return QelCast<Class>(const_cast<QelBaseUnknown*>(object));
}
