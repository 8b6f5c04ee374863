#pragma once

// Private to the object modeler.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

/// A list of plain values, two words wide, whose first array may be lent by the block of its
/// holder. It moves to a block of its own when it outgrows that one.
template <class T>
class QelLentList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  QelLentList() = default;
  QelLentList(const QelLentList&) = delete;
  QelLentList& operator=(const QelLentList&) = delete;
  ~QelLentList() {
    if (!(capacity_ & kLent)) std::free(items_);
  }

  /// Makes `memory`, which outlives the list and has room for `capacity` values, its array. The
  /// list must own no array.
  void Lend(void* memory, std::uint32_t capacity) {
    items_ = static_cast<T*>(memory);
    capacity_ = capacity | kLent;
  }

  /// Moves the values to `memory`, which outlives the list and has room for `capacity` of them,
  /// and makes it the list's array.
  void MoveTo(void* memory, std::uint32_t capacity) {
    if (size_ != 0) std::memcpy(memory, items_, size_ * sizeof(T));
    if (!(capacity_ & kLent)) std::free(items_);
    Lend(memory, capacity);
  }
  /// Lets go of a lent array, with the values in it.
  void Forget() {
    if (!(capacity_ & kLent)) return;
    items_ = nullptr;
    size_ = 0;
    capacity_ = 0;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_ & ~kLent; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }
  T& operator[](std::size_t place) { return items_[place]; }
  const T& operator[](std::size_t place) const { return items_[place]; }
  T& back() { return items_[size_ - 1]; }

  void reserve(std::size_t count) {
    if (count <= capacity()) return;
    const bool lent = capacity_ & kLent;
    void* grown = lent ? std::malloc(count * sizeof(T)) : std::realloc(items_, count * sizeof(T));
    if (!grown) throw std::bad_alloc();
    if (lent && size_ != 0) std::memcpy(grown, items_, size_ * sizeof(T));
    items_ = static_cast<T*>(grown);
    capacity_ = static_cast<std::uint32_t>(count);
  }
  void push_back(const T& item) {
    if (size_ == capacity()) reserve(std::max<std::size_t>(1, 2 * capacity()));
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
  static constexpr std::uint32_t kLent = std::uint32_t{1} << 31;

  T* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // With `kLent` for an array that the list does not own.
};
