#include "QelDftKindDescription.h"

#include <utility>
#include <vector>

namespace {

using Row = std::pair<const QelMetaClass*, const QelDftKindDescription*>;

/// Few kinds and short chains of late types: a walk compares a handful of pointers.
std::vector<Row>& BoundKinds() {
  static std::vector<Row> kinds;
  return kinds;
}

}  // namespace

const QelDftKindDescription& QelDftKindDescription::Of(const QelBaseUnknown& object) {
  static constexpr QelDftKindDescription kNone;
  const std::vector<Row>& kinds = BoundKinds();
  for (const QelMetaClass* type = &object.GetImpl()->MetaObject(); type; type = type->Base()) {
    const auto found = std::ranges::find(kinds, type, &Row::first);
    if (found != kinds.end()) return *found->second;
  }
  return kNone;
}

QelDftKindBinding::QelDftKindBinding(std::string_view lateType, const QelDftKindDescription& kind)
    : lateType_(QelMetaClass::Named(lateType)), kind_(kind) {
  BoundKinds().emplace_back(&lateType_, &kind_);
}

QelDftKindBinding::~QelDftKindBinding() { std::erase(BoundKinds(), Row(&lateType_, &kind_)); }
