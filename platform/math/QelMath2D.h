#pragma once

// Points, vectors, lines and circles of the plane. Angles are in radians, counter-clockwise.

#include <cmath>
#include <optional>
#include <vector>

#include "platform/math/QelMathConstants.h"
#include "platform/system/QelExport.h"

struct QelMathVector2D {
  double x = 0;
  double y = 0;

  /// The unit vector at that angle from the x axis.
  static QelMathVector2D FromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

  constexpr double Dot(QelMathVector2D other) const { return x * other.x + y * other.y; }
  /// Positive when `other` points to the left of this vector.
  constexpr double Cross(QelMathVector2D other) const { return x * other.y - y * other.x; }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  constexpr bool IsZero() const { return x == 0 && y == 0; }
  /// The zero vector when this one has no direction.
  QelMathVector2D Normalized() const {
    const double norm = Norm();
    return norm > 0 && std::isfinite(norm) ? *this / norm : QelMathVector2D{};
  }
  /// A quarter turn counter-clockwise.
  constexpr QelMathVector2D Perpendicular() const { return {-y, x}; }
  QelMathVector2D Rotated(double angle) const {
    return *this * std::cos(angle) + Perpendicular() * std::sin(angle);
  }
  /// From the x axis, in [-π, π].
  double Angle() const { return std::atan2(y, x); }
  /// The signed angle that turns this vector onto `other`, in [-π, π].
  double AngleTo(QelMathVector2D other) const { return std::atan2(Cross(other), Dot(other)); }

  constexpr QelMathVector2D operator-() const { return {-x, -y}; }
  constexpr QelMathVector2D operator+(QelMathVector2D v) const { return {x + v.x, y + v.y}; }
  constexpr QelMathVector2D operator-(QelMathVector2D v) const { return {x - v.x, y - v.y}; }
  constexpr QelMathVector2D operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr QelMathVector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr QelMathVector2D& operator+=(QelMathVector2D v) { return *this = *this + v; }
  constexpr QelMathVector2D& operator-=(QelMathVector2D v) { return *this = *this - v; }
  constexpr QelMathVector2D& operator*=(double factor) { return *this = *this * factor; }
  friend constexpr QelMathVector2D operator*(double k, QelMathVector2D v) { return v * k; }
  friend constexpr bool operator==(QelMathVector2D, QelMathVector2D) = default;
};

/// A unit vector, (1, 0) by default. Built from (0, 0) it holds (0, 0): "no direction".
struct QelMathDirection2D : QelMathVector2D {
  constexpr QelMathDirection2D() : QelMathVector2D{1, 0} {}
  QelMathDirection2D(QelMathVector2D vector) : QelMathVector2D(vector.Normalized()) {}
  QelMathDirection2D(double dx, double dy) : QelMathDirection2D(QelMathVector2D{dx, dy}) {}
};

struct QelMathPoint2D {
  double x = 0;
  double y = 0;

  /// From the origin to this point.
  constexpr QelMathVector2D AsVector() const { return {x, y}; }
  double DistanceTo(QelMathPoint2D other) const { return (other - *this).Norm(); }
  /// Neither coordinate is infinite or not a number.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
  /// This point at `t` = 0, `other` at 1.
  constexpr QelMathPoint2D Towards(QelMathPoint2D other, double t) const {
    return *this + (other - *this) * t;
  }

  constexpr QelMathVector2D operator-(QelMathPoint2D p) const { return {x - p.x, y - p.y}; }
  constexpr QelMathPoint2D operator+(QelMathVector2D v) const { return {x + v.x, y + v.y}; }
  constexpr QelMathPoint2D operator-(QelMathVector2D v) const { return {x - v.x, y - v.y}; }
  constexpr QelMathPoint2D& operator+=(QelMathVector2D v) { return *this = *this + v; }
  constexpr QelMathPoint2D& operator-=(QelMathVector2D v) { return *this = *this - v; }
  friend constexpr bool operator==(QelMathPoint2D, QelMathPoint2D) = default;
};

/// A segment, with parameter 0 at its start and 1 at its end. Projections, distances and
/// intersections are taken on the unbounded line through it.
class QEL_API QelMathLine2D {
 public:
  /// The parameters of the point where two lines meet.
  struct Intersection {
    double onOther;
    double onThis;
  };

  /// The unit segment along the x axis.
  QelMathLine2D() = default;
  QelMathLine2D(QelMathPoint2D start, QelMathPoint2D end);
  /// Of length 1, so that a parameter is a distance.
  static QelMathLine2D Along(QelMathPoint2D origin, QelMathVector2D direction);

  QelMathPoint2D GetOrigin() const { return origin_; }
  /// (1, 0) at zero length.
  QelMathDirection2D GetDirection() const { return direction_; }
  double GetLength() const { return length_; }

  QelMathPoint2D EvalPoint(double t) const { return origin_ + direction_ * (t * length_); }
  QelMathPoint2D Project(QelMathPoint2D point) const {
    return origin_ + direction_ * direction_.Dot(point - origin_);
  }
  /// The parameter of the projection; 0 at zero length.
  double GetParameter(QelMathPoint2D point) const {
    return length_ > 0 ? direction_.Dot(point - origin_) / length_ : 0;
  }
  double DistanceTo(QelMathPoint2D point) const {
    return std::abs(direction_.Cross(point - origin_));
  }
  /// Nothing when the lines are parallel or one has no length.
  std::optional<Intersection> Intersect(const QelMathLine2D& other) const;

 private:
  QelMathPoint2D origin_;
  QelMathDirection2D direction_;
  double length_ = 1;
};

struct QEL_API QelMathCircle2D {
  QelMathPoint2D center;
  double radius = 0;

  QelMathPoint2D EvalPoint(double angle) const {
    return center + QelMathVector2D::FromAngle(angle) * radius;
  }
  /// The parameters, ascending and within [0, 1], at which the segment meets the circle.
  std::vector<double> Intersect(const QelMathLine2D& segment) const;
};
