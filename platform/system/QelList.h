#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "platform/system/QelUnicodeString.h"

/// The list that crosses interfaces. Positions count from 1. Code that keeps a list to itself uses
/// `std::vector`.
template <class T>
class QelList {
 public:
  using value_type = T;

  QelList() = default;
  QelList(std::initializer_list<T> items) : items_(items) {}
  explicit QelList(std::vector<T> items) : items_(std::move(items)) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasPosition(int position) const { return position >= 1 && position <= Size(); }

  /// The position must exist.
  T& operator[](int position) { return items_[static_cast<std::size_t>(position) - 1]; }
  const T& operator[](int position) const { return items_[static_cast<std::size_t>(position) - 1]; }

  /// The first position at or after `from` that holds `item`, or 0.
  int Locate(const T& item, int from = 1) const {
    for (int position = std::max(from, 1); position <= Size(); ++position) {
      if ((*this)[position] == item) return position;
    }
    return 0;
  }

  void Append(T item) { items_.push_back(std::move(item)); }
  /// The item takes that position, from 1 to size + 1; any other position changes nothing.
  void InsertAt(int position, T item) {
    if (position < 1 || position > Size() + 1) return;
    items_.insert(begin() + (position - 1), std::move(item));
  }
  void RemovePosition(int position) {
    if (HasPosition(position)) items_.erase(begin() + (position - 1));
  }
  void RemoveAll() { items_.clear(); }
  /// Keeps the first of each set of equal items.
  void RemoveDuplicates() {
    for (auto kept = begin(); kept != end(); ++kept) {
      items_.erase(std::remove(kept + 1, end(), *kept), end());
    }
  }

  /// The storage, counted from 0, for the standard algorithms.
  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const QelList& a, const QelList& b) { return a.items_ == b.items_; }

 private:
  std::vector<T> items_;
};

using QelRawCollint = QelList<int>;
using QelRawColldouble = QelList<double>;
using QelListValQelUnicodeString = QelList<QelUnicodeString>;
