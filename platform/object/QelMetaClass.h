#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/QelIID.h"
#include "platform/system/QelExport.h"

struct QelBinding;

/// Describes a class or a late type. There is one per name for the life of the process, so meta
/// classes, and the names they give, compare by address.
class QEL_API QelMetaClass {
 public:
  enum class Kind { Implementation = 1, DataExtension = 2 };

  /// The meta class of that name. One that is not yet defined is made, without a base.
  static const QelMetaClass& Named(std::string_view name);
  /// The meta class of that name, or null when nothing has used the name.
  static const QelMetaClass* Find(std::string_view name);
  /// Gives a class or a late type its base.
  static const QelMetaClass& Define(std::string_view name, const QelMetaClass* base,
                                    std::string_view framework, std::size_t instanceSize);

  explicit QelMetaClass(std::string_view name) : name_(name) {}
  QelMetaClass(const QelMetaClass&) = delete;
  QelMetaClass& operator=(const QelMetaClass&) = delete;

  const char* Name() const { return name_.c_str(); }
  const QelMetaClass* Base() const { return base_; }
  const std::string& Framework() const { return framework_; }
  std::size_t InstanceSize() const { return instanceSize_; }
  Kind GetKind() const { return extended_ ? Kind::DataExtension : Kind::Implementation; }
  /// The late type that an extension was first bound to; "QelNull" for any other class.
  const char* LateType() const { return extended_ ? extended_->Name() : "QelNull"; }

  bool IsAKindOf(const QelMetaClass& other) const {
    const QelMetaClass* meta = this;
    while (meta && meta != &other) meta = meta->base_;
    return meta != nullptr;
  }
  bool IsAKindOf(std::string_view name) const;

  bool operator==(const QelMetaClass& other) const { return this == &other; }

  /// For objects of this class that hold parts of their own: how many parts the last one had and
  /// how much room they took, which the next one makes at once.
  struct Parts {
    std::size_t count = 0;
    std::size_t room = 0;
  };
  Parts& UsualParts() const { return usualParts_; }

 private:
  friend class QelDictionary;
  friend struct QelObjectState;

  // One slot of the open-addressed table of the interfaces that objects of this type answer.
  struct Route {
    QelIID iid;
    const QelBinding* binding = nullptr;
    bool servedByObject = false;
    // Where the extension lay in the list of the last object that the route served: objects of one
    // type mostly take their extensions in the same order. Only where a search starts.
    mutable std::uint32_t place = 0;
  };

  std::string name_;
  std::string framework_;
  const QelMetaClass* base_ = nullptr;
  std::size_t instanceSize_ = 0;

  // The dictionary's data.
  mutable const QelMetaClass* extended_ = nullptr;
  mutable std::vector<const QelBinding*> bindings_;
  mutable std::vector<Route> routes_;  // Empty until the next query when it is out of date.
  // The room that the extensions of the last object of this class took, and how many they were; an
  // object takes as much at its first extension. The last rather than the most: objects on their
  // way out may take extensions that live ones never need.
  mutable std::size_t extensionRoom_ = 0;
  mutable std::size_t extensionCount_ = 0;
  // How many callbacks the last object of this class that offered or held one had, in the same
  // sense.
  mutable std::size_t callbackCount_ = 0;
  mutable std::size_t subscriptionCount_ = 0;
  mutable Parts usualParts_;
};

/// The meta class of the features of exactly that late type; null for an unknown name.
inline const QelMetaClass* QueryMetaObject(std::string_view lateType) {
  return QelMetaClass::Find(lateType);
}
