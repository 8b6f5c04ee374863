/*
 * Keeps named values in a map: setting a name again replaces its value, and an unknown name gives
 * null on reading and kQelFalse on removal, not a failure.
 */
#include "platform/feature/QelIProperty.h"

const CORBAAny* QelEOmbProperty::GetProperty(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

QelResult QelEOmbProperty::SetProperty(std::string_view name, CORBAAny value) {
  values_.insert_or_assign(std::string(name), std::move(value));
  return kQelOk;
}

QelResult QelEOmbProperty::RemoveProperty(std::string_view name) {
  const auto found = values_.find(name);
  if (found == values_.end()) return kQelFalse;
  values_.erase(found);
  return kQelOk;
}
