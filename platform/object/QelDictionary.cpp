#include "platform/object/QelDictionary.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "platform/object/QelObjectState.h"

namespace {

// The types whose routes are resolved. Never destroyed, like the meta classes.
std::vector<const QelMetaClass*>& ResolvedTypes() {
  static auto* const types = new std::vector<const QelMetaClass*>;
  return *types;
}

// Within one late type an interface bound by name beats one that is merely a base. The class name
// settles the rest, so that nothing depends on the order of loading.
auto Precedence(const QelBinding* binding) {
  return std::pair(binding->distance, std::string_view(binding->implementation->Name()));
}

void* Through(QelBaseUnknown& object, const QelBinding& binding, bool servedByObject,
              std::uint32_t& place) {
  void* server = servedByObject ? object.CastTo(*binding.implementation)
                                : QelObjectState::ExtensionOf(object, binding, place);
  return server ? binding.toInterface(server) : nullptr;
}

}  // namespace

void QelDictionary::Add(const QelMetaClass& lateType, std::span<const QelBinding> bindings) {
  for (const QelBinding& binding : bindings) {
    auto& known = lateType.bindings_;
    known.insert(std::ranges::upper_bound(known, Precedence(&binding), {}, Precedence), &binding);
    const QelMetaClass& implementation = *binding.implementation;
    if (!implementation.extended_ && implementation != lateType) {
      implementation.extended_ = &lateType;
    }
  }
  ForgetRoutes();
}

void QelDictionary::Remove(const QelMetaClass& lateType, std::span<const QelBinding> bindings) {
  for (const QelBinding& binding : bindings) std::erase(lateType.bindings_, &binding);
  ForgetRoutes();
}

void* QelDictionary::Serve(QelBaseUnknown& object, const QelBinding& binding) {
  QelBaseUnknown& whole = *object.GetImpl();
  std::uint32_t place = 0;
  return Through(whole, binding, whole.MetaObject().IsAKindOf(*binding.implementation), place);
}

void* QelDictionary::Query(QelBaseUnknown& object, const QelIID& iid) {
  const QelMetaClass& type = object.MetaObject();
  if (type.routes_.empty()) ResolveRoutes(type);
  const Route& route = SlotOf(type, iid);
  if (!route.binding) return iid == QelBaseUnknown::kIID ? &object : nullptr;
  const QelBinding& binding = *route.binding;
  void* server = route.servedByObject ? object.CastTo(*binding.implementation)
                                      : QelObjectState::ExtensionOf(object, binding, route.place);
  return server ? binding.toInterface(server) : nullptr;
}

// The slot that holds `iid`, or else the free one where it belongs.
QelDictionary::Route& QelDictionary::SlotOf(const QelMetaClass& type, const QelIID& iid) {
  auto& routes = type.routes_;
  for (auto slot = iid.low;; ++slot) {
    Route& route = routes[slot & (routes.size() - 1)];
    if (!route.binding || route.iid == iid) return route;
  }
}

void QelDictionary::ResolveRoutes(const QelMetaClass& type) {
  std::size_t count = 0;
  for (auto* meta = &type; meta; meta = meta->base_) count += meta->bindings_.size();
  type.routes_.resize(std::bit_ceil(2 * count + 1));
  for (auto* meta = &type; meta; meta = meta->base_) {
    for (const QelBinding* binding : meta->bindings_) {
      Route& route = SlotOf(type, binding->iid);
      if (!route.binding) route = {binding->iid, binding, type.IsAKindOf(*binding->implementation)};
    }
  }
  ResolvedTypes().push_back(&type);
}

void QelDictionary::ForgetRoutes() {
  for (const QelMetaClass* type : ResolvedTypes()) type->routes_.clear();
  ResolvedTypes().clear();
}

void* QelBaseUnknown::FindInterface(const QelIID& iid) const {
  // Whoever still holds a null object can call only what it held before.
  if (IsNull()) return GetImpl()->AnswerWhenNull(iid);
  return QelDictionary::Query(*GetImpl(), iid);
}

// A handle on the base takes an object without a query: the query agrees with it.
void* QelBaseUnknown::AnswerWhenNull(const QelIID& iid) const {
  return iid == QelBaseUnknown::kIID ? GetImpl() : nullptr;
}

QelRegistration::QelRegistration(std::span<const std::string_view> lateTypes,
                                 std::vector<QelBinding> bindings)
    : bindings_(std::move(bindings)) {
  for (const std::string_view name : lateTypes) {
    QelDictionary::Add(*lateTypes_.emplace_back(&QelMetaClass::Named(name)), bindings_);
  }
}

QelRegistration QelRegistration::Withhold(std::span<const std::string_view> lateTypes,
                                          const QelIID& iid) {
  // A class that no object is and that no extension can be made of: the query finds nothing.
  static const QelMetaClass& nobody = QelMetaClass::Named("QelWithheldInterface");
  return {lateTypes,
          {QelBinding{iid, 0, &nobody, nullptr, [](void*) -> void* { return nullptr; }, 0, 1}}};
}

QelRegistration::~QelRegistration() {
  for (const QelMetaClass* lateType : lateTypes_) QelDictionary::Remove(*lateType, bindings_);
}

void* QelRegistration::CreateFor(QelBaseUnknown* object) const {
  void* served = object ? QelDictionary::Serve(*object, bindings_.front()) : nullptr;
  if (served) object->AddRef();
  return served;
}
