#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// A growing array whose first `N` items are kept in place, inside its holder; once it holds more,
/// all of them move to a block of their own. Most texts have one line of one or two primitives, and
/// so lay out without a block for them.
template <class T, std::size_t N>
class QelDrwInPlaceArray {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  std::span<T> View() { return {Data(), size_}; }
  std::span<const T> View() const { return {Data(), size_}; }
  operator std::span<const T>() const { return View(); }
  T* begin() { return Data(); }
  T* end() { return Data() + size_; }
  const T* begin() const { return Data(); }
  const T* end() const { return Data() + size_; }
  T& operator[](std::size_t index) { return Data()[index]; }
  const T& operator[](std::size_t index) const { return Data()[index]; }
  T& front() { return Data()[0]; }
  const T& front() const { return Data()[0]; }
  T& back() { return Data()[size_ - 1]; }
  const T& back() const { return Data()[size_ - 1]; }

  /// Room for `count` items; beyond `N` that is the block.
  void reserve(std::size_t count) {
    if (count > N) Block().reserve(count);
  }
  void push_back(const T& item) {
    if (!inBlock_ && size_ < N) {
      inPlace_[size_++] = item;
      return;
    }
    Block().push_back(item);
    ++size_;
  }
  /// Grows to `count` items, the new ones being `value`; never shrinks.
  void resize(std::size_t count, const T& value) {
    while (size_ < count) push_back(value);
  }

 private:
  T* Data() { return inBlock_ ? block_.data() : inPlace_.data(); }
  const T* Data() const { return inBlock_ ? block_.data() : inPlace_.data(); }
  std::vector<T>& Block() {
    if (!inBlock_) {
      inBlock_ = true;
      block_.assign(inPlace_.begin(), inPlace_.begin() + static_cast<std::ptrdiff_t>(size_));
    }
    return block_;
  }

  std::array<T, N> inPlace_{};
  std::vector<T> block_;
  std::size_t size_ = 0;
  bool inBlock_ = false;
};
