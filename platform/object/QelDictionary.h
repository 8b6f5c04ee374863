#pragma once

#include <cstddef>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/QelBaseUnknown.h"

/// Says that a class serves an interface.
struct QelBinding {
  QelIID iid;
  /// 0 for the interface that was bound, 1 for its base, and so on.
  int distance;
  const QelMetaClass* implementation;
  /// Makes an extension in `place`, which has room for the class and its alignment; null for a
  /// class that can only be the object itself.
  QelBaseUnknown* (*create)(void* place);
  /// From a pointer to the class to a pointer to the interface.
  void* (*toInterface)(void*);
  std::size_t size;
  std::size_t alignment;
};

/// Knows which class serves which interface on which late type.
///
/// A query walks from the object's late type (for a plain object, its class) up through the bases.
/// The nearest binding wins, per interface, and a binding also serves the bases of its interface.
/// When the bound class is the object's own, the object answers; otherwise an extension does.
class QEL_API QelDictionary {
 public:
  /// The bindings must stay where they are until they are removed.
  static void Add(const QelMetaClass& lateType, std::span<const QelBinding> bindings);
  static void Remove(const QelMetaClass& lateType, std::span<const QelBinding> bindings);

  /// The interface of `object` as `binding` serves it, whatever the dictionary holds.
  static void* Serve(QelBaseUnknown& object, const QelBinding& binding);

 private:
  friend class QelBaseUnknown;
  friend class QelMetaClass;

  using Route = QelMetaClass::Route;

  static void* Query(QelBaseUnknown& object, const QelIID& iid);
  static Route& SlotOf(const QelMetaClass& type, const QelIID& iid);
  static void ResolveRoutes(const QelMetaClass& type);
  static void ForgetRoutes();
};

/// Holds a class bound to late types for as long as it lives. See `QEL_BIND`.
class QEL_API QelRegistration {
 public:
  template <class I, class Class>
  static QelRegistration Make(std::span<const std::string_view> lateTypes) {
    static_assert(std::is_same_v<typename I::Interface, I>, "I lacks QEL_INTERFACE");
    static_assert(std::is_same_v<typename Class::DescribedClass, Class>, "Class has no meta class");
    static_assert(!std::is_abstract_v<Class>, "Class leaves an operation unimplemented");
    std::vector<QelBinding> bindings;
    Describe<I, Class>(bindings);
    return {lateTypes, std::move(bindings)};
  }

  template <class I, class Class>
  static QelRegistration Make(std::string_view lateType) {
    return Make<I, Class>(std::span(&lateType, 1));
  }

  /// Keeps late types from answering `I` where a type above them binds it. The bases of `I` are
  /// answered as before.
  template <class I>
  static QelRegistration Withhold(std::span<const std::string_view> lateTypes) {
    static_assert(std::is_same_v<typename I::Interface, I>, "I lacks QEL_INTERFACE");
    return Withhold(lateTypes, I::kIID);
  }
  template <class I>
  static QelRegistration Withhold(std::string_view lateType) {
    return Withhold<I>(std::span(&lateType, 1));
  }

  ~QelRegistration();
  QelRegistration(const QelRegistration&) = delete;
  QelRegistration& operator=(const QelRegistration&) = delete;

  /// The bound interface of `object`, served by the bound class, with one reference.
  void* CreateFor(QelBaseUnknown* object) const;

 private:
  QelRegistration(std::span<const std::string_view> lateTypes, std::vector<QelBinding> bindings);
  static QelRegistration Withhold(std::span<const std::string_view> lateTypes, const QelIID& iid);

  template <class I, class Class>
  static void Describe(std::vector<QelBinding>& bindings) {
    if constexpr (!std::is_same_v<I, QelBaseUnknown>) {
      QelBaseUnknown* (*create)(void*) = nullptr;
      if constexpr (std::is_default_constructible_v<Class>) {
        create = [](void* place) -> QelBaseUnknown* { return new (place) Class; };
      }
      bindings.push_back(
          {I::kIID, static_cast<int>(bindings.size()), &Class::MetaClass(), create,
           [](void* self) -> void* { return static_cast<I*>(static_cast<Class*>(self)); },
           sizeof(Class), alignof(Class)});
      Describe<typename I::BaseInterface, Class>(bindings);
    }
  }

  std::vector<const QelMetaClass*> lateTypes_;
  std::vector<QelBinding> bindings_;
};

/// Binds `Class` to an interface while its library is loaded. `lateTypes` is the name of a late
/// type or of a plain class, or an array of `std::string_view` with several.
#define QEL_BIND(lateTypes, I, Class) \
  static const QelRegistration kBinding##I##Class = QelRegistration::Make<I, Class>(lateTypes)

/// Keeps late types, and those below them, from answering `I`, which a type above them binds.
#define QEL_WITHHOLD(lateTypes, I) \
  static const QelRegistration kWithheld##I = QelRegistration::Withhold<I>(lateTypes)

/// Says that `Class` and its subclasses answer an interface themselves.
#define QEL_IMPLEMENTS(Class, I) QEL_BIND(#Class, I, Class)

/// `QEL_BIND`, and the exported creator `CreateTIE<I><Class>` or `CreateBOA<I><Class>`.
#define QEL_BIND_TIE(lateTypes, I, Class) QEL_BIND_WITH_CREATOR(CreateTIE, lateTypes, I, Class)
#define QEL_BIND_BOA(lateTypes, I, Class) QEL_BIND_WITH_CREATOR(CreateBOA, lateTypes, I, Class)

#define QEL_BIND_WITH_CREATOR(prefix, lateTypes, I, Class)            \
  QEL_BIND(lateTypes, I, Class);                                      \
  extern "C" QEL_EXPORT I* prefix##I##Class(QelBaseUnknown* object) { \
    return static_cast<I*>(kBinding##I##Class.CreateFor(object));     \
  }                                                                   \
  static_assert(true)
