#pragma once

#include "QelListPtrQelDrwTextGroup.h"

/// A range of characters, and the places of the runs in which it begins and ends.
struct QelDrwRunRange {
  /// Exchanges the bounds of a reversed range. An end of 0 is no bound.
  static void Order(int& start, int& end);
  /// Whether a range starts before the text, where no character is: positions count from 1, and
  /// 0 is no bound. A write refuses such a range rather than change nothing.
  static constexpr bool StartsBeforeText(int start) { return start < 0; }
  /// The same for a range whose reversed bounds are exchanged, so that an end below 0 starts it.
  static constexpr bool StartsBeforeText(int start, int end) {
    return StartsBeforeText(start) || StartsBeforeText(end);
  }
  /// Gives the bounds that are 0, and an end beyond the text, their values, unless the text is
  /// empty. The places exist whatever the range; both are 0 for an empty list. With `appendRule`,
  /// the first run may be the one before the range, when text put at the start would join it.
  static QelDrwRunRange Locate(const QelListPtrQelDrwTextGroup& runs, int start, int end,
                               bool appendRule = false);

  void GrowToWholeLines(const QelListPtrQelDrwTextGroup& runs);
  /// The offset in `run` at which the range begins, and how many positions of the run it covers.
  int OffsetIn(const QelDrwTextGroup& run) const;
  int CountIn(const QelDrwTextGroup& run) const;

  int start;
  int end;
  int first;
  int last;
};
