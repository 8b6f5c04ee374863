#pragma once

#include <algorithm>
#include <unordered_map>
#include <variant>

#include "platform/drafting/QelDottedKey.h"

/// Values of several types by dotted name. A read hashes the name once and allocates nothing.
template <class... Types>
class QelDottedValues {
 public:
  /// Null when the value is absent or of another type.
  template <class T>
  const T* Find(QelDottedKey key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  }

  /// Whether there is a value of that name or below it.
  bool HasNode(QelDottedKey key) const {
    const std::string group = key.ToString() + '.';
    return values_.contains(key) || std::ranges::any_of(values_, [&](const auto& entry) {
             return entry.first.starts_with(group);
           });
  }

  void Set(QelDottedKey key, std::variant<Types...> value) {
    values_.insert_or_assign(key.ToString(), std::move(value));
  }
  void Remove(QelDottedKey key) { values_.erase(key.ToString()); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(QelDottedKey key) const { return key.Hash(); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(QelDottedKey key, const std::string& name) const { return key.Is(name); }
  };

  std::unordered_map<std::string, std::variant<Types...>, Hash, Equal> values_;
};
