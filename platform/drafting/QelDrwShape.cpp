/*
 * Carries a point along with a changing shape, through `ToLocal` on the old one and `FromLocal` on
 * the new, with `origin` to `end` as the reference direction throughout.
 */
#include "platform/drafting/QelDrwShape.h"

#include <algorithm>

namespace {

QelMathLine2D AxisOf(const QelDrwShape& shape) { return {shape.origin, shape.end}; }

// From the centre of a circle towards a point, which may be the centre itself.
QelMathVector2D Outward(const QelDrwShape& circle, QelMathPoint2D point) {
  const QelMathVector2D outward = (point - circle.origin).Normalized();
  // At the centre, the direction of angle 0 stands in.
  return outward.IsZero() ? AxisOf(circle).GetDirection() : outward;
}

// The length that one unit of the first local coordinate of a point or a segment stands for.
double UnitAlong(const QelDrwShape& shape) {
  // A point 20 along a segment of 50 is at 0.4, so at 40 once it is 100 long; 1 avoids dividing by
  // zero.
  return shape.kind == QelDrwShape::Kind::Segment && shape.Length() > 0 ? shape.Length() : 1;
}

}  // namespace

QelMathPoint2D QelDrwShape::ToLocal(QelMathPoint2D point) const {
  const QelMathVector2D axis = AxisOf(*this).GetDirection();
  const QelMathVector2D offset = point - origin;
  if (kind == Kind::Circle) return {axis.AngleTo(offset), offset.Norm() - Length()};
  return {axis.Dot(offset) / UnitAlong(*this), axis.Cross(offset)};
}

QelMathPoint2D QelDrwShape::FromLocal(QelMathPoint2D local) const {
  const QelMathVector2D axis = AxisOf(*this).GetDirection();
  // Without the floor, a point 8 inside radius 10 would cross the centre when the radius shrinks
  // to 5.
  if (kind == Kind::Circle)
    return origin + axis.Rotated(local.x) * std::max(Length() + local.y, 0.0);
  return origin + axis * (local.x * UnitAlong(*this)) + axis.Perpendicular() * local.y;
}

QelMathPoint2D QelDrwShape::NearestPoint(QelMathPoint2D point) const {
  if (kind != Kind::Segment) return Foot(point);
  const QelMathLine2D line = AxisOf(*this);
  // Unlike `Foot`, stops at the ends.
  return line.EvalPoint(std::clamp(line.GetParameter(point), 0.0, 1.0));
}

QelMathPoint2D QelDrwShape::Foot(QelMathPoint2D point) const {
  if (kind == Kind::Segment) return AxisOf(*this).Project(point);
  return kind == Kind::Circle ? origin + Outward(*this, point) * Length() : origin;
}

QelMathDirection2D QelDrwShape::Tangent(QelMathPoint2D point) const {
  // Outward (1, 0) gives (0, -1), which is clockwise.
  if (kind == Kind::Circle) return -Outward(*this, point).Perpendicular();
  return AxisOf(*this).GetDirection();
}
