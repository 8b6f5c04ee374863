/*
 * Builds segments and finds where they meet lines and circles, giving the results as parameters
 * along the segment.
 */
#include "platform/math/QelMath2D.h"

QelMathLine2D::QelMathLine2D(QelMathPoint2D start, QelMathPoint2D end)
    : origin_(start), direction_(end - start), length_(start.DistanceTo(end)) {
  if (direction_.IsZero()) direction_ = QelMathDirection2D();
}

QelMathLine2D QelMathLine2D::Along(QelMathPoint2D origin, QelMathVector2D direction) {
  QelMathLine2D line;
  line.origin_ = origin;
  if (const QelMathDirection2D unit = direction; !unit.IsZero()) line.direction_ = unit;
  return line;
}

std::optional<QelMathLine2D::Intersection> QelMathLine2D::Intersect(
    const QelMathLine2D& other) const {
  const double sine = direction_.Cross(other.direction_);
  // The negated test also turns NaN away.
  if (!(std::abs(sine) > QelEpsilon && length_ > 0 && other.length_ > 0)) return std::nullopt;
  const QelMathVector2D between = other.origin_ - origin_;
  // For (0,0)-(4,0) and other (1,-1)-(1,1) the sine is 1 and between is (1,-1), so onOther is 1/2
  // and onThis 1/4: the point (1,0).
  return Intersection{.onOther = between.Cross(direction_) / (sine * other.length_),
                      .onThis = between.Cross(other.direction_) / (sine * length_)};
}

std::vector<double> QelMathCircle2D::Intersect(const QelMathLine2D& segment) const {
  const double distance = segment.DistanceTo(center);
  if (!(distance <= radius && segment.GetLength() > 0)) return {};

  const double foot = segment.GetParameter(center);
  // For (0,0)-(10,0) and a circle of radius 5 at (5,3), foot is 0.5 and halfChord 4/10, giving 0.1
  // and 0.9. A tangent gives one parameter.
  const double halfChord = std::sqrt(radius * radius - distance * distance) / segment.GetLength();
  std::vector<double> parameters = {foot - halfChord};
  if (halfChord > 0) parameters.push_back(foot + halfChord);
  std::erase_if(parameters, [](double t) { return !(t >= 0 && t <= 1); });
  return parameters;
}
