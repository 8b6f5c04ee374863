#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The name of a value of a style or a standard, given whole or as `{"Leader", "Symbol"}` for
/// "Leader.Symbol"; an empty prefix adds nothing. It only refers to the strings, and never joins
/// them to look a value up.
class QelDottedKey {
 public:
  constexpr QelDottedKey(std::string_view prefix, std::string_view name)
      : prefix_(prefix), name_(name) {}
  constexpr QelDottedKey(std::string_view name) : name_(name) {}
  constexpr QelDottedKey(const char* name) : name_(name) {}
  QelDottedKey(const std::string& name) : name_(name) {}

  /// FNV-1a of the whole name.
  constexpr std::size_t Hash() const {
    std::uint32_t hash = 0x811C9DC5;
    const auto add = [&hash](char c) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 0x01000193;
    };
    for (const char c : prefix_) add(c);
    if (!prefix_.empty()) add('.');
    for (const char c : name_) add(c);
    return hash;
  }

  constexpr bool Is(std::string_view whole) const {
    if (prefix_.empty()) return whole == name_;
    return whole.size() == prefix_.size() + 1 + name_.size() && whole.starts_with(prefix_) &&
           whole[prefix_.size()] == '.' && whole.ends_with(name_);
  }

  std::string ToString() const {
    return std::string(prefix_).append(prefix_.empty() ? "" : ".").append(name_);
  }

 private:
  std::string_view prefix_;
  std::string_view name_;
};
