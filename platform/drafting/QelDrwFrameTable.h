#pragma once

#include <numbers>
#include <optional>
#include <span>
#include <string_view>

#include "platform/drafting/QelDrwFrameType.h"
#include "platform/math/QelMath2D.h"
#include "platform/visu/QelGraphicAttributeSet.h"

// What each frame shape is, one row per shape. The frame around a whole text, the frame around
// runs, its stored name and the leaders that start from it or cross it all read these rows; a new
// shape is a row here and its drawing, and if it may stand around runs, a place in the editors'
// offer and a stored word (the compiler asks for both).

/// The end of a long shape.
enum class QelDrwFrameEnd { Flat, Pointed, Round };

/// The line that closes a frame.
enum class QelDrwFrameOutline {
  /// Two long sides and an end at each side.
  Long,
  /// A long shape whose upper side stands to the right of the lower one.
  Leaning,
  /// The circle or the ellipse that fills the box.
  Elliptic,
  Diamond,
  Triangle,
  Octagon,
};

/// How the box of a frame follows from the box of its text and its margins.
enum class QelDrwFrameFit {
  /// The text's box, grown by the margins at each end.
  Long,
  /// The text's box, grown by the smaller margin all round.
  Tight,
  /// The square around the long one.
  Square,
  /// The square around the circle through the text's corners.
  Round,
  /// As `Round`, for the inner ring.
  Ring,
  /// The square whose diagonals hold the text.
  Diamond,
  /// The text's box, grown by the margins and then by the square root of 2.
  Ellipse,
  /// The equilateral triangle that stands on the text's box.
  Triangle,
};

/// What a frame draws inside its outline.
enum class QelDrwFrameInner {
  None,
  /// A line across at half height.
  Score,
  /// A second circle, of `kQelInnerRingRatio` the radius.
  Ring,
};

/// Where leaders may start on a frame, in the order in which they are counted.
enum class QelDrwFrameAnchors { Sides, Box, Round, Diamond, Triangle, Parallelogram };

/// How a leader that runs into a frame is cut where it crosses the frame's outline.
enum class QelDrwFrameCut {
  /// Not at all.
  None,
  /// Along the corners of the frame's contour.
  Polygon,
  /// Along the circle in the contour's box.
  Circle,
};

/// How a frame around runs keeps away from them. The margin is a ratio of the height of a line.
enum class QelDrwRunMargin {
  Ratio,
  /// A length of its own, whatever the size.
  Fixed,
  /// The ratio, made smaller for small lines.
  Damped,
};

struct QelDrwRunFrameFacts {
  /// Whether the shape may stand around runs.
  bool allowed = false;
  QelDrwRunMargin margin = QelDrwRunMargin::Ratio;
  double value = 0;
  /// Whether it is always dotted there.
  bool dotted = false;
};

struct QelDrwFrameRow {
  QelDrwFrameType shape;
  /// As stored after "Variable_" or "Fixed_".
  std::string_view name;
  QelDrwFrameOutline outline = QelDrwFrameOutline::Long;
  QelDrwFrameFit fit = QelDrwFrameFit::Long;
  QelDrwFrameEnd left = QelDrwFrameEnd::Flat;
  QelDrwFrameEnd right = QelDrwFrameEnd::Flat;
  QelDrwFrameInner inner = QelDrwFrameInner::None;
  /// The line type that the frame around a whole text always has.
  std::optional<int> lineType = std::nullopt;
  QelDrwFrameAnchors anchors = QelDrwFrameAnchors::Box;
  QelDrwFrameCut cut = QelDrwFrameCut::None;
  /// Towards which a leader leaves each anchor, in the same order.
  std::span<const QelMathVector2D> directions = {};
  QelDrwRunFrameFacts run = {};

  /// Whether a stored size gives a square box.
  constexpr bool IsSquareWhenStored() const {
    return fit == QelDrwFrameFit::Square || fit == QelDrwFrameFit::Round ||
           fit == QelDrwFrameFit::Ring;
  }
};

/// The radius of the inner ring of a set, as a ratio of the outer one.
constexpr double kQelInnerRingRatio = 0.85;

namespace qel_frame_rows {

constexpr double kSlope = std::numbers::sqrt2 / 2;
constexpr QelMathVector2D kLeft{-1, 0};
constexpr QelMathVector2D kRight{1, 0};
constexpr QelMathVector2D kUp{0, 1};
constexpr QelMathVector2D kDown{0, -1};
constexpr QelMathVector2D kUpLeft{-kSlope, kSlope};
constexpr QelMathVector2D kUpRight{kSlope, kSlope};
constexpr QelMathVector2D kDownLeft{-kSlope, -kSlope};
constexpr QelMathVector2D kDownRight{kSlope, -kSlope};

inline constexpr QelMathVector2D kSides[] = {kLeft, kRight};
inline constexpr QelMathVector2D kAroundBox[] = {kLeft,  kUp,   kRight, kLeft,
                                                 kRight, kLeft, kDown,  kRight};
inline constexpr QelMathVector2D kAroundCircle[] = {kLeft,  kUpLeft,    kUp,   kUpRight,
                                                    kRight, kDownRight, kDown, kDownLeft};
inline constexpr QelMathVector2D kAroundTriangle[] = {kLeft, kUpLeft, kUp, kUpRight, kRight, kDown};
inline constexpr QelMathVector2D kAroundParallelogram[] = {kLeft,  kRight, kLeft, kUp,
                                                           kRight, kLeft,  kDown, kRight};

using enum QelDrwFrameType;
using Outline = QelDrwFrameOutline;
using Fit = QelDrwFrameFit;
using End = QelDrwFrameEnd;
using Inner = QelDrwFrameInner;
using Anchors = QelDrwFrameAnchors;
using Margin = QelDrwRunMargin;
using Cut = QelDrwFrameCut;

// Margins around runs, as ratios of the height of a line.
constexpr double kSquareMargin = 0.25;
constexpr double kRoundMargin = 0.309017;
constexpr double kEllipseMargin = 0.260226;
constexpr double kTriangleMargin = 0.5714286;
constexpr double kHalfHeight = 0.5;
// In millimetres.
constexpr double kRectangleMargin = 2;

constexpr QelDrwRunFrameFacts RunWith(double ratio) { return {.allowed = true, .value = ratio}; }

/// Indexed by shape code.
inline constexpr QelDrwFrameRow kRows[] = {
    {.shape = None, .name = "", .anchors = Anchors::Sides, .directions = kSides},
    {.shape = Rectangle,
     .name = "Rectangle",
     .cut = Cut::Polygon,
     .directions = kAroundBox,
     .run = {.allowed = true, .margin = Margin::Fixed, .value = kRectangleMargin}},
    {.shape = Square,
     .name = "Square",
     .fit = Fit::Square,
     .cut = Cut::Polygon,
     .directions = kAroundBox,
     .run = RunWith(kSquareMargin)},
    {.shape = Circle,
     .name = "Circle",
     .outline = Outline::Elliptic,
     .fit = Fit::Round,
     .anchors = Anchors::Round,
     .cut = Cut::Circle,
     .directions = kAroundCircle,
     .run = RunWith(kRoundMargin)},
    {.shape = ScoredCircle,
     .name = "ScoredCircle",
     .outline = Outline::Elliptic,
     .fit = Fit::Round,
     .inner = Inner::Score,
     .anchors = Anchors::Round,
     .cut = Cut::Circle,
     .directions = kAroundCircle,
     .run = RunWith(kRoundMargin)},
    {.shape = Diamond,
     .name = "Diamond",
     .outline = Outline::Diamond,
     .fit = Fit::Diamond,
     .anchors = Anchors::Diamond,
     .directions = kAroundCircle,
     .run = RunWith(kHalfHeight)},
    {.shape = Triangle,
     .name = "Triangle",
     .outline = Outline::Triangle,
     .fit = Fit::Triangle,
     .anchors = Anchors::Triangle,
     .directions = kAroundTriangle,
     .run = RunWith(kTriangleMargin)},
    {.shape = RightFlag,
     .name = "RightFlag",
     .right = End::Pointed,
     .directions = kAroundBox,
     .run = {.allowed = true, .margin = Margin::Damped, .value = kHalfHeight}},
    {.shape = LeftFlag,
     .name = "LeftFlag",
     .left = End::Pointed,
     .directions = kAroundBox,
     .run = {.allowed = true, .margin = Margin::Damped, .value = kHalfHeight}},
    {.shape = BothFlag,
     .name = "BothFlag",
     .left = End::Pointed,
     .right = End::Pointed,
     .directions = kAroundBox,
     .run = {.allowed = true, .margin = Margin::Damped, .value = kHalfHeight}},
    {.shape = Oblong,
     .name = "Oblong",
     .left = End::Round,
     .right = End::Round,
     .directions = kAroundBox,
     .run = RunWith(kHalfHeight)},
    {.shape = Ellipse,
     .name = "Ellipse",
     .outline = Outline::Elliptic,
     .fit = Fit::Ellipse,
     .anchors = Anchors::Round,
     .directions = kAroundCircle,
     .run = RunWith(kEllipseMargin)},
    {.shape = RightOblong,
     .name = "RightOblong",
     .right = End::Round,
     .directions = kAroundBox,
     .run = RunWith(kHalfHeight)},
    {.shape = LeftOblong,
     .name = "LeftOblong",
     .left = End::Round,
     .directions = kAroundBox,
     .run = RunWith(kHalfHeight)},
    {.shape = Sticking,
     .name = "Sticking",
     .fit = Fit::Tight,
     .anchors = Anchors::Sides,
     .directions = kSides},
    {.shape = Set,
     .name = "Set",
     .outline = Outline::Elliptic,
     .fit = Fit::Ring,
     .inner = Inner::Ring,
     .lineType = kQelSolidLine,
     .anchors = Anchors::Round,
     .directions = kAroundCircle,
     .run = RunWith(kRoundMargin)},
    {.shape = FixedSupport,
     .name = "FixedSupport",
     .outline = Outline::Octagon,
     .fit = Fit::Round,
     .anchors = Anchors::Round,
     .directions = kAroundCircle,
     .run = RunWith(kRoundMargin)},
    {.shape = Nota,
     .name = "Nota",
     .outline = Outline::Diamond,
     .fit = Fit::Diamond,
     .anchors = Anchors::Diamond,
     .directions = kAroundCircle},
    {.shape = SymPart,
     .name = "SymPart",
     .outline = Outline::Elliptic,
     .fit = Fit::Round,
     .lineType = kQelDottedLine,
     .anchors = Anchors::Round,
     .directions = kAroundCircle,
     .run = {.allowed = true, .value = kRoundMargin, .dotted = true}},
    {.shape = SymSet,
     .name = "SymSet",
     .outline = Outline::Elliptic,
     .fit = Fit::Ring,
     .inner = Inner::Ring,
     .lineType = kQelDottedLine,
     .anchors = Anchors::Round,
     .directions = kAroundCircle,
     .run = {.allowed = true, .value = kRoundMargin, .dotted = true}},
    {.shape = ScoredRectangle,
     .name = "ScoredRectangle",
     .inner = Inner::Score,
     .directions = kAroundBox},
    {.shape = Parallelogram,
     .name = "Parallelogram",
     .outline = Outline::Leaning,
     .anchors = Anchors::Parallelogram,
     .directions = kAroundParallelogram,
     .run = RunWith(kHalfHeight)},
};

constexpr bool IndexedByCode() {
  for (int code = 0; code < static_cast<int>(std::size(kRows)); ++code) {
    if (static_cast<int>(kRows[code].shape) != code) return false;
  }
  return true;
}
static_assert(IndexedByCode());
static_assert(std::size(kRows) == static_cast<std::size_t>(kQelLastFrameShape) + 1);

/// In the order in which editors offer them.
inline constexpr QelDrwFrameType kRunFrameOffer[] = {
    None,      Rectangle,    Square,   Circle,      ScoredCircle, Diamond, Triangle,
    RightFlag, LeftFlag,     BothFlag, RightOblong, LeftOblong,   Oblong,  Ellipse,
    Set,       FixedSupport, SymPart,  SymSet,      Parallelogram};

/// `None`, then each shape that may stand around runs, once.
constexpr bool OffersEveryRunFrameOnce() {
  std::size_t allowed = 0;
  for (const QelDrwFrameRow& row : kRows) allowed += row.run.allowed ? 1 : 0;
  if (std::size(kRunFrameOffer) != allowed + 1 || kRunFrameOffer[0] != None) return false;
  for (std::size_t i = 1; i < std::size(kRunFrameOffer); ++i) {
    if (!kRows[static_cast<std::size_t>(kRunFrameOffer[i])].run.allowed) return false;
    for (std::size_t j = 1; j < i; ++j) {
      if (kRunFrameOffer[j] == kRunFrameOffer[i]) return false;
    }
  }
  return true;
}
static_assert(OffersEveryRunFrameOnce(), "a shape allowed around runs must be offered");

}  // namespace qel_frame_rows

/// Every shape, `None` first.
inline constexpr std::span<const QelDrwFrameRow> kQelFrameRows = qel_frame_rows::kRows;

/// What an editor offers for a frame around runs: `None`, then each shape whose row allows it
/// there, in the editor's order.
inline constexpr std::span<const QelDrwFrameType> kQelRunFrameOffer =
    qel_frame_rows::kRunFrameOffer;

/// The row of the shape of `type` (see `QelShapeOf`); that of `None` for an unknown code.
constexpr const QelDrwFrameRow& QelFrameRowOf(QelDrwFrameType type) {
  return kQelFrameRows[static_cast<std::size_t>(QelShapeOf(type))];
}
