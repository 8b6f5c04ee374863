#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/QelMath2D.h"

/// Makes the polygons that mask what lies under a shape. Each encloses the shape and its margin.
struct QEL_API QelDrwBlankingToolbox {
  using Polygon = std::vector<QelMathPoint2D>;

  /// Moves every side outwards. The outline may run either way and need not be convex; each corner
  /// keeps its position in the list.
  static Polygon GetBlankingPolygonFromPoints(std::span<const QelMathPoint2D> outline,
                                              double margin);
  /// 4 points.
  static Polygon GetBlankingPolygonFromLine(QelMathPoint2D start, QelMathPoint2D end,
                                            double margin);
  /// 16 points.
  static Polygon GetBlankingPolygonFromCircle(QelMathPoint2D center, double radius);
  /// 15 points around a circle and its two tangents from `apex`.
  static Polygon GetBlankingPolygonFromCircleAndMovable(QelMathPoint2D center, QelMathPoint2D apex,
                                                        double radius);

  /// What is left of a convex polygon on either side of the geometry that a leader points at: first
  /// on the side that the leader comes from, then beyond. The geometry is taken to pass through
  /// `point`, across `direction`, and `margin` stays clear on both sides. A piece may be empty.
  static std::array<Polygon, 2> SliceBlankingPolygon(std::span<const QelMathPoint2D> polygon,
                                                     QelMathPoint2D point,
                                                     QelMathDirection2D direction, double margin);
};
