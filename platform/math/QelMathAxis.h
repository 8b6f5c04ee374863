#pragma once

// Axis systems of space and the rigid moves between them.

#include <optional>

#include "platform/math/QelMath3D.h"

/// An origin and three axes.
struct QelMathAxis {
  QelMathPoint origin;
  QelMathVector first{1, 0, 0};
  QelMathVector second{0, 1, 0};
  QelMathVector third{0, 0, 1};

  /// The third axis completes the first two to a right-handed system.
  static QelMathAxis FromTwoAxes(const QelMathPoint& origin, const QelMathVector& first,
                                 const QelMathVector& second) {
    const QelMathVector i = first.Normalized();
    const QelMathVector j = second.Normalized();
    return {origin, i, j, i.Cross(j)};
  }
};

/// The axis system of the model itself.
inline constexpr QelMathAxis QelMathOIJK{};

/// A linear part, by rows, and a translation. Points are row vectors: `a * b` applies `a` first.
class QelMathTransformation3D {
 public:
  /// The identity.
  QelMathTransformation3D() = default;
  QelMathTransformation3D(const QelMathVector& row1, const QelMathVector& row2,
                          const QelMathVector& row3, const QelMathVector& translation)
      : rows_{row1, row2, row3}, translation_(translation) {}

  static QelMathTransformation3D Translation(const QelMathVector& vector) {
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, vector};
  }
  /// Takes a point of `from` to the point of `to` that has the same coordinates.
  static QelMathTransformation3D BetweenAxes(const QelMathAxis& from, const QelMathAxis& to) {
    const QelMathTransformation3D toLocal = FromLocal(from).Inverse().value_or(Singular());
    return toLocal * FromLocal(to);
  }

  QelMathPoint Apply(const QelMathPoint& p) const {
    const QelMathVector v = rows_[0] * p.x + rows_[1] * p.y + rows_[2] * p.z + translation_;
    return {v.x, v.y, v.z};
  }
  QelMathVector ApplyToVector(const QelMathVector& v) const {
    return rows_[0] * v.x + rows_[1] * v.y + rows_[2] * v.z;
  }

  /// None for a singular one.
  std::optional<QelMathTransformation3D> Inverse() const {
    const QelMathVector& a = rows_[0];
    const QelMathVector& b = rows_[1];
    const QelMathVector& c = rows_[2];
    const double determinant = a.Dot(b.Cross(c));
    if (!(std::abs(determinant) > QelEpsilon)) return std::nullopt;
    // The columns of the inverse are the cross products of the rows.
    const QelMathVector x = b.Cross(c) / determinant;
    const QelMathVector y = c.Cross(a) / determinant;
    const QelMathVector z = a.Cross(b) / determinant;
    QelMathTransformation3D inverse({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, {});
    inverse.translation_ = -inverse.ApplyToVector(translation_);
    return inverse;
  }

  /// `*this` first, then `next`.
  QelMathTransformation3D operator*(const QelMathTransformation3D& next) const {
    return {next.ApplyToVector(rows_[0]), next.ApplyToVector(rows_[1]),
            next.ApplyToVector(rows_[2]), next.ApplyToVector(translation_) + next.translation_};
  }

  const QelMathVector& GetRow(int index) const { return rows_[index]; }
  const QelMathVector& GetTranslation() const { return translation_; }
  bool IsIdentity() const { return *this == QelMathTransformation3D(); }
  friend bool operator==(const QelMathTransformation3D&, const QelMathTransformation3D&) = default;

 private:
  /// From coordinates in `axis` to the model.
  static QelMathTransformation3D FromLocal(const QelMathAxis& axis) {
    return {axis.first, axis.second, axis.third, axis.origin - QelMathPoint{}};
  }
  static QelMathTransformation3D Singular() { return {{}, {}, {}, {}}; }

  QelMathVector rows_[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  QelMathVector translation_;
};
