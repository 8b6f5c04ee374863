#pragma once

#include <vector>

#include "QelDrwTextGroup.h"

/// The runs of one text, held by value. Places in the list count from 1. Adding and removing runs
/// keeps the end positions right; who changes the length of a run calls `Renumber`.
class GLOSSMARK_API QelListPtrQelDrwTextGroup {
 public:
  using value_type = QelDrwTextGroup;

  int Size() const { return static_cast<int>(runs_.size()); }
  bool IsEmpty() const { return runs_.empty(); }
  bool HasPosition(int place) const { return place >= 1 && place <= Size(); }
  /// The number of character positions of the whole text.
  int TextLength() const { return runs_.empty() ? 0 : runs_.back().EndPosition(); }

  /// The place must exist. A reference lasts until runs are added or removed.
  QelDrwTextGroup& operator[](int place) { return runs_[static_cast<std::size_t>(place) - 1]; }
  const QelDrwTextGroup& operator[](int place) const {
    return runs_[static_cast<std::size_t>(place) - 1];
  }
  QelDrwTextGroup& Last() { return runs_.back(); }
  const QelDrwTextGroup& Last() const { return runs_.back(); }
  auto begin() { return runs_.begin(); }
  auto end() { return runs_.end(); }
  auto begin() const { return runs_.begin(); }
  auto end() const { return runs_.end(); }

  void Reserve(int count) { runs_.reserve(static_cast<std::size_t>(count)); }
  void Append(QelDrwTextGroup run);
  /// The first new run takes that place, from 1 to size + 1; any other place changes nothing.
  void InsertAt(int place, QelDrwTextGroup run);
  void InsertAt(int place, std::vector<QelDrwTextGroup> runs);
  /// Removes those of the places from `first` to `last` that exist.
  void RemovePositions(int first, int last);
  void RemovePosition(int place) { RemovePositions(place, place); }
  void RemoveAll() { runs_.clear(); }
  /// Works out the end positions from that place on.
  void Renumber(int from = 1);

  bool operator==(const QelListPtrQelDrwTextGroup&) const = default;

 private:
  std::vector<QelDrwTextGroup> runs_;
};
