#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/system/QelUnicodeString.h"

class CORBAAny;
using CORBAAnySequence = std::vector<CORBAAny>;

/// A value that knows its type: a 16-bit or 32-bit integer, a double, a string or a sequence.
class CORBAAny {
 public:
  CORBAAny() = default;
  explicit CORBAAny(std::int16_t value) : value_(value) {}
  explicit CORBAAny(std::uint16_t value) : value_(value) {}
  explicit CORBAAny(std::int32_t value) : value_(value) {}
  explicit CORBAAny(std::uint32_t value) : value_(value) {}
  explicit CORBAAny(double value) : value_(value) {}
  explicit CORBAAny(QelUnicodeString value) : value_(std::move(value)) {}
  explicit CORBAAny(CORBAAnySequence value) : value_(std::move(value)) {}

  /// The value when it has exactly that type, else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }

  /// Copies the value out; one of another type leaves `out` alone.
  template <class T>
  bool Extract(T& out) const {
    const T* value = As<T>();
    if (value) out = *value;
    return value != nullptr;
  }

 private:
  std::variant<std::monostate, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, double,
               QelUnicodeString, CORBAAnySequence>
      value_;
};
