#include "QelDrwLeaderEndSymbol.h"

#include <array>
#include <cmath>

#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using enum QelSymbolType;
using Blanking = QelDrwBlankingToolbox;

// Before it the size of an arrow was measured along its axis, since then along its sides.
constexpr int kFirstVersionWithSideLength = 2;
// Since the line stops short of them, symbols no longer need a white fill to hide it.
constexpr int kFirstVersionWithHollowSymbols = 3;
// A wave has no sides, so it keeps its whole size; the tail followed one version later.
constexpr int kFirstVersionWithFullWaveHead = 10;
constexpr int kFirstVersionWithFullWaveTail = 11;

constexpr double kTriangleAngle = 30 * QelDegreeToRadian;
// Of a cross of size 1, along each axis.
const double kCrossExtent = std::cos(QelPIBY4);

// In radians. A right angle would give an arrow of infinite width.
double HalfAngleOf(const QelDrwSymbolSize& size) {
  constexpr float kRightAngle = 90;
  const float degrees = std::abs(size.angle) == kRightAngle ? QelDrwSymbolSize().angle : size.angle;
  return degrees * QelDegreeToRadian;
}

bool IsArrow(QelSymbolType type) {
  return (type >= SimpleArrow && type <= FilledArrow) ||
         (type >= DoubleArrow && type <= DoubleFilledArrow);
}

Qel2DBoundingBox BoxAround(QelMathPoint2D center, double halfWidth, double halfHeight) {
  const QelMathVector2D half{halfWidth, halfHeight};
  return {center - half, center + half};
}

void AddMask(Qel2DCustomRep& rep, Blanking::Polygon polygon, QelDftVisuObjectType layer) {
  rep.Add<Qel2DPolygonGP>(QelDftVisuToolbox::AttributesOf(layer), std::move(polygon),
                          QelFillMode::Mask);
}

// Hides the geometry under a mask, but for the stretch that the leader points at.
void ManageBlankingOnGeom(Qel2DCustomRep& rep, const Blanking::Polygon& mask, QelMathPoint2D point,
                          QelMathDirection2D direction, double margin) {
  for (auto& piece : Blanking::SliceBlankingPolygon(mask, point, direction, margin)) {
    if (piece.size() > 2) AddMask(rep, std::move(piece), QelDftVisuObjectType::MaskOverGeometry);
  }
}

}  // namespace

QelDrwLeaderEndSymbol::QelDrwLeaderEndSymbol(const QelDrwLeaderRepData::End& data, Side side,
                                             QelMathPoint2D end,
                                             std::optional<QelMathPoint2D> neighbor, int version)
    : type_(data.symbol), point_(end), size_(data.size.length), angle_(HalfAngleOf(data.size)) {
  if (neighbor && IsArrow(type_)) {
    BecomeArrow(side, *neighbor, version);
  } else if (neighbor && (type_ == Triangle || type_ == FilledTriangle)) {
    BecomeTriangle(*neighbor, version);
  } else {
    BecomeCentered(version);
  }
}

void QelDrwLeaderEndSymbol::BecomeArrow(Side side, QelMathPoint2D neighbor, int version) {
  primitive_ = Primitive::Arrow;
  direction_ = point_ - neighbor;
  const int firstFullWave =
      side == Side::Head ? kFirstVersionWithFullWaveHead : kFirstVersionWithFullWaveTail;
  const bool fullWave = type_ == WaveArrow && version >= firstFullWave;
  if (version >= kFirstVersionWithSideLength && !fullWave) size_ *= std::cos(angle_);
  if (type_ == ClosedArrow && version >= kFirstVersionWithHollowSymbols) type_ = SymetricArrow;
}

// A triangle is an arrowhead that stands on the end and points along the leader.
void QelDrwLeaderEndSymbol::BecomeTriangle(QelMathPoint2D neighbor, int version) {
  primitive_ = Primitive::Arrow;
  direction_ = neighbor - point_;
  angle_ = kTriangleAngle;
  if (version >= kFirstVersionWithSideLength) size_ *= std::cos(angle_);
  point_ += direction_ * size_;
  const QelSymbolType hollow =
      version >= kFirstVersionWithHollowSymbols ? SymetricArrow : ClosedArrow;
  type_ = type_ == FilledTriangle ? FilledArrow : hollow;
}

void QelDrwLeaderEndSymbol::BecomeCentered(int version) {
  angle_ = 0;
  if (version < kFirstVersionWithHollowSymbols) return;
  if (type_ == WhiteFilledSquare) primitive_ = Primitive::Rectangle;
  if (type_ == Circle) type_ = SymetricCircle;
}

double QelDrwLeaderEndSymbol::GetPullBack(const QelDrwLeaderRepData::End& data,
                                          QelMathVector2D segment, bool filledArrowToo) {
  const double size = data.size.length;
  switch (data.symbol) {
    case FilledArrow:
      if (!filledArrowToo) return 0;
      [[fallthrough]];
    case ClosedArrow:
      return size * std::cos(HalfAngleOf(data.size));
    case Triangle:
      return size * std::cos(kTriangleAngle);
    case Circle:
      return size / 2;
    case WhiteFilledSquare:
      return size / 2 * segment.Norm() / std::max(std::abs(segment.x), std::abs(segment.y));
    default:
      return 0;
  }
}

Qel2DBoundingBox QelDrwLeaderEndSymbol::ComputeSymbolBox() const {
  const double half = size_ / 2;
  switch (type_) {
    case Cross:
      return BoxAround(point_, half * kCrossExtent, half * kCrossExtent);
    case Plus:
    case SymetricCircle:
    case Circle:
    case FilledCircle:
    case CrossCircle:
    case WhiteFilledSquare:
    case BlackFilledSquare:
    case Triangle:
    case FilledTriangle:
      return BoxAround(point_, half, half);
    case WaveArrow:
      return BoxAround(point_, half, size_);
    case SimpleArrow:
    case SymetricArrow:
    case ClosedArrow:
    case FilledArrow:
      return ArrowBox(size_);
    case DoubleArrow:
    case DoubleFilledArrow:
      return ArrowBox(2 * size_);
    default:
      return {};
  }
}

Qel2DBoundingBox QelDrwLeaderEndSymbol::ArrowBox(double length) const {
  const QelMathPoint2D base = point_ - direction_ * length;
  const QelMathVector2D wing = direction_.Perpendicular() * (size_ * std::tan(angle_));
  return Qel2DBoundingBox::Around(std::array{point_, base - wing, base + wing});
}

std::vector<QelDrwLeaderEndSymbol::Polygon> QelDrwLeaderEndSymbol::Masks(double margin) const {
  const double half = size_ / 2;
  const QelMathVector2D along = direction_ * size_;
  const QelMathVector2D across = along.Perpendicular();
  const auto grown = [margin](const auto& outline) {
    return Blanking::GetBlankingPolygonFromPoints(outline, margin);
  };
  const auto arrowhead = [&](QelMathPoint2D tip) {
    const QelMathVector2D wing = across * std::tan(angle_);
    return grown(std::array{tip, tip - along - wing, tip - along + wing});
  };
  const auto stroke = [&](double dx, double dy) {
    const QelMathVector2D arm{dx, dy};
    return Blanking::GetBlankingPolygonFromLine(point_ - arm, point_ + arm, margin);
  };

  switch (type_) {
    case SimpleArrow:
    case SymetricArrow:
    case ClosedArrow:
    case FilledArrow:
    case Triangle:
    case FilledTriangle:
      return {arrowhead(point_)};
    case DoubleArrow:
    case DoubleFilledArrow:
      return {arrowhead(point_), arrowhead(point_ - along)};
    case WaveArrow: {
      const QelMathPoint2D back = point_ - along / 2, front = point_ + along / 2;
      return {grown(std::array{back - across, front - across, front + across, back + across})};
    }
    case SymetricCircle:
    case Circle:
    case FilledCircle:
    case CrossCircle:
      return {Blanking::GetBlankingPolygonFromCircle(point_, half + margin)};
    case WhiteFilledSquare:
    case BlackFilledSquare:
    case Square:
      return {grown(BoxAround(point_, half, half).Corners())};
    case Plus:
      return {stroke(half, 0), stroke(0, half)};
    case Cross: {
      const double arm = half * kCrossExtent;
      return {stroke(arm, arm), stroke(arm, -arm)};
    }
    default:
      return {};
  }
}

void QelDrwLeaderEndSymbol::ManageBlanking(Qel2DCustomRep& rep,
                                           const QelDrwLeaderRepData::Blanking& blanking) const {
  if (!blanking.on || blanking.mode <= QelDrwLeaderBlankingMode::None) return;
  for (const Polygon& mask : Masks(blanking.symbolMargin)) {
    AddMask(rep, mask, QelDftVisuObjectType::MaskUnderSymbol);
    if (blanking.mode == QelDrwLeaderBlankingMode::AlsoOnGeometry) {
      ManageBlankingOnGeom(rep, mask, point_, direction_, blanking.geometryMargin);
    }
  }
}

void QelDrwLeaderEndSymbol::AddTo(Qel2DCustomRep& rep) const {
  switch (primitive_) {
    case Primitive::Arrow:
      rep.Add<Qel2DArrowSymbolGP>({}, point_, direction_, size_, angle_, type_);
      break;
    case Primitive::Rectangle:
      rep.Add<Qel2DRectangleGP>({}, ComputeSymbolBox());
      break;
    case Primitive::Centered:
      rep.Add<Qel2DSymbolGP>({}, point_, size_, type_);
      break;
  }
}
