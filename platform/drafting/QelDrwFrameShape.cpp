/*
 * Derives the box of a frame from its text, and from that box the points that outline the frame
 * and receive leaders. `Around` uses a stored size or fits the box with margins; the constructor
 * keeps it beside the table row of the shape, and the other methods read these two and change
 * neither. `At` places points in units from -1 to 1, so the same numbers suit a box of whatever
 * size.
 */
#include "platform/drafting/QelDrwFrameShape.h"

#include <algorithm>
#include <numbers>

namespace {

using enum QelDrwFrameOutline;
using End = QelDrwFrameEnd;
using Fit = QelDrwFrameFit;
using std::numbers::sqrt2;
using std::numbers::sqrt3;

// Has to stay a multiple of four: a round end takes half of the chords, and the middle one of its
// points is the tip.
constexpr int kChordsPerTurn = 64;
constexpr int kRoundAnchorCount = 8;
/// Half the side of a regular octagon, as a ratio of half its width.
constexpr double kOctagonHalfSide = sqrt2 - 1;

Qel2DBoundingBox Centered(QelMathPoint2D center, double width, double height) {
  const QelMathVector2D half{width / 2, height / 2};
  return {center - half, center + half};
}

QelDrwFrameMargins MarginsFor(QelDrwTextKind kind, QelDrwFrameMargins own, double firstRunSize) {
  if (kind == QelDrwTextKind::Text) return own;
  // The other boxes touch their capitals. A datum's frame is twice as high as its letter.
  const double margin = firstRunSize > 0 ? firstRunSize / 2 : own.horizontal;
  // A first run of size 5 gives 2.5 both ways, so capitals 5 high get a rectangle 10 high.
  return {margin, margin};
}

// A triangle's centroid lies at a third of its height, the centre of its box at half, so the box
// moves up by a sixth. At height 6 the base is 2 below the text's centre and the apex 4 above.
Qel2DBoundingBox BoxOfStoredSize(const QelDrwFrameRow& row, QelMathPoint2D center,
                                 QelDrwFrameSize size) {
  if (row.IsSquareWhenStored()) size.height = size.width;
  // The text stands on the centroid.
  if (row.outline == Triangle) center.y += size.height / 6;
  return Centered(center, size.width, size.height);
}

/// The box of the equilateral triangle that stands on the lower side of `inner` and holds it.
Qel2DBoundingBox BoxOfTriangle(const Qel2DBoundingBox& inner) {
  // The sides rise at 60 degrees, so each foot stands height / sqrt3 outside the inner box. An
  // inner box 2 wide and 1.732 high gives a base of 4 and a height of 3.464.
  const double overhang = inner.Height() / sqrt3;
  const double height = inner.Height() + inner.Width() * sqrt3 / 2;
  return {inner.XMin() - overhang, inner.XMax() + overhang, inner.YMin(), inner.YMin() + height};
}

Qel2DBoundingBox BoxOfLongShape(const QelDrwFrameRow& row, const Qel2DBoundingBox& text,
                                QelDrwFrameMargins margins) {
  const double halfHeight = text.Height() / 2 + margins.vertical;
  // A pointed or round end gets at least half the height, so that it narrows beside the text and
  // not across it: with margins of 1 and two points, 20 by 4 becomes 26 by 6, with ends 3 deep.
  const auto reach = [&](End end) {
    if (row.outline == Leaning) return halfHeight + margins.horizontal / 2;
    return end == End::Flat ? margins.horizontal : std::max(halfHeight, margins.horizontal);
  };
  return {text.XMin() - reach(row.left), text.XMax() + reach(row.right),
          text.YMin() - margins.vertical, text.YMax() + margins.vertical};
}

Qel2DBoundingBox BoxAround(const QelDrwFrameRow& row, const Qel2DBoundingBox& text,
                           QelDrwFrameMargins margins) {
  const double width = text.Width() + 2 * margins.horizontal;
  const double height = text.Height() + 2 * margins.vertical;
  const double diameter = std::hypot(text.Width(), text.Height()) + 2 * margins.horizontal;
  const auto square = [&](double side) { return Centered(text.Center(), side, side); };
  switch (row.fit) {
    case Fit::Tight:
      return text.Grown(std::min(margins.horizontal, margins.vertical));
    case Fit::Square:
      return square(std::max(width, height));
    case Fit::Round:
      return square(diameter);
    case Fit::Ring:
      return square(diameter / kQelInnerRingRatio);
    // A diamond of width s just holds a centred box whose width and height add up to s. The
    // horizontal margin does not count here.
    case Fit::Diamond:
      return square(text.Width() + height);
    // With this factor the corners of the grown box lie on the ellipse.
    case Fit::Ellipse:
      return Centered(text.Center(), width * sqrt2, height * sqrt2);
    case Fit::Triangle:
      return BoxOfTriangle(Centered(text.Center(), text.Width(), height));
    case Fit::Long:
      break;
  }
  return BoxOfLongShape(row, text, margins);
}

}  // namespace

QelDrwFrameShape::QelDrwFrameShape(QelDrwFrameType type, const Qel2DBoundingBox& box)
    : row_(&QelFrameRowOf(type)), box_(box) {}

QelDrwFrameShape QelDrwFrameShape::Around(const Qel2DBoundingBox& text,
                                          const QelDrwFrameData& frame, QelDrwTextKind kind,
                                          double firstRunSize) {
  const QelDrwFrameRow& row = QelFrameRowOf(frame.type);
  // A negated code does not count as stored, so its frame is fitted to the text.
  if (QelHasStoredSize(frame.type))
    return {row.shape, BoxOfStoredSize(row, text.Center(), frame.size)};
  return {row.shape, BoxAround(row, text, MarginsFor(kind, frame.margins, firstRunSize))};
}

End QelDrwFrameShape::LeftEnd() const { return row_->left; }

End QelDrwFrameShape::RightEnd() const { return row_->right; }

// The width counts too, so that in a narrow box the two ends meet in the middle at most: 10 by 4
// gives 2, 3 by 8 gives 1.5.
double QelDrwFrameShape::EndDepth() const { return std::min(box_.Height(), box_.Width()) / 2; }

std::vector<QelMathPoint2D> QelDrwFrameShape::GetOutline() const {
  switch (row_->outline) {
    case Elliptic:
      return GetPointsOnEllipse(kChordsPerTurn, 0, Qel2PI);
    case Diamond:
      return {At(0, -1), At(1, 0), At(0, 1), At(-1, 0)};
    case Triangle:
      return {At(-1, -1), At(1, -1), At(0, 1)};
    case Octagon: {
      constexpr double q = kOctagonHalfSide;
      return {At(q, -1), At(1, -q), At(1, q),   At(q, 1),
              At(-q, 1), At(-1, q), At(-1, -q), At(-q, -1)};
    }
    case Long:
    case Leaning:
      break;
  }
  std::vector<QelMathPoint2D> outline;
  AppendEnd(RightEnd(), 1, outline);
  AppendEnd(LeftEnd(), -1, outline);
  return outline;
}

// The left point comes first, and `GetAnchorPoints` relies on that. Halfway up, a leaning side has
// covered half of its set-back.
std::vector<QelMathPoint2D> QelDrwFrameShape::GetSidePoints() const {
  if (row_->outline == Triangle) return {At(-0.5, 0), At(0.5, 0)};
  const QelMathVector2D inset{row_->outline == Leaning ? EndDepth() / 2 : 0, 0};
  return {At(-1, 0) + inset, At(1, 0) - inset};
}

std::vector<QelMathPoint2D> QelDrwFrameShape::GetAnchorPoints() const {
  using Anchors = QelDrwFrameAnchors;
  // The negative sweep runs clockwise from the left, to pair each point with its entry in
  // `kAroundCircle`.
  if (row_->anchors == Anchors::Round) return GetPointsOnEllipse(kRoundAnchorCount, QelPI, -Qel2PI);
  const std::vector<QelMathPoint2D> sides = GetSidePoints();
  switch (row_->anchors) {
    case Anchors::Sides:
    case Anchors::Round:
      return sides;
    case Anchors::Diamond:
      return {At(-1, 0), At(-0.5, 0.5), At(0, 1),  At(0.5, 0.5),
              At(1, 0),  At(0.5, -0.5), At(0, -1), At(-0.5, -0.5)};
    case Anchors::Triangle:
      return {At(-1, -1), sides[0], At(0, 1), sides[1], At(1, -1), At(0, -1)};
    case Anchors::Parallelogram:
      return {sides[0],     sides[1],       Corner(-1, 1), At(0, 1),
              Corner(1, 1), Corner(-1, -1), At(0, -1),     Corner(1, -1)};
    case Anchors::Box:
      break;
  }
  return {Corner(-1, 1), At(0, 1),       Corner(1, 1), sides[0],
          sides[1],      Corner(-1, -1), At(0, -1),    Corner(1, -1)};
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
    // Steps 0 and 32 would repeat `first` and `last`, which are added outside the loop.
    for (int i = 1; i < kChordsPerTurn / 2; ++i) {
      const double angle = Qel2PI * i / kChordsPerTurn;
      outline.push_back(center + (At(side, 0) - center) * std::sin(angle) +
                        (first - center) * std::cos(angle));
    }
  }
  outline.push_back(last);
}

// A leaning shape sets back its upper left and lower right corners. In a box from 0 to 10 that is
// 4 high, the lower side runs from 0 to 8 and the upper one from 2 to 10.
QelMathPoint2D QelDrwFrameShape::Corner(double side, double level) const {
  const End end = side < 0 ? LeftEnd() : RightEnd();
  const bool setBack = end != End::Flat || (row_->outline == Leaning && side != level);
  return At(side, level) - QelMathVector2D{setBack ? side * EndDepth() : 0, 0};
}
