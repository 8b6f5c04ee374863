#include "QelDftKindDescription.h"

#include <utility>

namespace {

using Row = std::pair<const QelMetaClass*, const QelDftKindDescription*>;

/// Few kinds and short chains of late types: a walk compares a handful of pointers.
std::vector<Row>& BoundKinds() {
  static std::vector<Row> kinds;
  return kinds;
}

/// The late type last asked for and its row, since objects of one kind come in runs; a binding
/// that comes or goes forgets it.
Row& LastFound() {
  static Row last;
  return last;
}

const QelDftKindDescription& Walk(const QelMetaClass& lateType) {
  static constexpr QelDftKindDescription kNone;
  const std::vector<Row>& kinds = BoundKinds();
  for (const QelMetaClass* type = &lateType; type; type = type->Base()) {
    const auto found = std::ranges::find(kinds, type, &Row::first);
    if (found != kinds.end()) return *found->second;
  }
  return kNone;
}

}  // namespace

const QelDftKindDescription& QelDftKindDescription::Of(const QelBaseUnknown& object) {
  const QelMetaClass* const lateType = &object.GetImpl()->MetaObject();
  Row& last = LastFound();
  if (last.first != lateType) last = {lateType, &Walk(*lateType)};
  return *last.second;
}

std::vector<QelDftKindDescription::Binding> QelDftKindDescription::Bound() {
  std::vector<Binding> bound;
  for (const auto& [lateType, kind] : BoundKinds()) bound.push_back({lateType->Name(), kind});
  return bound;
}

QelIDrwEltWithLeader_var QelOwnLeaders(QelBaseUnknown* object) {
  if (!object || !QelDftKindDescription::Of(*object).leaders.own) return nullptr;
  return object;
}

QelDftKindBinding::QelDftKindBinding(std::string_view lateType, const QelDftKindDescription& kind)
    : lateType_(QelMetaClass::Named(lateType)), kind_(kind) {
  BoundKinds().emplace_back(&lateType_, &kind_);
  LastFound() = {};
}

QelDftKindBinding::~QelDftKindBinding() {
  std::erase(BoundKinds(), Row(&lateType_, &kind_));
  LastFound() = {};
}
