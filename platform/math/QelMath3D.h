#pragma once

// Points, vectors and planes of space.

#include <cmath>

#include "platform/math/QelMath2D.h"
#include "platform/system/QelResult.h"

struct QelMathVector {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr double Dot(const QelMathVector& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr QelMathVector Cross(const QelMathVector& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double Norm() const { return std::sqrt(Dot(*this)); }
  constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }
  /// The zero vector when this one has no direction.
  QelMathVector Normalized() const {
    const double norm = Norm();
    return norm > 0 && std::isfinite(norm) ? *this / norm : QelMathVector{};
  }
  /// In [0, π].
  double AngleTo(const QelMathVector& v) const { return std::atan2(Cross(v).Norm(), Dot(v)); }

  constexpr QelMathVector operator-() const { return {-x, -y, -z}; }
  constexpr QelMathVector operator+(const QelMathVector& v) const {
    return {x + v.x, y + v.y, z + v.z};
  }
  constexpr QelMathVector operator-(const QelMathVector& v) const { return *this + -v; }
  constexpr QelMathVector operator*(double k) const { return {x * k, y * k, z * k}; }
  constexpr QelMathVector operator/(double k) const { return {x / k, y / k, z / k}; }
  friend constexpr QelMathVector operator*(double k, const QelMathVector& v) { return v * k; }
  friend constexpr bool operator==(const QelMathVector&, const QelMathVector&) = default;
};

/// A unit vector, (1, 0, 0) by default. Built from the zero vector it holds that.
struct QelMathDirection : QelMathVector {
  constexpr QelMathDirection() : QelMathVector{1, 0, 0} {}
  QelMathDirection(const QelMathVector& vector) : QelMathVector(vector.Normalized()) {}
  QelMathDirection(double dx, double dy, double dz) : QelMathDirection(QelMathVector{dx, dy, dz}) {}
};

struct QelMathPoint {
  double x = 0;
  double y = 0;
  double z = 0;

  double DistanceTo(const QelMathPoint& other) const { return (other - *this).Norm(); }

  constexpr QelMathVector operator-(const QelMathPoint& p) const {
    return {x - p.x, y - p.y, z - p.z};
  }
  constexpr QelMathPoint operator+(const QelMathVector& v) const {
    return {x + v.x, y + v.y, z + v.z};
  }
  constexpr QelMathPoint operator-(const QelMathVector& v) const { return *this + -v; }
  friend constexpr bool operator==(const QelMathPoint&, const QelMathPoint&) = default;
};

/// An origin and two orthonormal axes; by default the xy plane.
class QelMathPlane {
 public:
  QelMathPlane() = default;
  /// Parallel axes leave those of the xy plane.
  QelMathPlane(const QelMathPoint& origin, const QelMathVector& first, const QelMathVector& second)
      : origin_(origin) {
    QelIgnoreResult(SetVectors(first, second));
  }

  const QelMathPoint& GetOrigin() const { return origin_; }
  const QelMathVector& GetFirstDirection() const { return first_; }
  const QelMathVector& GetSecondDirection() const { return second_; }
  QelMathVector GetNormal() const { return first_.Cross(second_); }

  /// The second axis is made perpendicular to the first. Fails, changing nothing, when they are
  /// parallel.
  QelResult SetVectors(const QelMathVector& first, const QelMathVector& second) {
    const QelMathVector normal = first.Normalized().Cross(second.Normalized());
    if (!(normal.Norm() > QelEpsilon)) return kQelFail;
    first_ = first.Normalized();
    second_ = normal.Cross(first_).Normalized();
    return kQelOk;
  }

  QelMathPoint EvalPoint(double u, double v) const { return origin_ + first_ * u + second_ * v; }
  QelMathPoint EvalPoint(QelMathPoint2D point) const { return EvalPoint(point.x, point.y); }
  /// The (u, v) of the nearest point of the plane.
  QelMathPoint2D Project(const QelMathPoint& point) const {
    return {first_.Dot(point - origin_), second_.Dot(point - origin_)};
  }

 private:
  QelMathPoint origin_;
  QelMathVector first_{1, 0, 0};
  QelMathVector second_{0, 1, 0};
};
