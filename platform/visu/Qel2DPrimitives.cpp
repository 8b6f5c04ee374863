/*
 * Turns stored points, boxes and arcs into calls on the render, and moves them by an offset. Lines
 * read their points by mode, and their box and drawing must agree on an odd last point. Arcs turn
 * their end angle into a sweep once, on construction, so that box and drawing share one extent.
 */
#include "platform/visu/Qel2DPrimitives.h"

namespace {

/// The counter-clockwise turn from `start` to `end`.
double SweepBetween(double start, double end) {
  // Callers give a full turn in single precision.
  constexpr double kFullTurn = Qel2PI - 1e-5;
  // The result lies between 0 and 2π: π/2 to -π/2 gives -π, which becomes π, and equal angles give
  // 0. The full turn is tested first, since -2π would otherwise wrap to 0.
  const double turn = end - start;
  if (std::abs(turn) >= kFullTurn) return Qel2PI;
  return turn < 0 ? turn + Qel2PI : turn;
}

std::vector<QelMathPoint2D> CornersOf(const Qel2DBoundingBox& box) {
  const auto corners = box.Corners();
  return {corners.begin(), corners.end()};
}

}  // namespace

void Qel2DPointListGP::Translate(QelMathVector2D offset) {
  for (QelMathPoint2D& point : points_) point += offset;
}

Qel2DLineGP::Qel2DLineGP(std::vector<QelMathPoint2D> points, QelLineMode mode)
    : Qel2DPointListGP(std::move(points)), mode_(mode) {}

Qel2DBoundingBox Qel2DLineGP::GetBox() const {
  const std::span points = GetPoints();
  // Of 5 points in `Segments` mode the box takes 4, as `Draw` never reaches the last.
  const std::size_t unpaired = mode_ == QelLineMode::Segments ? points.size() % 2 : 0;
  return Qel2DBoundingBox::Around(points.first(points.size() - unpaired));
}

void Qel2DLineGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  const std::span points = GetPoints();
  switch (mode_) {
    case QelLineMode::Open:
      return render.DrawPolyline(points, attributes);
    case QelLineMode::Closed:
      return render.DrawPolygon(points, QelFillMode::Outline, attributes);
    case QelLineMode::Segments:
      // Testing `i + 1` leaves out an odd last point and holds for an empty list, where `size() -
      // 1` would wrap.
      for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        // Leaders pad their hidden stretches with pairs of one point, which must leave no dot.
        if (points[i] != points[i + 1]) render.DrawPolyline(points.subspan(i, 2), attributes);
      }
  }
}

Qel2DPolygonGP::Qel2DPolygonGP(const Qel2DBoundingBox& box, QelFillMode fill)
    : Qel2DPolygonGP(CornersOf(box), fill) {}

void Qel2DPolygonGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  render.DrawPolygon(GetPoints(), fill_, attributes);
}

void Qel2DRectangleGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  render.DrawPolygon(box_.Corners(), QelFillMode::Outline, attributes);
}

void Qel2DRectangleGP::Translate(QelMathVector2D offset) {
  box_ = box_.Transformed(QelMathTransformation2D::Translation(offset));
}

Qel2DArcEllipseGP::Qel2DArcEllipseGP(QelMathPoint2D center, double radiusX, double radiusY,
                                     double start, double end, QelFillMode fill)
    : arc_{center, {radiusX, 0}, {0, radiusY}, start, SweepBetween(start, end)}, fill_(fill) {}

void Qel2DArcEllipseGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  render.DrawArc(arc_, fill_, attributes);
}
