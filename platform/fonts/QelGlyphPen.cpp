/*
 * Reads a glyph's drawing, a short string of commands and numbers, and turns it into moves, lines
 * and cubic curves. `M` starts a path through points whose corners may be rounded, `A` an arc and
 * `O` a full circle. The reading functions consume the string from the front, and each drawing
 * function goes on from the end of the last step, so a move has to come first.
 */
#include "platform/fonts/QelGlyphPen.h"

#include <charconv>

namespace {

constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::Tiny);

}  // namespace

std::vector<QelPenStep> QelGlyphPen::Draw(std::string_view drawing) {
  QelGlyphPen pen(drawing);
  while (true) {
    if (pen.Take('M')) {
      pen.ReadStroke();
    } else if (pen.Take('A')) {
      pen.ReadArc();
    } else if (pen.Take('O')) {
      const QelMathCircle2D circle = pen.ReadCircle();
      pen.steps_.push_back({.end = circle.EvalPoint(0)});
      pen.ArcAround(circle.center, Qel2PI);
    } else {
      // The end of the string or any other symbol ends the drawing, and the steps made so far are
      // returned.
      return std::move(pen.steps_);
    }
  }
}

bool QelGlyphPen::Take(char symbol) {
  if (rest_.starts_with(' ')) rest_.remove_prefix(1);
  if (!rest_.starts_with(symbol)) return false;
  rest_.remove_prefix(1);
  return true;
}

bool QelGlyphPen::AtNumber() {
  if (rest_.starts_with(' ')) rest_.remove_prefix(1);
  // A number has to start with a digit or a minus, so a half is written 0.5 and not .5.
  return rest_.find_first_of("-0123456789") == 0;
}

double QelGlyphPen::ReadNumber() {
  // A missing number reads as 0 and consumes nothing.
  double number = 0;
  if (AtNumber()) {
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
  }
  return number;
}

// Braces fix the order of evaluation from left to right, so x is read before y; the arguments of
// an ordinary call would not guarantee that.
QelMathPoint2D QelGlyphPen::ReadPoint() { return {ReadNumber(), ReadNumber()}; }

QelMathCircle2D QelGlyphPen::ReadCircle() { return {ReadPoint(), ReadNumber()}; }

void QelGlyphPen::ReadStroke() {
  steps_.push_back({.end = ReadPoint()});
  QelMathPoint2D corner = ReadPoint();
  while (true) {
    // A corner is held back until the next point is known, since rounding needs both directions.
    // "M0 0 10 0r2 10 10" gives a line to (8, 0), a curve to (10, 2) and a line to (10, 10).
    const double radius = Take('r') ? ReadNumber() : 0;
    if (!AtNumber()) return LineTo(corner);
    const QelMathPoint2D next = ReadPoint();
    RoundCorner(corner, radius, next);
    corner = next;
  }
}

void QelGlyphPen::ReadArc() {
  const QelMathCircle2D circle = ReadCircle();
  const double start = ReadNumber() * QelDegreeToRadian;
  const double end = ReadNumber() * QelDegreeToRadian;
  steps_.push_back({.end = circle.EvalPoint(start)});
  // An end angle below the start gives a negative sweep, and the arc runs the other way round.
  ArcAround(circle.center, end - start);
}

void QelGlyphPen::LineTo(QelMathPoint2D end) {
  // Skips lines of practically no length, such as between two roundings that touch.
  if (steps_.back().end.DistanceTo(end) < kTolerance) return;
  steps_.push_back({.kind = QelPenStep::Kind::Line, .end = end});
}

void QelGlyphPen::RoundCorner(QelMathPoint2D corner, double radius, QelMathPoint2D next) {
  const QelMathDirection2D incoming = corner - steps_.back().end;
  const double turn = incoming.AngleTo(next - corner);
  // The arc begins radius * tan(turn / 2) before the corner; for a right angle that is the radius
  // itself.
  const QelMathPoint2D tangentPoint = corner - incoming * (radius * std::tan(std::abs(turn) / 2));
  LineTo(tangentPoint);
  if (radius == 0) return;
  ArcAround(tangentPoint + incoming.Perpendicular() * std::copysign(radius, turn), turn);
}

// A cubic follows up to a quarter of a circle to within 0.03% of the radius.
void QelGlyphPen::ArcAround(QelMathPoint2D center, double sweep) {
  // The tolerance keeps rounding noise from splitting an exact quarter in two. A sweep of 100
  // degrees takes two pieces, a full circle four, and a sweep of 0 none.
  const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / QelPIBY2 - kTolerance));
  for (int piece = 0; piece < pieces; ++piece) {
    const double angle = sweep / pieces;
    // About 0.552 of the radius for a quarter. It takes the sign of the sweep, which points the
    // handles along the direction of travel.
    const double handle = 4.0 / 3 * std::tan(angle / 4);
    const QelMathVector2D from = steps_.back().end - center;
    const QelMathVector2D to = from.Rotated(angle);
    steps_.push_back({.kind = QelPenStep::Kind::Curve,
                      .end = center + to,
                      .firstControl = center + from + from.Perpendicular() * handle,
                      .secondControl = center + to - to.Perpendicular() * handle});
  }
}
