/*
 * Interns attribute keys, so that equal name and type give one address and keys can be compared as
 * pointers.
 */
#include "platform/feature/QelISpecAttrKey.h"

#include <memory>
#include <unordered_map>

QelAttrKey QelISpecAttrKey::Intern(std::string_view name, const QelAttrType& type) {
  // Never destroyed: static objects of any library hold keys.
  static auto& keys =
      *new std::unordered_multimap<std::string_view, std::unique_ptr<QelISpecAttrKey>>;
  for (auto [known, end] = keys.equal_range(name); known != end; ++known) {
    if (known->second->type_ == type) return known->second.get();
  }
  std::unique_ptr<QelISpecAttrKey> key(new QelISpecAttrKey(name, type, keys.size()));
  // The map must view the key's own string, because the caller's name may be gone after the call.
  const std::string_view storedName = key->name_;
  return keys.emplace(storedName, std::move(key))->second.get();
}
