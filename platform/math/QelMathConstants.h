#pragma once

#include <numbers>
#include <type_traits>

/// Two doubles closer than this count as equal.
constexpr double QelEpsilon = 1e-12;

constexpr double QelPI = std::numbers::pi;
constexpr double Qel2PI = 2 * QelPI;
constexpr double QelPIBY2 = QelPI / 2;
constexpr double QelPIBY4 = QelPI / 4;
constexpr double Qel3PIBY2 = 3 * QelPIBY2;
constexpr double QelDegreeToRadian = QelPI / 180;
constexpr double QelRadianToDegree = 180 / QelPI;

/// A small angle, in radians, that settles on which side of a vertical line a symbol stands.
constexpr double DftAngToleranceAccordWesk = 1e-3;

enum class QelDrwTolerance : int {
  /// The largest admissible magnitude of a length or an offset.
  MaxMagnitude = 0,
  Length = 1,
  /// A length too small to see on a sheet.
  SheetLength = 2,
  /// The smallest script offset ratio, usable scale, segment length or segment parameter.
  Tiny = 3,
  /// In radians.
  Angle = 4,
  /// The bounds of a view's ratio or scale.
  MinRatio = 6,
  MaxRatio = 7,
};

constexpr double GetDrwTolerance(QelDrwTolerance kind) {
  switch (kind) {
    case QelDrwTolerance::MaxMagnitude:
      return 1e9;
    case QelDrwTolerance::Length:
      return 1e-3;
    case QelDrwTolerance::SheetLength:
      return 1e-2;
    case QelDrwTolerance::Tiny:
    case QelDrwTolerance::Angle:
    case QelDrwTolerance::MinRatio:
      return 1e-6;
    case QelDrwTolerance::MaxRatio:
      return 1e6;
  }
  return 0;
}

/// Whether a length, an offset or a scale is of admissible magnitude. A NaN is not.
constexpr bool QelIsAdmissible(double value) {
  constexpr double kBound = GetDrwTolerance(QelDrwTolerance::MaxMagnitude);
  return value > -kBound && value < kBound;
}

/// Whether each value is admissible, and each point: a pointer to x and y, which must not be null.
/// Every creation checks its coordinates, sizes and angles with it, as the setters do.
template <class... Values>
constexpr bool QelAreAdmissible(Values... values) {
  const auto admissible = [](auto value) {
    if constexpr (std::is_pointer_v<decltype(value)>) {
      return value && QelIsAdmissible(value[0]) && QelIsAdmissible(value[1]);
    } else {
      return QelIsAdmissible(value);
    }
  };
  return (admissible(values) && ...);
}
