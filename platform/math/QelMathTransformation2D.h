#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/math/QelMath2D.h"

/// An origin and two axes of the plane, which need be neither of unit length, nor square, nor
/// turned counter-clockwise from the first to the second.
struct QelMathFrame2D {
  QelMathPoint2D origin;
  QelMathVector2D first{1, 0};
  QelMathVector2D second{0, 1};
};

/// An affine map of the plane, given by the images of the two axes and of the origin. The default
/// is the identity. `a * b` applies `a` first.
class QelMathTransformation2D {
 public:
  constexpr QelMathTransformation2D() = default;
  constexpr QelMathTransformation2D(QelMathVector2D firstAxis, QelMathVector2D secondAxis,
                                    QelMathVector2D translation = {})
      : first_(firstAxis), second_(secondAxis), translation_(translation) {}

  static constexpr QelMathTransformation2D Translation(QelMathVector2D offset) {
    return {{1, 0}, {0, 1}, offset};
  }
  /// Counter-clockwise, in radians.
  static QelMathTransformation2D Rotation(double angle, QelMathPoint2D center = {}) {
    const QelMathVector2D axis = QelMathVector2D::FromAngle(angle);
    return Around(center, axis, axis.Perpendicular());
  }
  static constexpr QelMathTransformation2D Scaling(double factor, QelMathPoint2D center = {}) {
    return Around(center, {factor, 0}, {0, factor});
  }
  /// Along each axis; a factor of -1 mirrors.
  static constexpr QelMathTransformation2D AxisScaling(double x, double y) {
    return {{x, 0}, {0, y}};
  }
  static QelMathTransformation2D Mirror(const QelMathLine2D& axis) {
    const QelMathVector2D d = axis.GetDirection();
    const QelMathVector2D first{d.x * d.x - d.y * d.y, 2 * d.x * d.y};
    return Around(axis.GetOrigin(), first, -first.Perpendicular());
  }

  /// Takes a point to the point of `to` that has the coordinates in `to` that it has in `from`.
  /// Nothing when the axes of `from` are parallel.
  static std::optional<QelMathTransformation2D> BetweenFrames(const QelMathFrame2D& from,
                                                              const QelMathFrame2D& to = {}) {
    const std::optional<QelMathTransformation2D> toFrom = FromFrame(from).Inverse();
    if (!toFrom) return std::nullopt;
    return *toFrom * FromFrame(to);
  }

  constexpr QelMathVector2D GetFirstAxis() const { return first_; }
  constexpr QelMathVector2D GetSecondAxis() const { return second_; }
  constexpr QelMathVector2D GetTranslation() const { return translation_; }
  constexpr void SetTranslation(QelMathVector2D translation) { translation_ = translation; }
  /// Negative when the map mirrors.
  constexpr double Determinant() const { return first_.Cross(second_); }
  constexpr bool IsIdentity() const { return *this == QelMathTransformation2D(); }
  /// Whether a caller may apply the map: its axes and translation are admissible numbers
  /// (`QelIsAdmissible`), and it keeps the plane a plane: neither axis is too short to see and the
  /// two are not parallel.
  bool IsAdmissible() const {
    if (!QelAreAdmissible(first_.x, first_.y, second_.x, second_.y, translation_.x, translation_.y))
      return false;
    constexpr double kTiny = GetDrwTolerance(QelDrwTolerance::Tiny);
    const double firstLength = first_.Norm(), secondLength = second_.Norm();
    return firstLength > kTiny && secondLength > kTiny &&
           std::abs(Determinant()) > kTiny * firstLength * secondLength;
  }

  /// Whether the map may be applied to each of `points`: it is admissible, and it takes each of
  /// them where a sheet can show it.
  template <class Points>
  bool IsAdmissibleOn(const Points& points) const {
    return IsAdmissible() && std::ranges::all_of(points, [this](QelMathPoint2D point) {
             const QelMathPoint2D image = Apply(point);
             return QelAreAdmissible(image.x, image.y);
           });
  }

  constexpr QelMathVector2D Apply(QelMathVector2D v) const { return first_ * v.x + second_ * v.y; }
  constexpr QelMathPoint2D Apply(QelMathPoint2D point) const {
    return QelMathPoint2D{} + Apply(point.AsVector()) + translation_;
  }

  /// Nothing when the map flattens the plane.
  std::optional<QelMathTransformation2D> Inverse() const {
    const double determinant = Determinant();
    if (!std::isnormal(determinant)) return std::nullopt;
    QelMathTransformation2D inverse(QelMathVector2D{second_.y, -first_.y} / determinant,
                                    QelMathVector2D{-second_.x, first_.x} / determinant);
    inverse.translation_ = -inverse.Apply(translation_);
    return inverse;
  }

  constexpr QelMathTransformation2D operator*(const QelMathTransformation2D& next) const {
    return {next.Apply(first_), next.Apply(second_), next.Apply(translation_) + next.translation_};
  }
  constexpr QelMathTransformation2D& operator*=(const QelMathTransformation2D& next) {
    return *this = *this * next;
  }
  friend constexpr bool operator==(const QelMathTransformation2D&,
                                   const QelMathTransformation2D&) = default;

 private:
  static constexpr QelMathTransformation2D FromFrame(const QelMathFrame2D& frame) {
    return {frame.first, frame.second, frame.origin.AsVector()};
  }
  static constexpr QelMathTransformation2D Around(QelMathPoint2D fixedPoint, QelMathVector2D first,
                                                  QelMathVector2D second) {
    return {first, second, fixedPoint.AsVector() - first * fixedPoint.x - second * fixedPoint.y};
  }

  QelMathVector2D first_{1, 0};
  QelMathVector2D second_{0, 1};
  QelMathVector2D translation_;
};
