/*
 * Turns a range of character positions into the places of the runs that hold its two ends, by
 * binary search over the runs' end positions. Locate settles the bounds first and then the places;
 * OffsetIn and CountIn express the range in terms of one run. Positions and places both count from
 * 1.
 */
#include "QelDrwRunRange.h"

#include <algorithm>

namespace {

using Runs = QelListPtrQelDrwTextGroup;

// The first place, from `from` on, whose run has content and reaches `position`; else the last.
int PlaceReaching(const Runs& runs, int position, int from) {
  const auto reaching = std::ranges::lower_bound(runs, position, {}, &QelDrwTextGroup::EndPosition);
  // The search needs end positions that do not fall along the list. Past the last run it gives
  // Size() + 1, which the final min brings back.
  int place = std::max(static_cast<int>(reaching - runs.begin()) + 1, from);
  while (place < runs.Size() && runs[place].Length() == 0) ++place;
  return std::min(place, runs.Size());
}

bool TakesTextAt(const Runs& runs, int place, int position) {
  const QelDrwTextGroup& run = runs[place];
  const bool keyFollows =
      place < runs.Size() && runs[place + 1].Integer(QelDrwTextProperty::ApplicativeKey) >= 0;
  return run.EndPosition() == position - 1 && !run.Text().IsEmpty() && !run.HasLineFeed() &&
         !keyFollows;
}

int FirstPlace(const Runs& runs, int start, bool appendRule) {
  if (start == 0) return 1;
  if (appendRule && start > 1) {
    const int before = PlaceReaching(runs, start - 1, 1);
    // With runs at 1..3 and 4..6, text put at 4 joins the first if that run takes it.
    if (TakesTextAt(runs, before, start)) return before;
  }
  return PlaceReaching(runs, start, 1);
}

}  // namespace

void QelDrwRunRange::Order(int& start, int& end) {
  if (end != 0 && start > end) std::swap(start, end);
}

QelDrwRunRange QelDrwRunRange::Locate(const Runs& runs, int start, int end, bool appendRule) {
  if (runs.IsEmpty()) return {start, end, 0, 0};
  if (const int length = runs.TextLength(); length != 0) {
    if (start == 0) start = 1;
    if (end == 0 || end > length) end = length;
  }
  const int first = FirstPlace(runs, start, appendRule);
  // Searching from `first` keeps the last place from falling before it.
  return {start, end, first, end == 0 ? runs.Size() : PlaceReaching(runs, end, first)};
}

void QelDrwRunRange::GrowToWholeLines(const Runs& runs) {
  while (first > 1 && !runs[first - 1].HasLineFeed()) --first;
  while (last < runs.Size() && !runs[last].HasLineFeed()) ++last;
}

int QelDrwRunRange::OffsetIn(const QelDrwTextGroup& run) const {
  return std::max(start, run.StartPosition()) - run.StartPosition();
}

int QelDrwRunRange::CountIn(const QelDrwTextGroup& run) const {
  // A run at 4..8 and a range 6..20 give offset 2 and count 3; without overlap the count is 0 or
  // less.
  return std::min(end, run.EndPosition()) - std::max(start, run.StartPosition()) + 1;
}
