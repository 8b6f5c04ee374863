/*
 * Moves one position over a private copy of the list. Being over is not stored but derived:
 * `IsDone` compares the position with the list, so First or a backward step can bring the
 * iteration back in. An empty list is over from the start, as position 1 lies outside it.
 */
#include "QelAnnListIterator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr char kOver[] = "Iteration already over!";

int SaturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 plus 1 stays
  // 2147483647 and does not wrap to a negative position.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

QelAnnListIterator QelIterateOver(const QelListValQelBaseUnknown_var& list) {
  return QelAnnListIterator(list);
}

const QelAnnListIterator& QelAnnListIterator::operator=(const QelAnnListIterator& other) {
  list_ = other.list_;
  position_ = other.position_;
  return *this;
}

QelAnnListIterator::~QelAnnListIterator() = default;

void QelAnnListIterator::First() { position_ = 1; }

// On an empty list this gives 0, which counts as over.
void QelAnnListIterator::Last() { position_ = list_.Size(); }

unsigned char QelAnnListIterator::IsDone() const { return !list_.HasPosition(position_); }

int QelAnnListIterator::Size() const { return list_.Size(); }

int QelAnnListIterator::CurrPos() const { return position_; }

QelBaseUnknown_var QelAnnListIterator::CurrentItem() const {
  if (IsDone()) QEL_REPORT(kOver);
  if (!QEL_CHECK(list_.HasPosition(position_))) return nullptr;
  return QEL_CHECK_HANDLE(list_[position_]) ? list_[position_] : nullptr;
}

void QelAnnListIterator::operator--() {
  // One step past either end is accepted: from 1 to 0 is silent, and only the next decrement is
  // reported and refused.
  if (position_ < 1) return QEL_REPORT(kOver);
  --position_;
}

void QelAnnListIterator::operator++() {
  if (position_ > list_.Size()) return QEL_REPORT(kOver);
  ++position_;
}

void QelAnnListIterator::operator+=(int step) {
  if (IsDone()) {
    QEL_REPORT(kOver);
  } else {
    position_ = SaturatedSum(position_, step);
  }
  if (IsDone()) QEL_REPORT(kOver);
}

void QelAnnListIterator::MoveForwardTo(QelBaseUnknown* item) {
  if (!QEL_CHECK_POINTER(item)) return;
  const int found = list_.Locate(item, list_.HasPosition(position_) ? position_ : 1);
  // The same position that `operator++` reaches after the last item.
  position_ = found != 0 ? found : list_.Size() + 1;
}
