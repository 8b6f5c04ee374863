#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

/// A list of plain values, two words wide rather than three, for lists that many small objects
/// hold. Growing moves the values bit by bit.
template <class T>
class QelCompactList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  QelCompactList() = default;
  QelCompactList(const QelCompactList&) = delete;
  QelCompactList& operator=(const QelCompactList&) = delete;
  ~QelCompactList() { std::free(items_); }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }
  T& operator[](std::size_t place) { return items_[place]; }
  T& back() { return items_[size_ - 1]; }

  void reserve(std::size_t count) {
    if (count <= capacity_) return;
    void* grown = std::realloc(items_, count * sizeof(T));
    if (!grown) throw std::bad_alloc();
    items_ = static_cast<T*>(grown);
    capacity_ = static_cast<std::uint32_t>(count);
  }
  void push_back(const T& item) {
    if (size_ == capacity_) reserve(std::max<std::size_t>(1, 2 * std::size_t{capacity_}));
    items_[size_++] = item;
  }
  void pop_back() { --size_; }
  /// Removes the values that match, keeping the others in order, and tells how many went.
  template <class Predicate>
  std::size_t RemoveIf(Predicate matches) {
    const std::size_t before = size_;
    size_ = static_cast<std::uint32_t>(std::remove_if(begin(), end(), matches) - begin());
    return before - size_;
  }

 private:
  T* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};
