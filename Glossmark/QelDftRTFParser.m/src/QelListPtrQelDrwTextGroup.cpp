/*
 * Keeps the end positions of the runs cumulative: each is the end of the run before plus its own
 * length. An insertion or removal therefore renumbers from the first place it touched, and earlier
 * runs stay valid.
 */
#include "QelListPtrQelDrwTextGroup.h"

#include <algorithm>
#include <iterator>

void QelListPtrQelDrwTextGroup::Append(QelDrwTextGroup run) {
  run.SetEndPosition(TextLength() + run.Length());
  runs_.push_back(std::move(run));
}

void QelListPtrQelDrwTextGroup::InsertAt(int place, QelDrwTextGroup run) {
  if (place < 1 || place > Size() + 1) return;
  runs_.insert(begin() + (place - 1), std::move(run));
  Renumber(place);
}

void QelListPtrQelDrwTextGroup::InsertAt(int place, std::vector<QelDrwTextGroup> runs) {
  if (place < 1 || place > Size() + 1) return;
  runs_.insert(begin() + (place - 1), std::move_iterator(runs.begin()),
               std::move_iterator(runs.end()));
  Renumber(place);
}

void QelListPtrQelDrwTextGroup::RemovePositions(int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, Size());
  if (first > last) return;
  runs_.erase(begin() + (first - 1), begin() + last);
  Renumber(first);
}

void QelListPtrQelDrwTextGroup::Renumber(int from) {
  for (int place = std::max(from, 1); place <= Size(); ++place) {
    QelDrwTextGroup& run = (*this)[place];
    // Lengths 3, 2 and 4 give 3, 5 and 9; going forward matters, as each step reads the end just
    // set.
    run.SetEndPosition((place > 1 ? (*this)[place - 1].EndPosition() : 0) + run.Length());
  }
}
