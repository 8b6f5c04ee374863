#include "platform/drafting/QelDrwFrameShape.h"

#include <algorithm>
#include <numbers>

namespace {

using enum QelDrwFrameType;
using End = QelDrwFrameShape::End;
using std::numbers::sqrt2;
using std::numbers::sqrt3;

constexpr int kChordsPerTurn = 64;
constexpr int kRoundAnchorCount = 8;
/// Half the side of a regular octagon, as a ratio of half its width.
constexpr double kOctagonHalfSide = sqrt2 - 1;

bool IsCircular(QelDrwFrameType shape) {
  return shape == Circle || shape == ScoredCircle || shape == Set || shape == SymPart ||
         shape == SymSet;
}

End LeftEndOf(QelDrwFrameType shape) {
  if (shape == LeftFlag || shape == BothFlag) return End::Pointed;
  return shape == LeftOblong || shape == Oblong ? End::Round : End::Flat;
}

End RightEndOf(QelDrwFrameType shape) {
  if (shape == RightFlag || shape == BothFlag) return End::Pointed;
  return shape == RightOblong || shape == Oblong ? End::Round : End::Flat;
}

Qel2DBoundingBox Centered(QelMathPoint2D center, double width, double height) {
  const QelMathVector2D half{width / 2, height / 2};
  return {center - half, center + half};
}

QelDrwFrameMargins MarginsFor(QelDrwTextKind kind, QelDrwFrameMargins own, double firstRunSize) {
  if (kind == QelDrwTextKind::Text) return own;
  // The other boxes touch their capitals. A datum's frame is twice as high as its letter.
  const double margin = firstRunSize > 0 ? firstRunSize / 2 : own.horizontal;
  return {margin, margin};
}

Qel2DBoundingBox BoxOfStoredSize(QelDrwFrameType shape, QelMathPoint2D center,
                                 QelDrwFrameSize size) {
  if (IsCircular(shape) || shape == Square || shape == FixedSupport) size.height = size.width;
  // The text stands on the centroid.
  if (shape == Triangle) center.y += size.height / 6;
  return Centered(center, size.width, size.height);
}

/// The box of the equilateral triangle that stands on the lower side of `inner` and holds it.
Qel2DBoundingBox BoxOfTriangle(const Qel2DBoundingBox& inner) {
  const double overhang = inner.Height() / sqrt3;
  const double height = inner.Height() + inner.Width() * sqrt3 / 2;
  return {inner.XMin() - overhang, inner.XMax() + overhang, inner.YMin(), inner.YMin() + height};
}

Qel2DBoundingBox BoxOfLongShape(QelDrwFrameType shape, const Qel2DBoundingBox& text,
                                QelDrwFrameMargins margins) {
  const double halfHeight = text.Height() / 2 + margins.vertical;
  const auto reach = [&](End end) {
    if (shape == Parallelogram) return halfHeight + margins.horizontal / 2;
    return end == End::Flat ? margins.horizontal : std::max(halfHeight, margins.horizontal);
  };
  return {text.XMin() - reach(LeftEndOf(shape)), text.XMax() + reach(RightEndOf(shape)),
          text.YMin() - margins.vertical, text.YMax() + margins.vertical};
}

Qel2DBoundingBox BoxAround(QelDrwFrameType shape, const Qel2DBoundingBox& text,
                           QelDrwFrameMargins margins) {
  const double width = text.Width() + 2 * margins.horizontal;
  const double height = text.Height() + 2 * margins.vertical;
  const double diameter = std::hypot(text.Width(), text.Height()) + 2 * margins.horizontal;
  const auto square = [&](double side) { return Centered(text.Center(), side, side); };
  switch (shape) {
    case Sticking:
      return text.Grown(std::min(margins.horizontal, margins.vertical));
    case Square:
      return square(std::max(width, height));
    case Circle:
    case ScoredCircle:
    case SymPart:
    case FixedSupport:
      return square(diameter);
    case Set:
    case SymSet:
      return square(diameter / QelDrwFrameShape::kInnerRingRatio);
    case Diamond:
    case Nota:
      return square(text.Width() + height);
    case Ellipse:
      return Centered(text.Center(), width * sqrt2, height * sqrt2);
    case Triangle:
      return BoxOfTriangle(Centered(text.Center(), text.Width(), height));
    default:
      return BoxOfLongShape(shape, text, margins);
  }
}

}  // namespace

QelDrwFrameShape::QelDrwFrameShape(QelDrwFrameType type, const Qel2DBoundingBox& box)
    : shape_(QelShapeOf(type)), box_(box) {}

QelDrwFrameShape QelDrwFrameShape::Around(const Qel2DBoundingBox& text,
                                          const QelDrwFrameData& frame, QelDrwTextKind kind,
                                          double firstRunSize) {
  const QelDrwFrameType shape = QelShapeOf(frame.type);
  if (QelHasStoredSize(frame.type))
    return {shape, BoxOfStoredSize(shape, text.Center(), frame.size)};
  return {shape, BoxAround(shape, text, MarginsFor(kind, frame.margins, firstRunSize))};
}

bool QelDrwFrameShape::IsElliptic() const { return IsCircular(shape_) || shape_ == Ellipse; }

End QelDrwFrameShape::LeftEnd() const { return LeftEndOf(shape_); }

End QelDrwFrameShape::RightEnd() const { return RightEndOf(shape_); }

double QelDrwFrameShape::EndDepth() const { return std::min(box_.Height(), box_.Width()) / 2; }

std::vector<QelMathPoint2D> QelDrwFrameShape::GetOutline() const {
  if (IsElliptic()) return GetPointsOnEllipse(kChordsPerTurn, 0, Qel2PI);
  switch (shape_) {
    case Diamond:
    case Nota:
      return {At(0, -1), At(1, 0), At(0, 1), At(-1, 0)};
    case Triangle:
      return {At(-1, -1), At(1, -1), At(0, 1)};
    case FixedSupport: {
      constexpr double q = kOctagonHalfSide;
      return {At(q, -1), At(1, -q), At(1, q),   At(q, 1),
              At(-q, 1), At(-1, q), At(-1, -q), At(-q, -1)};
    }
    default: {
      std::vector<QelMathPoint2D> outline;
      AppendEnd(RightEnd(), 1, outline);
      AppendEnd(LeftEnd(), -1, outline);
      return outline;
    }
  }
}

std::vector<QelMathPoint2D> QelDrwFrameShape::GetSidePoints() const {
  if (shape_ == Triangle) return {At(-0.5, 0), At(0.5, 0)};
  const QelMathVector2D inset{shape_ == Parallelogram ? EndDepth() / 2 : 0, 0};
  return {At(-1, 0) + inset, At(1, 0) - inset};
}

std::vector<QelMathPoint2D> QelDrwFrameShape::GetAnchorPoints() const {
  if (IsElliptic() || shape_ == FixedSupport) {
    return GetPointsOnEllipse(kRoundAnchorCount, QelPI, -Qel2PI);
  }
  const std::vector<QelMathPoint2D> sides = GetSidePoints();
  switch (shape_) {
    case None:
    case Sticking:
      return sides;
    case Diamond:
    case Nota:
      return {At(-1, 0), At(-0.5, 0.5), At(0, 1),  At(0.5, 0.5),
              At(1, 0),  At(0.5, -0.5), At(0, -1), At(-0.5, -0.5)};
    case Triangle:
      return {At(-1, -1), sides[0], At(0, 1), sides[1], At(1, -1), At(0, -1)};
    case Parallelogram:
      return {sides[0],     sides[1],       Corner(-1, 1), At(0, 1),
              Corner(1, 1), Corner(-1, -1), At(0, -1),     Corner(1, -1)};
    default:
      return {Corner(-1, 1), At(0, 1),       Corner(1, 1), sides[0],
              sides[1],      Corner(-1, -1), At(0, -1),    Corner(1, -1)};
  }
}

QelMathPoint2D QelDrwFrameShape::At(double u, double v) const {
  return {std::lerp(box_.XMin(), box_.XMax(), (u + 1) / 2),
          std::lerp(box_.YMin(), box_.YMax(), (v + 1) / 2)};
}

std::vector<QelMathPoint2D> QelDrwFrameShape::GetPointsOnEllipse(int count, double start,
                                                                 double sweep) const {
  std::vector<QelMathPoint2D> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QelMathVector2D unit = QelMathVector2D::FromAngle(start + sweep * i / count);
    points.push_back(At(unit.x, unit.y));
  }
  return points;
}

void QelDrwFrameShape::AppendEnd(End end, double side, std::vector<QelMathPoint2D>& outline) const {
  const QelMathPoint2D first = Corner(side, -side);
  const QelMathPoint2D last = Corner(side, side);
  outline.push_back(first);
  if (end == End::Pointed) outline.push_back(At(side, 0));
  if (end == End::Round) {
    const QelMathPoint2D center = first.Towards(last, 0.5);
    for (int i = 1; i < kChordsPerTurn / 2; ++i) {
      const double angle = Qel2PI * i / kChordsPerTurn;
      outline.push_back(center + (At(side, 0) - center) * std::sin(angle) +
                        (first - center) * std::cos(angle));
    }
  }
  outline.push_back(last);
}

QelMathPoint2D QelDrwFrameShape::Corner(double side, double level) const {
  const End end = side < 0 ? LeftEnd() : RightEnd();
  const bool setBack = end != End::Flat || (shape_ == Parallelogram && side != level);
  return At(side, level) - QelMathVector2D{setBack ? side * EndDepth() : 0, 0};
}
