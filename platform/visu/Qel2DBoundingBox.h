/*
 * Holds an upright rectangle that grows to take in points and other boxes, and makes new boxes
 * widened by a margin or mapped by a transformation. The empty flag, not the limits, tells a box
 * without content from one at the origin, so the growing and mapping methods test it first. Limits
 * are narrowed to float as they come in.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/math/QelMathTransformation2D.h"

/// An upright box in single precision. The default one is empty, and its limits read 0.
class Qel2DBoundingBox {
 public:
  Qel2DBoundingBox() = default;
  /// The two ends of a side may come in either order.
  Qel2DBoundingBox(double x1, double x2, double y1, double y2)
      : xMin_(static_cast<float>(std::min(x1, x2))),
        xMax_(static_cast<float>(std::max(x1, x2))),
        yMin_(static_cast<float>(std::min(y1, y2))),
        yMax_(static_cast<float>(std::max(y1, y2))),
        empty_(false) {}
  /// Between two opposite corners.
  Qel2DBoundingBox(QelMathPoint2D a, QelMathPoint2D b) : Qel2DBoundingBox(a.x, b.x, a.y, b.y) {}

  static Qel2DBoundingBox Around(std::span<const QelMathPoint2D> points) {
    Qel2DBoundingBox box;
    for (const QelMathPoint2D point : points) box.Add(point);
    return box;
  }

  bool IsEmpty() const { return empty_; }
  float XMin() const { return xMin_; }
  float XMax() const { return xMax_; }
  float YMin() const { return yMin_; }
  float YMax() const { return yMax_; }
  float Width() const { return xMax_ - xMin_; }
  float Height() const { return yMax_ - yMin_; }
  QelMathPoint2D Center() const { return Corners()[0].Towards(Corners()[2], 0.5); }
  /// Counter-clockwise from the bottom left.
  std::array<QelMathPoint2D, 4> Corners() const {
    return {{{xMin_, yMin_}, {xMax_, yMin_}, {xMax_, yMax_}, {xMin_, yMax_}}};
  }

  void Add(QelMathPoint2D point) {
    const auto x = static_cast<float>(point.x), y = static_cast<float>(point.y);
    // The first point replaces the zero limits. Adding (5, 5) to an empty box gives 5 to 5 on each
    // axis, where `min` and `max` against 0 would give 0 to 5.
    if (empty_) {
      *this = Qel2DBoundingBox(point, point);
      return;
    }
    xMin_ = std::min(xMin_, x);
    xMax_ = std::max(xMax_, x);
    yMin_ = std::min(yMin_, y);
    yMax_ = std::max(yMax_, y);
  }
  void Add(const Qel2DBoundingBox& other) {
    if (other.empty_) return;
    *this = empty_ ? other
                   : Qel2DBoundingBox(std::min(xMin_, other.xMin_), std::max(xMax_, other.xMax_),
                                      std::min(yMin_, other.yMin_), std::max(yMax_, other.yMax_));
  }

  /// With `margin` more on every side.
  [[nodiscard]] Qel2DBoundingBox Grown(double margin) const {
    // An empty box stays empty; otherwise a margin of 2 would turn it into a box from -2 to 2.
    if (empty_) return {};
    return {xMin_ - margin, xMax_ + margin, yMin_ - margin, yMax_ + margin};
  }
  /// The box around the image of this one.
  [[nodiscard]] Qel2DBoundingBox Transformed(const QelMathTransformation2D& map) const {
    Qel2DBoundingBox box;
    if (empty_) return box;
    // All four corners are mapped, since a rotation can bring any of them to an extreme. A unit
    // square turned by 45 degrees gets a box about 1.414 wide.
    for (const QelMathPoint2D corner : Corners()) box.Add(map.Apply(corner));
    return box;
  }

  // The flag is compared too, so an empty box differs from a box around the origin alone.
  friend bool operator==(const Qel2DBoundingBox&, const Qel2DBoundingBox&) = default;

 private:
  float xMin_ = 0;
  float xMax_ = 0;
  float yMin_ = 0;
  float yMax_ = 0;
  bool empty_ = true;
};
