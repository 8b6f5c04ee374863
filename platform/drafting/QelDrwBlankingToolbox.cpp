/*
 * Computes masking polygons with plain vector geometry. Outlines are widened by moving their
 * corners, and circles are replaced by polygons whose sides touch them from outside. Slicing works
 * on a finished convex polygon and cuts away a strip around a line. All functions are free of
 * state and return new polygons.
 */
#include "platform/drafting/QelDrwBlankingToolbox.h"

namespace {

using Polygon = QelDrwBlankingToolbox::Polygon;

constexpr int kCircleCorners = 16;
constexpr int kMovableArcCorners = 14;

bool IsClockwise(std::span<const QelMathPoint2D> outline) {
  // Sums the cross products of the triangles fanned out from the first point, which is twice the
  // signed area. Triangles outside a hollow outline cancel out, so it need not be convex. Fewer
  // than three points count as not clockwise.
  double area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += (outline[i - 1] - outline[0]).Cross(outline[i] - outline[0]);
  }
  return area < 0;
}

/// The way a corner goes when the sides that meet there move by 1 along their normals.
QelMathVector2D Mitre(QelMathVector2D before, QelMathVector2D after) {
  // Both arguments are unit normals. At a right angle, (1, 0) and (0, 1) give (1, 1) / 1, which
  // moves each side by exactly 1. Where the outline turns straight back the divisor nears 0, so
  // the first normal is used alone.
  const double closeness = 1 + before.Dot(after);
  const bool doublesBack = closeness < GetDrwTolerance(QelDrwTolerance::Tiny);
  return doublesBack ? before : (before + after) / closeness;
}

/// The corners between `count` + 1 tangents that touch the circle at even steps.
Polygon AroundArc(QelMathPoint2D center, double radius, double start, double sweep, int count) {
  const double step = sweep / count;
  // The corners lie outside the circle so that the sides touch it instead of cutting into it. With
  // 16 corners the step is 22.5 degrees and they stand at about 1.02 times the radius.
  const QelMathCircle2D corners{center, radius / std::cos(step / 2)};
  Polygon polygon;
  for (int i = 0; i < count; ++i) polygon.push_back(corners.EvalPoint(start + step * (i + 0.5)));
  return polygon;
}

/// The part of a convex polygon that lies at least `distance` from `origin` along `normal`.
Polygon Beyond(std::span<const QelMathPoint2D> polygon, QelMathPoint2D origin,
               QelMathVector2D normal, double distance) {
  Polygon piece;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const QelMathPoint2D from = polygon[i];
    const QelMathPoint2D to = polygon[(i + 1) % polygon.size()];
    const double fromHeight = normal.Dot(from - origin) - distance;
    const double toHeight = normal.Dot(to - origin) - distance;
    if (fromHeight >= 0) piece.push_back(from);
    // Only a strict change of sign adds a crossing, so a corner lying exactly on the limit is not
    // added twice. Heights of 3 and -1 put the crossing at 3 / 4 of the side.
    if (fromHeight * toHeight < 0) {
      piece.push_back(from.Towards(to, fromHeight / (fromHeight - toHeight)));
    }
  }
  return piece;
}

}  // namespace

Polygon QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(std::span<const QelMathPoint2D> outline,
                                                            double margin) {
  const std::size_t count = outline.size();
  const auto leftNormal = [&](std::size_t side) {
    return (outline[(side + 1) % count] - outline[side % count]).Normalized().Perpendicular();
  };
  // The inside of a counterclockwise outline is on its left, so moving outwards means going right.
  const double leftwards = IsClockwise(outline) ? margin : -margin;

  Polygon polygon(outline.begin(), outline.end());
  for (std::size_t i = 0; i < count; ++i) {
    // Normals come from the untouched `outline`, never from corners already moved. Adding `count -
    // 1` names the side before corner `i` without going below zero. For a counterclockwise square
    // with a corner at (0, 0) and a margin of 1, that corner goes to (-1, -1).
    polygon[i] += Mitre(leftNormal(i + count - 1), leftNormal(i)) * leftwards;
  }
  return polygon;
}

Polygon QelDrwBlankingToolbox::GetBlankingPolygonFromLine(QelMathPoint2D start, QelMathPoint2D end,
                                                          double margin) {
  // The margin also lengthens the line at both ends.
  const QelMathVector2D along = QelMathLine2D(start, end).GetDirection() * margin;
  const QelMathVector2D across = along.Perpendicular();
  return {start - along - across, end + along - across, end + along + across,
          start - along + across};
}

Polygon QelDrwBlankingToolbox::GetBlankingPolygonFromCircle(QelMathPoint2D center, double radius) {
  return AroundArc(center, radius, 0, Qel2PI, kCircleCorners);
}

Polygon QelDrwBlankingToolbox::GetBlankingPolygonFromCircleAndMovable(QelMathPoint2D center,
                                                                      QelMathPoint2D apex,
                                                                      double radius) {
  const QelMathLine2D axis(center, apex);
  const bool apexOutside = axis.GetLength() > std::abs(radius);
  // The angle between the axis and each tangent point. With a radius of 5 and the apex 10 away it
  // is 60 degrees, which leaves an arc of 240 degrees.
  const double tangentAngle = apexOutside ? std::acos(radius / axis.GetLength()) : 0;
  Polygon polygon = AroundArc(center, radius, axis.GetDirection().Angle() + tangentAngle,
                              Qel2PI - 2 * tangentAngle, kMovableArcCorners);
  // An apex that is not outside has no tangents: the arc is then the whole circle, and this point
  // lies on its closing side, which keeps the number of points the same without changing the
  // shape.
  polygon.push_back(apexOutside ? apex : center + axis.GetDirection() * radius);
  return polygon;
}

std::array<Polygon, 2> QelDrwBlankingToolbox::SliceBlankingPolygon(
    std::span<const QelMathPoint2D> polygon, QelMathPoint2D point, QelMathDirection2D direction,
    double margin) {
  return {Beyond(polygon, point, -direction, margin), Beyond(polygon, point, direction, margin)};
}
