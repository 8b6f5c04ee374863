#pragma once

// Buffers that cross an interface come from `malloc` and go back with `free`.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <type_traits>

/// A copy of a range of plain values for a caller to `free`; null when memory is short.
template <class Range>
auto* QelCopyToBuffer(const Range& values) {
  using Value = std::remove_cvref_t<decltype(*std::begin(values))>;
  static_assert(std::is_trivially_copyable_v<Value>);
  const std::size_t count = std::max<std::size_t>(std::size(values), 1);
  auto* buffer = static_cast<Value*>(std::malloc(count * sizeof(Value)));
  if (buffer) std::uninitialized_copy(std::begin(values), std::end(values), buffer);
  return buffer;
}

/// Owns a buffer received through an output parameter: `text->GetString(buffer.Out())`.
template <class T>
class QelBuffer {
 public:
  QelBuffer() = default;
  ~QelBuffer() { std::free(data_); }
  QelBuffer(const QelBuffer&) = delete;
  QelBuffer& operator=(const QelBuffer&) = delete;

  /// Frees what is held and gives the empty output.
  T** Out() {
    std::free(data_);
    data_ = nullptr;
    return &data_;
  }
  T* Get() const { return data_; }
  T& operator[](int offset) const { return data_[offset]; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  T* data_ = nullptr;
};
