/*
 * Binds the dimension class to its interface and turns pen widths into thickness numbers.
 */
#include "platform/drafting/QelIDrwDimModel.h"

#include <algorithm>

QEL_IMPLEMENTS(QelDrwDimension, QelIDrwDimModel);

int QelDrwDimThicknessConverter::ToDisplayThickness(double millimetres) {
  constexpr double kPens[] = {0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
  const auto* nearest =
      std::ranges::min_element(kPens, {}, [&](double pen) { return std::abs(pen - millimetres); });
  // A width of 0.4 is nearest to 0.35, at index 1, and gives 2.
  return static_cast<int>(nearest - kPens) + 1;
}
