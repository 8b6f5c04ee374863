/*
 * Turns side bits between stored and displayed orientation: one ordered list of exchanges serves
 * both directions, walked forwards or backwards, and only steps whose transform bit is set apply.
 */
#include "QelDrwTableWords.h"

#include <iterator>

#include "QelAnnTable.h"

namespace {

/// One step of a display transform on the side bits: the pairs of sides that it exchanges.
struct SideStep {
  int transformBit;
  int firstA, firstB;
  int secondA, secondB;
};

constexpr SideStep kStoredToDisplayed[] = {
    {QelDrwTableTransform::kTransposed, kQelBorderLeft, kQelBorderTop, kQelBorderRight,
     kQelBorderBottom},
    {QelDrwTableTransform::kRowsReversed, kQelBorderTop, kQelBorderBottom, 0, 0},
    {QelDrwTableTransform::kColumnsReversed, kQelBorderLeft, kQelBorderRight, 0, 0},
};

int Exchange(int bits, int a, int b) {
  // A zero pair is the unused second exchange of a reversal step.
  if (!a) return bits;
  const bool hasA = bits & a;
  const bool hasB = bits & b;
  bits &= ~(a | b);
  return bits | (hasA ? b : 0) | (hasB ? a : 0);
}

int Apply(int bits, const SideStep& step) {
  return Exchange(Exchange(bits, step.firstA, step.firstB), step.secondA, step.secondB);
}

}  // namespace

int QelDrwTableTurnSides(int bits, int transform, bool toDisplayed) {
  if (transform < 0 || transform >= QelDrwTableTransform::kCount) return bits;
  constexpr int kSteps = static_cast<int>(std::size(kStoredToDisplayed));
  for (int i = 0; i < kSteps; ++i) {
    // The exchanges do not commute, so the way back runs in reverse. Transposed with rows
    // reversed, stored left becomes top, then bottom; back, bottom becomes top, then left. Forward
    // order would end at right.
    const SideStep& step = kStoredToDisplayed[toDisplayed ? i : kSteps - 1 - i];
    if (transform & step.transformBit) bits = Apply(bits, step);
  }
  return bits;
}
