/*
 * Places a symbol at the end of a line and works out its box, its primitive and how far the line
 * stops short of it. The constructor looks up the symbol's row and lets one of three `Become`
 * methods settle the primitive, point, direction, size and type. `GetBox` and `AddTo` read that
 * settled state, so they follow the symbol as drawn, which may differ from the one asked for.
 * `GetPullBack` needs no placed symbol and goes by the row of the type it is given.
 */
#include "platform/visu/QelEndSymbol.h"

#include <array>
#include <cmath>

#include "platform/math/QelMathConstants.h"

namespace {

using Placement = QelEndPlacement;

// Half the opening of a standing arrowhead.
constexpr double kStandingAngle = 30 * QelDegreeToRadian;
// Of a cross of size 1, along each axis.
const double kCrossExtent = std::cos(QelPIBY4);

Qel2DBoundingBox BoxAround(QelMathPoint2D center, double halfWidth, double halfHeight) {
  const QelMathVector2D half{halfWidth, halfHeight};
  return {center - half, center + half};
}

QelSymbolType HollowOf(const QelEndSymbolRow& row, QelEndSymbolLook look) {
  return look.hollow && row.hollow != QelSymbolType::None ? row.hollow : row.type;
}

}  // namespace

QelEndSymbol::QelEndSymbol(QelSymbolType type, QelMathPoint2D end,
                           std::optional<QelMathPoint2D> neighbor, double size, double halfAngle,
                           QelEndSymbolLook look)
    : type_(type), point_(end), size_(size), halfAngle_(halfAngle) {
  const QelEndSymbolRow& row = QelEndSymbolRowOf(type);
  if (neighbor && row.placement == Placement::Arrow) {
    BecomeArrow(row, *neighbor, look);
  } else if (neighbor && row.placement == Placement::Standing) {
    BecomeStanding(row, *neighbor, look);
  } else {
    BecomeCentered(row, look);
  }
}

void QelEndSymbol::BecomeArrow(const QelEndSymbolRow& row, QelMathPoint2D neighbor,
                               QelEndSymbolLook look) {
  primitive_ = Primitive::Arrow;
  direction_ = point_ - neighbor;
  const bool fullSize = !row.hasSides && look.fullWave;
  // Turns a size along the sides into a length along the axis: size 10 with a half angle of 60
  // degrees gives 5.
  if (look.sizeAlongSides && !fullSize) size_ *= std::cos(halfAngle_);
  type_ = HollowOf(row, look);
}

void QelEndSymbol::BecomeStanding(const QelEndSymbolRow& row, QelMathPoint2D neighbor,
                                  QelEndSymbolLook look) {
  primitive_ = Primitive::Arrow;
  direction_ = neighbor - point_;
  halfAngle_ = kStandingAngle;
  if (look.sizeAlongSides) size_ *= std::cos(halfAngle_);
  // The line's end is the middle of the base, so the tip lies one length further along the line.
  // This has to follow the scaling of the size: 10 along the sides puts the tip 8.66 from the end.
  point_ += direction_ * size_;
  // From here on the symbol counts as an arrowhead, so its box is that of an arrow. A hollow
  // `Triangle` goes by way of `ClosedArrow` to `SymetricArrow`.
  type_ = HollowOf(QelEndSymbolRowOf(row.standsAs), look);
}

// An arrow without a line to point along keeps its look.
void QelEndSymbol::BecomeCentered(const QelEndSymbolRow& row, QelEndSymbolLook look) {
  halfAngle_ = 0;
  if (row.placement != Placement::Centered) return;
  // A row drawn as its box needs no hollow twin: the type stays, and its own extent gives the
  // rectangle that `AddTo` draws.
  if (look.hollow && row.hollowAsBox) primitive_ = Primitive::Box;
  type_ = HollowOf(row, look);
}

double QelEndSymbol::GetPullBack(QelSymbolType type, double size, double halfAngle,
                                 QelMathVector2D segment, bool filledArrowToo) {
  switch (QelEndSymbolRowOf(type).pullBack) {
    case QelEndPullBack::FilledArrowLength:
      if (!filledArrowToo) return 0;
      [[fallthrough]];
    case QelEndPullBack::ArrowLength:
      return size * std::cos(halfAngle);
    case QelEndPullBack::StandingLength:
      return size * std::cos(kStandingAngle);
    case QelEndPullBack::Radius:
      return size / 2;
    case QelEndPullBack::SquareEdge:
      // A slanted line leaves a square further from the centre than one along an axis: for size 10
      // and the segment (3, 4) this is 5 × 5 / 4 = 6.25, not 5. The segment must have a length, or
      // the divisor is zero.
      return size / 2 * segment.Norm() / std::max(std::abs(segment.x), std::abs(segment.y));
    case QelEndPullBack::None:
      break;
  }
  return 0;
}

Qel2DBoundingBox QelEndSymbol::GetBox() const {
  const double half = size_ / 2;
  switch (GetRow().extent) {
    case QelEndExtent::Cross:
      return BoxAround(point_, half * kCrossExtent, half * kCrossExtent);
    case QelEndExtent::Square:
      return BoxAround(point_, half, half);
    case QelEndExtent::Wave:
      return BoxAround(point_, half, size_);
    case QelEndExtent::Arrow:
      return ArrowBox(size_);
    case QelEndExtent::DoubleArrow:
      return ArrowBox(2 * size_);
    case QelEndExtent::None:
      break;
  }
  return {};
}

Qel2DBoundingBox QelEndSymbol::ArrowBox(double length) const {
  const QelMathPoint2D base = point_ - direction_ * length;
  // The wing comes from the size and not from `length`, so a double arrow gets a box twice as long
  // but no wider.
  const QelMathVector2D wing = direction_.Perpendicular() * (size_ * std::tan(halfAngle_));
  return Qel2DBoundingBox::Around(std::array{point_, base - wing, base + wing});
}

void QelEndSymbol::AddTo(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes) const {
  switch (primitive_) {
    case Primitive::Arrow:
      rep.Add<Qel2DArrowSymbolGP>(attributes, point_, direction_, size_, halfAngle_, type_);
      break;
    case Primitive::Box:
      rep.Add<Qel2DRectangleGP>(attributes, GetBox());
      break;
    case Primitive::Centered:
      rep.Add<Qel2DSymbolGP>(attributes, point_, size_, type_);
      break;
  }
}
