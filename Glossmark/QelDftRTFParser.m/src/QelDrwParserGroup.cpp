// Finding, splitting and merging runs, and their properties. QelDrwParserGroupContent.cpp has the
// operations on the characters.

#include "QelDrwParserGroup.h"

#include <algorithm>
#include <cmath>

#include "QelDrwRunRange.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/math/QelMathConstants.h"

namespace {

using Property = QelDrwTextProperty;
using Runs = QelListPtrQelDrwTextGroup;

QelDrwHeaderGroup& Header() { return *QelDrwTextRTFParserServices::GetHeaderGroup(); }

// Gives the first run of the range, or the header group for an empty list, and whether the others
// are all the `same` as it.
template <class Same>
const QelDrwTextGroup& FirstRunOf(const Runs& runs, int start, int end, int& uniform, Same same) {
  uniform = 1;
  if (runs.IsEmpty()) return Header();
  QelDrwRunRange::Order(start, end);
  const auto range = QelDrwRunRange::Locate(runs, start, end);
  const QelDrwTextGroup& first = runs[range.first];
  // Each run is compared with the first and not with its neighbour, and the loop ends at the first
  // difference.
  for (int place = range.first + 1; place <= range.last && uniform; ++place) {
    uniform = same(first, runs[place]);
  }
  return first;
}

// Calls `write` with the places of runs that cover exactly the range, then merges what it can.
template <class Write>
void WriteOverRange(Runs& runs, int start, int end, Write write) {
  QelDrwRunRange::Order(start, end);
  int first, last;
  // `SplitGroup` refuses a reversed range, hence the ordering before it. It also normalises
  // `start` and `end`.
  if (!QelDrwParserGroup::SplitGroup(&runs, start, end, first, last)) return;
  write(first, last);
  runs.Renumber(first);
  // Runs next to the range are tried too, as a write may have made them equal to its first or last
  // run.
  QelDrwParserGroup::CompressList(&runs, first, last);
}

template <class Set>
void SetOnEachRun(Runs& runs, int start, int end, Set set) {
  // Without runs, the properties go to the header group, where `FirstRunOf` reads them back.
  if (runs.IsEmpty()) return set(Header());
  WriteOverRange(runs, start, end, [&](int first, int last) {
    for (int place = first; place <= last; ++place) set(runs[place]);
  });
}

// The sign marks where a frame ends: frame 3 over three runs is written as 3, 3, -3. Two framed
// ranges that touch can thus be told apart.
void SetFrame(Runs& runs, int start, int end, int frame) {
  WriteOverRange(runs, start, end, [&](int first, int last) {
    for (int place = first; place < last; ++place) runs[place].SetParam(Property::Frame, frame);
    // The lower bound keeps the negation from overflowing, as the lowest `int` has no positive
    // counterpart.
    runs[last].SetParam(Property::Frame, -std::max(frame, -std::numeric_limits<int>::max()));
    // A frame that ran on into the range has lost its last run to the new one, so it must end just
    // before it.
    if (first > 1) runs[first - 1].EndFrame();
  });
}

void SetJustification(Runs& runs, int start, int end, int justification) {
  QelDrwRunRange::Order(start, end);
  auto range = QelDrwRunRange::Locate(runs, start, end);
  // No run is split here: the range grows to the lines it touches, and their runs are written
  // whole.
  range.GrowToWholeLines(runs);
  for (int place = range.first; place <= range.last; ++place) {
    runs[place].SetParam(Property::Justification, justification);
  }
  QelDrwParserGroup::CompressList(&runs, range.first, range.last);
}

// The two modes for equal values select the same runs and differ only in what `ScanParam` appends
// for them.
bool IsSelected(int found, int wanted, QelDrwParserGroup::ScanMode mode) {
  using enum QelDrwParserGroup::ScanMode;
  if (mode == PositionsOfEqual || mode == PlacesOfEqual) return found == wanted;
  return (mode == PlacesOfNonZero && found != 0) || (mode == PlacesOfOther && found != wanted);
}

}  // namespace

void QelDrwParserGroup::GetParameter(const Runs* list, Property property, int start, int end,
                                     int& value, int& uniform) {
  if (!list) return;
  // The run that ends a frame has the same frame as those before it.
  const bool signCounts =
      property == Property::ApplicativeValue || property == Property::ApplicativeKey;
  const auto same = [=](const QelDrwTextGroup& a, const QelDrwTextGroup& b) {
    // The wider type lets any `int` be negated below without overflow.
    const std::int64_t first = a.Integer(property), other = b.Integer(property);
    return first == other || (!signCounts && first == -other);
  };
  const QelDrwTextGroup& run = FirstRunOf(*list, start, end, uniform, same);
  // The sign is that of the first run, so a range that holds only the end of frame 3 gives -3.
  value = uniform ? run.Integer(property) : 0;
  // The property itself is an index into the header's colours, so the packed colour replaces it.
  if (uniform && property == Property::Color) run.GetEncodedColor(value);
}

void QelDrwParserGroup::GetParameter(const Runs* list, Property property, int start, int end,
                                     double& value, int& uniform) {
  if (!list) return;
  const auto same = [property](const QelDrwTextGroup& a, const QelDrwTextGroup& b) {
    return std::abs(a.Real(property) - b.Real(property)) < QelEpsilon;
  };
  // The first run's value is given even when the others differ, so a caller must read `uniform` to
  // know whether it holds for the range.
  value = FirstRunOf(*list, start, end, uniform, same).Real(property);
}

void QelDrwParserGroup::GetParameter(const Runs* list, Property property, int start, int end,
                                     QelUnicodeString& value, int& uniform) {
  if (!list) return;
  value = u" ";
  if (property != Property::Font) return;
  const auto same = [](const QelDrwTextGroup& a, const QelDrwTextGroup& b) {
    return a.Format().font == b.Format().font;
  };
  const QelDrwTextGroup& run = FirstRunOf(*list, start, end, uniform, same);
  if (uniform) run.GetParam(property, value);
}

void QelDrwParserGroup::SetParameter(Runs* list, Property property, int start, int end, int value) {
  if (!list) return;
  // Frame and justification need runs to work on. For an empty list they are stored in the header
  // group like the other properties.
  if (!list->IsEmpty()) {
    if (property == Property::Frame) return SetFrame(*list, start, end, value);
    if (property == Property::Justification) return SetJustification(*list, start, end, value);
  }
  SetOnEachRun(*list, start, end, [=](QelDrwTextGroup& run) {
    if (property == Property::Color) return run.SetEncodedColor(value);
    run.SetParam(property, value);
  });
}

void QelDrwParserGroup::SetParameter(Runs* list, Property property, int start, int end,
                                     double value) {
  if (!list) return;
  SetOnEachRun(*list, start, end, [=](QelDrwTextGroup& run) { run.SetParam(property, value); });
}

void QelDrwParserGroup::SetParameter(Runs* list, Property property, int start, int end,
                                     const QelUnicodeString& value) {
  if (!list) return;
  SetOnEachRun(*list, start, end, [&](QelDrwTextGroup& run) {
    if (property == Property::Font) run.SetRealFont(value);
  });
}

void QelDrwParserGroup::ApplyScaleOnGroup(Runs* list, Property property, double factor) {
  if (!list) return;
  // This goes over the whole list and merges nothing afterwards.
  for (QelDrwTextGroup& run : *list) run.SetParam(property, run.Real(property) * factor);
}

void QelDrwParserGroup::ScanParam(const Runs* list, Property property, int value,
                                  QelRawCollint& out, ScanMode mode) {
  if (!list) return;
  for (int place = 1; place <= list->Size(); ++place) {
    const QelDrwTextGroup& run = (*list)[place];
    if (!IsSelected(run.Integer(property), value, mode)) continue;
    // Results are added to what `out` already holds.
    out.Append(mode == ScanMode::PositionsOfEqual ? run.StartPosition() : place);
  }
}

int QelDrwParserGroup::LocateGroup(const Runs* list, int& start, int& end, int& first, int& last,
                                   bool wholeLines, bool appendRule) {
  if (!list) return 0;
  auto range = QelDrwRunRange::Locate(*list, start, end, appendRule);
  if (wholeLines) range.GrowToWholeLines(*list);
  start = range.start;
  end = range.end;
  first = range.first;
  last = range.last;
  return list->TextLength();
}

// For one run of 8 characters and the range 3 to 5, the first cut leaves 2 characters at place 1
// and moves the range to place 2. The second cut puts the 3 wanted characters at place 2 and the
// other 3 after them, so `first` and `last` are both 2.
bool QelDrwParserGroup::SplitGroup(Runs* list, int& start, int& end, int& first, int& last) {
  if (!list) return false;
  Runs& runs = *list;
  const int length = LocateGroup(list, start, end, first, last, false, false);
  // Runs may exist without any character. There is nothing to cut then, and the places found
  // already cover them.
  if (length == 0) return !runs.IsEmpty();
  if (start < 1 || start > end) return false;

  if (const int before = start - runs[first].StartPosition(); before > 0) {
    runs.InsertAt(first + 1, runs[first].SplitOffTail(before));
    // The tail is the part inside the range, and the new run moves all later places up by one,
    // including `last`.
    ++first;
    ++last;
  }
  if (end < runs[last].EndPosition()) {
    // The head is inserted before what remains of the run, so `last` already names the part inside
    // the range.
    runs.InsertAt(last, runs[last].SplitOffHead(end - runs[last].StartPosition() + 1));
  }
  return true;
}

int QelDrwParserGroup::CompressList(Runs* list, int first, int last) {
  if (!list) return 0;
  Runs& runs = *list;
  // The range is widened by one place on both sides, but kept within the list.
  const int from = first < 2 ? 1 : first - 1;
  const int to = last == 0 || last >= runs.Size() ? runs.Size() : last + 1;
  if (from >= to) return 0;

  // Runs are closed up in one pass: `kept` is the last run that stays, and the next one either
  // merges into it or moves down behind it. If, of 4 runs, the second merges into the first, runs
  // 3 and 4 move to 2 and 3, place 4 is removed and the answer is 1.
  int kept = from;
  for (int place = from + 1; place <= to; ++place) {
    if (runs[kept].MergeGroups(runs[place])) continue;
    // The comparison avoids moving a run onto itself while nothing has merged yet.
    if (++kept != place) runs[kept] = std::move(runs[place]);
  }
  runs.RemovePositions(kept + 1, to);
  return to - kept;
}
