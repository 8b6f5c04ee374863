#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable a value until the end of the scope: re-entry guards, temporary overrides.
template <class T>
class [[nodiscard]] QelScopedValue {
 public:
  QelScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
  ~QelScopedValue() { variable_ = std::move(previous_); }
  QelScopedValue(const QelScopedValue&) = delete;
  QelScopedValue& operator=(const QelScopedValue&) = delete;

 private:
  T& variable_;
  T previous_;
};
