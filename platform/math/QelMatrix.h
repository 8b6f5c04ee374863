#pragma once

// The matrices that place reps. They use row vectors: each row is the image of an
// axis, the last row is the translation, and `a * b` applies `a` first.

#include <array>
#include <optional>

#include "platform/math/QelMath3D.h"
#include "platform/math/QelMathTransformation2D.h"

/// In single precision. The default is the identity. Any `QelMathTransformation2D` converts to one.
class Qel3x3Matrix {
 public:
  struct Components {
    QelMathVector2D first;
    QelMathVector2D second;
    QelMathPoint2D origin;
  };

  constexpr Qel3x3Matrix() = default;
  constexpr Qel3x3Matrix(QelMathVector2D first, QelMathVector2D second, QelMathPoint2D origin = {})
      : rows_{ToRow(first), ToRow(second), ToRow(origin.AsVector())} {}
  constexpr Qel3x3Matrix(const QelMathTransformation2D& map)
      : rows_{ToRow(map.GetFirstAxis()), ToRow(map.GetSecondAxis()), ToRow(map.GetTranslation())} {}

  constexpr QelMathTransformation2D ToTransformation() const {
    return {ToVector(rows_[0]), ToVector(rows_[1]), GetTranslation()};
  }
  constexpr Components GetComponents() const {
    return {ToVector(rows_[0]), ToVector(rows_[1]), QelMathPoint2D{} + GetTranslation()};
  }
  constexpr QelMathVector2D GetTranslation() const { return ToVector(rows_[2]); }
  constexpr void SetTranslation(QelMathVector2D translation) { rows_[2] = ToRow(translation); }
  constexpr bool IsIdentity() const { return *this == Qel3x3Matrix(); }

  constexpr QelMathVector2D Apply(QelMathVector2D v) const { return ToTransformation().Apply(v); }
  constexpr QelMathPoint2D Apply(QelMathPoint2D p) const { return ToTransformation().Apply(p); }

  /// Nothing when the matrix is singular.
  std::optional<Qel3x3Matrix> Inverse() const { return ToTransformation().Inverse(); }

  constexpr Qel3x3Matrix operator*(const Qel3x3Matrix& next) const {
    return ToTransformation() * next.ToTransformation();
  }
  constexpr Qel3x3Matrix& operator*=(const Qel3x3Matrix& next) { return *this = *this * next; }
  friend constexpr bool operator==(const Qel3x3Matrix&, const Qel3x3Matrix&) = default;

 private:
  // The third column is always (0, 0, 1) and is not stored.
  using Row = std::array<float, 2>;

  static constexpr Row ToRow(QelMathVector2D v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
  }
  static constexpr QelMathVector2D ToVector(Row row) { return {row[0], row[1]}; }

  std::array<Row, 3> rows_{Row{1, 0}, Row{0, 1}, Row{0, 0}};
};

/// The images of the three axes and of the origin. The default is the identity.
struct Qel4x4Matrix {
  QelMathVector first{1, 0, 0};
  QelMathVector second{0, 1, 0};
  QelMathVector third{0, 0, 1};
  QelMathPoint origin{};

  constexpr QelMathPoint Apply(const QelMathPoint& point) const {
    return origin + first * point.x + second * point.y + third * point.z;
  }
  friend constexpr bool operator==(const Qel4x4Matrix&, const Qel4x4Matrix&) = default;
};
