#include "platform/feature/QelLateType.h"

#include <algorithm>
#include <unordered_map>

#include "platform/feature/QelFeature.h"

namespace {

using Registry = std::unordered_map<std::string_view, QelLateType>;

// Never destroyed, like the meta classes whose names are its keys.
Registry& LateTypes() {
  static auto* const registry = new Registry;
  return *registry;
}

struct ToStoredValue {
  QelAttrValue operator()(std::monostate) const { return {}; }
  QelAttrValue operator()(int value) const { return value; }
  QelAttrValue operator()(double value) const { return value; }
  template <class T>
  QelAttrValue operator()(const T& value) const {
    return QelShared<T>::Make(value);
  }
};

}  // namespace

QelLateType::QelLateType(std::string_view name) : meta_(QelMetaClass::Named(name)), name_(name) {}

const QelLateType& QelLateType::Define(std::string_view name, std::string_view parent,
                                       std::string_view catalog,
                                       std::initializer_list<QelAttrDefinition> attributes) {
  QelLateType& type = Named(name);
  const QelMetaClass* baseMeta = &QelFeature::MetaClass();
  if (!parent.empty()) {
    QelLateType& base = Named(parent);
    baseMeta = &base.meta_;
    base.derived_.push_back(&type);
    for (std::size_t slot = 0; slot < base.keys_.size(); ++slot) {
      type.Inherit(base.keys_[slot], base.values_[slot]);
    }
  }
  QelMetaClass::Define(name, baseMeta, QelFeature::MetaClass().Framework(), sizeof(QelFeature));
  type.catalog_ = catalog;
  type.defined_ = true;
  return Extend(name, attributes);
}

const QelLateType& QelLateType::Extend(std::string_view name,
                                       std::initializer_list<QelAttrDefinition> attributes) {
  QelLateType& type = Named(name);
  for (const QelAttrDefinition& attribute : attributes) {
    type.ownKeys_.push_back(attribute.key);
    type.Declare(attribute.key, std::visit(ToStoredValue(), attribute.initial));
  }
  return type;
}

const QelLateType* QelLateType::Find(std::string_view name) {
  const auto found = LateTypes().find(name);
  return found != LateTypes().end() && found->second.defined_ ? &found->second : nullptr;
}

QelLateType& QelLateType::Named(std::string_view name) {
  return LateTypes().try_emplace(QelMetaClass::Named(name).Name(), name).first->second;
}

void QelLateType::Inherit(QelAttrKey key, const QelAttrValue& value) {
  if (std::ranges::find(ownKeys_, key) == ownKeys_.end()) Declare(key, value);
}

void QelLateType::Declare(QelAttrKey key, const QelAttrValue& value) {
  if (SlotOf(*key) == kNoSlot) {
    slots_.resize(std::max(slots_.size(), key->Number() + 1), kNoSlot);
    slots_[key->Number()] = static_cast<std::uint16_t>(keys_.size());
    keys_.push_back(key);
    values_.emplace_back();
  }
  const std::size_t slot = SlotOf(*key);
  values_[slot] = value;
  if (slot < 64) {
    const std::uint64_t bit = std::uint64_t{1} << slot;
    linkSlots_ = std::holds_alternative<QelShared<QelLinkList>>(value) ? linkSlots_ | bit
                                                                       : linkSlots_ & ~bit;
  }
  for (QelLateType* derived : derived_) derived->Inherit(key, value);
}
