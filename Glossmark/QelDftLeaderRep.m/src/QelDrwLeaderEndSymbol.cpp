/*
 * Turns the stored data of one leader end into a platform end symbol and works out the masks that
 * blank what lies beneath it. The constructor settles the half angle and the look that the version
 * asks for; the masks are then built from what the finished symbol reports, so that both share one
 * point, size and direction. The pull-back is static, since a line can be shortened from the same
 * data without building a symbol.
 */
#include "QelDrwLeaderEndSymbol.h"

#include <array>
#include <cmath>

#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Blanking = QelDrwBlankingToolbox;

// Before it the size of an arrow was measured along its axis, since then along its sides.
constexpr int kFirstVersionWithSideLength = 2;
// Since the line stops short of them, symbols no longer need a white fill to hide it.
constexpr int kFirstVersionWithHollowSymbols = 3;
// A wave has no sides, so it keeps its whole size; the tail followed one version later.
constexpr int kFirstVersionWithFullWaveHead = 10;
constexpr int kFirstVersionWithFullWaveTail = 11;

// Of a cross of size 1, along each axis.
const double kCrossExtent = std::cos(QelPIBY4);

// In radians. A right angle would give an arrow of infinite width.
double HalfAngleOf(const QelDrwSymbolSize& size) {
  constexpr float kRightAngle = 90;
  // The sign is dropped for this test alone: 90 and -90 both give way to the default angle, while
  // -30 passes through as -30.
  const float degrees = std::abs(size.angle) == kRightAngle ? QelDrwSymbolSize().angle : size.angle;
  return degrees * QelDegreeToRadian;
}

QelEndSymbolLook LookOf(QelDrwLeaderEndSymbol::Side side, int version) {
  // Head and tail differ for a single version: at 10 a head wave is full and a tail wave is not,
  // and from 11 on both are.
  const int firstFullWave = side == QelDrwLeaderEndSymbol::Side::Head
                                ? kFirstVersionWithFullWaveHead
                                : kFirstVersionWithFullWaveTail;
  return {.sizeAlongSides = version >= kFirstVersionWithSideLength,
          .hollow = version >= kFirstVersionWithHollowSymbols,
          .fullWave = version >= firstFullWave};
}

Qel2DBoundingBox BoxAround(QelMathPoint2D center, double halfWidth, double halfHeight) {
  const QelMathVector2D half{halfWidth, halfHeight};
  return {center - half, center + half};
}

// The polygon comes by value: a caller that still needs its own passes a copy, one that is done
// with it moves it in.
void AddMask(Qel2DCustomRep& rep, Blanking::Polygon polygon, QelDftVisuObjectType layer) {
  rep.Add<Qel2DPolygonGP>(QelDftVisuToolbox::AttributesOf(layer), std::move(polygon),
                          QelFillMode::Mask);
}

// Hides the geometry under a mask, but for the stretch that the leader points at.
void ManageBlankingOnGeom(Qel2DCustomRep& rep, const Blanking::Polygon& mask, QelMathPoint2D point,
                          QelMathDirection2D direction, double margin) {
  for (auto& piece : Blanking::SliceBlankingPolygon(mask, point, direction, margin)) {
    // Fewer than three points enclose no area, so such a piece is dropped.
    if (piece.size() > 2) AddMask(rep, std::move(piece), QelDftVisuObjectType::MaskOverGeometry);
  }
}

}  // namespace

QelDrwLeaderEndSymbol::QelDrwLeaderEndSymbol(const QelDrwLeaderRepData::End& data, Side side,
                                             QelMathPoint2D end,
                                             std::optional<QelMathPoint2D> neighbor, int version)
    : symbol_(data.symbol, end, neighbor, data.size.length, HalfAngleOf(data.size),
              LookOf(side, version)) {}

double QelDrwLeaderEndSymbol::GetPullBack(const QelDrwLeaderRepData::End& data,
                                          QelMathVector2D segment, bool filledArrowToo) {
  // The half angle must be converted as in the constructor, or the line would stop at a different
  // place than the symbol suggests.
  return QelEndSymbol::GetPullBack(data.symbol, data.size.length, HalfAngleOf(data.size), segment,
                                   filledArrowToo);
}

// Gives the outlines already grown by `margin`, or none for a symbol whose row names no mask.
// `along` and `across` are both one size long, so the shapes below are fractions of them.
std::vector<QelDrwLeaderEndSymbol::Polygon> QelDrwLeaderEndSymbol::Masks(double margin) const {
  const QelMathPoint2D point = symbol_.GetPoint();
  const double size = symbol_.GetSize();
  const double half = size / 2;
  const QelMathVector2D along = symbol_.GetDirection() * size;
  const QelMathVector2D across = along.Perpendicular();
  const auto grown = [margin](const auto& outline) {
    return Blanking::GetBlankingPolygonFromPoints(outline, margin);
  };
  const auto arrowhead = [&](QelMathPoint2D tip) {
    // With size 4 and a half angle of 45 degrees, the base lies 4 behind the tip and reaches 4 to
    // either side, before the margin.
    const QelMathVector2D wing = across * std::tan(symbol_.GetHalfAngle());
    return grown(std::array{tip, tip - along - wing, tip - along + wing});
  };
  const auto stroke = [&](double dx, double dy) {
    const QelMathVector2D arm{dx, dy};
    return Blanking::GetBlankingPolygonFromLine(point - arm, point + arm, margin);
  };

  switch (symbol_.GetRow().mask) {
    case QelEndMask::Arrowhead:
      return {arrowhead(point)};
    case QelEndMask::TwoArrowheads:
      // The second tip sits on the base of the first arrowhead.
      return {arrowhead(point), arrowhead(point - along)};
    case QelEndMask::Wave: {
      // The wave is centred on the point: size 4 gives a rectangle 4 long and 8 wide. Its corners
      // are listed in order around the outline, so that the edges do not cross.
      const QelMathPoint2D back = point - along / 2, front = point + along / 2;
      return {grown(std::array{back - across, front - across, front + across, back + across})};
    }
    case QelEndMask::Circle:
      return {Blanking::GetBlankingPolygonFromCircle(point, half + margin)};
    case QelEndMask::Square:
      // Square, plus and cross follow the coordinate axes and do not turn with the leader.
      return {grown(BoxAround(point, half, half).Corners())};
    case QelEndMask::Plus:
      return {stroke(half, 0), stroke(0, half)};
    case QelEndMask::Cross: {
      // For size 10 the arm is about 3.54 on each axis, which makes half a stroke 5 long.
      const double arm = half * kCrossExtent;
      return {stroke(arm, arm), stroke(arm, -arm)};
    }
    case QelEndMask::None:
      break;
  }
  return {};
}

void QelDrwLeaderEndSymbol::ManageBlanking(Qel2DCustomRep& rep,
                                           const QelDrwLeaderRepData::Blanking& blanking) const {
  if (!blanking.on || blanking.mode <= QelDrwLeaderBlankingMode::None) return;
  for (const Polygon& mask : Masks(blanking.symbolMargin)) {
    // The mask is copied here because the slicing below reads it again.
    AddMask(rep, mask, QelDftVisuObjectType::MaskUnderSymbol);
    if (blanking.mode == QelDrwLeaderBlankingMode::AlsoOnGeometry) {
      ManageBlankingOnGeom(rep, mask, symbol_.GetPoint(), symbol_.GetDirection(),
                           blanking.geometryMargin);
    }
  }
}
