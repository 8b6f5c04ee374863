#pragma once

#include "platform/math/QelMath2D.h"
#include "platform/system/QelExport.h"

/// A point, a segment or a circle: what an associative link sees of its element.
///
/// Each has coordinates of its own, in which a point keeps its place while the shape changes: along
/// and across the direction of a point; the parameter on a segment and the distance to its left;
/// the angle on a circle and the distance outside it.
struct QEL_API QelDrwShape {
  enum class Kind : int { Point, Segment, Circle };

  /// A point may have a direction, in radians, which what follows it turns with.
  static QelDrwShape Point(QelMathPoint2D point, double angle = 0) {
    return {Kind::Point, point, point + QelMathVector2D::FromAngle(angle)};
  }
  static QelDrwShape Segment(QelMathPoint2D start, QelMathPoint2D end) {
    return {Kind::Segment, start, end};
  }
  static QelDrwShape Circle(QelMathPoint2D center, double radius) {
    return {Kind::Circle, center, center + QelMathVector2D{radius, 0}};
  }

  /// Of a segment; the radius of a circle.
  double Length() const { return origin.DistanceTo(end); }
  /// Whether the shape lies anywhere in the plane: no coordinate is infinite or not a number.
  bool IsFinite() const { return origin.IsFinite() && end.IsFinite(); }
  /// Whether the shape lies where a sheet can show it: each coordinate, and so a circle's radius
  /// and a point's direction, is an admissible number (`QelIsAdmissible`).
  bool IsAdmissible() const { return QelAreAdmissible(origin.x, origin.y, end.x, end.y); }

  QelMathPoint2D ToLocal(QelMathPoint2D point) const;
  QelMathPoint2D FromLocal(QelMathPoint2D local) const;

  QelMathPoint2D NearestPoint(QelMathPoint2D point) const;
  /// The foot of the perpendicular from `point`, which may lie beyond the ends of a segment.
  QelMathPoint2D Foot(QelMathPoint2D point) const;
  /// The direction of the shape at the foot; a circle runs clockwise, so that outside is left.
  QelMathDirection2D Tangent(QelMathPoint2D point) const;

  Kind kind = Kind::Point;
  /// The point, the start or the centre.
  QelMathPoint2D origin;
  /// The end of a segment. It gives a point its direction and a circle its radius.
  QelMathPoint2D end{1, 0};
};
