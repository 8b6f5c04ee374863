/*
 * Keeps one meta class per name for the whole process, made when the name is first asked for by
 * `Named` or `Define`. A type can thus be referred to before it is defined: `Define` later fills
 * in the same object, and references given out earlier stay good.
 */
#include "platform/object/QelMetaClass.h"

#include <memory>
#include <unordered_map>

#include "platform/object/QelDictionary.h"

namespace {

// The keys view the names of the values. Never destroyed: static objects of any library may
// consult meta classes while they are torn down.
using Registry = std::unordered_map<std::string_view, std::unique_ptr<QelMetaClass>>;

Registry& MetaClasses() {
  static auto* const registry = new Registry;
  return *registry;
}

QelMetaClass& Intern(std::string_view name) {
  if (const auto found = MetaClasses().find(name); found != MetaClasses().end()) {
    return *found->second;
  }
  auto meta = std::make_unique<QelMetaClass>(name);
  // The key must view the name inside the meta class, as the caller's text may not last.
  const std::string_view key = meta->Name();
  return *MetaClasses().emplace(key, std::move(meta)).first->second;
}

}  // namespace

const QelMetaClass& QelMetaClass::Named(std::string_view name) { return Intern(name); }

const QelMetaClass* QelMetaClass::Find(std::string_view name) {
  const auto found = MetaClasses().find(name);
  return found == MetaClasses().end() ? nullptr : found->second.get();
}

const QelMetaClass& QelMetaClass::Define(std::string_view name, const QelMetaClass* base,
                                         std::string_view framework, std::size_t instanceSize) {
  QelMetaClass& meta = Intern(name);
  meta.framework_ = framework;
  meta.instanceSize_ = instanceSize;
  // Routes depend on the chain of bases, so only a changed base discards them.
  if (meta.base_ != base) {
    meta.base_ = base;
    QelDictionary::ForgetRoutes();
  }
  return meta;
}

bool QelMetaClass::IsAKindOf(std::string_view name) const {
  // `Find` adds nothing, so an unknown name gives false and leaves no entry.
  const QelMetaClass* other = Find(name);
  return other && IsAKindOf(*other);
}
