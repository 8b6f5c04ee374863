#pragma once

// What the in-memory table and an arrangement of shown rows both do with their lines.

#include <algorithm>
#include <vector>

#include "GlossmarkLimits.h"

/// Whether a table of `rows` by `columns` stays within the bounds of a table.
inline bool QelFitsTable(long long rows, long long columns) {
  return rows <= kMaxTableLines && columns <= kMaxTableLines && rows * columns <= kMaxTableCells;
}

/// Moves element `from` of `items` to position `to` (both from 1), shifting those between by one.
template <class T>
void QelMoveWithin(std::vector<T>& items, int from, int to) {
  const auto first = items.begin();
  if (from < to) {
    std::rotate(first + (from - 1), first + from, first + to);
  } else {
    std::rotate(first + (to - 1), first + (from - 1), first + from);
  }
}
