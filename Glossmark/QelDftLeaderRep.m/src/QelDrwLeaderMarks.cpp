/*
 * Draws the marks a leader carries at its annotation: an anchor symbol, or the strokes of a
 * movable datum target with an optional mask. For an anchor symbol, the code of the symbol picks a
 * row of a constant table, and a painter made for that one call draws the parts the row names, in
 * a fixed order, while it gathers their box. Proportions depend on the name and level of the
 * drafting standard and are scaled by the size of the symbol. Primitives go straight into the rep;
 * the boxes are handed back, so the caller decides whether they count.
 */
#include "QelDrwLeaderMarks.h"

#include <cmath>
#include <numbers>

#include "Glossmark.h"

#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// Lengths are ratios of the size of the symbol.

struct Radii {
  // Also half the side of a square, which therefore is as wide as the inner circle: at size 10 the
  // ratio 0.5 gives a radius of 5 and a square of side 10.
  double inner;
  double outer;
};
constexpr Radii kRadii{0.5, 0.75};
// From this level on, ISO and JIS draw them smaller.
constexpr int kFirstLevelWithSmallRadii = 130;
// At size 10 the circles get radii 4 and 7 instead of 5 and 7.5.
constexpr Radii kSmallRadii{0.4, 0.7};
// Between a square and the bar beside it.
constexpr double kBarGap = 0.3;

// Three heights above the centre and the sideways reach of the flag. The flag spans `bottom` to
// `top`, which need not meet the end of the pole: the early ISO one at size 10 fills 13 to 14.5 on
// a pole of 15.
struct FlagShape {
  double pole;
  double top;
  double bottom;
  double length;
};
constexpr int kFirstLevelWithFlagParameters = 220;
constexpr FlagShape kEarlyIsoFlag{.pole = 1.5, .top = 1.45, .bottom = 1.3, .length = 0.45};
constexpr FlagShape kEarlyFlag{.pole = 1.5, .top = 1.5, .bottom = 1.1875, .length = 0.375};

// The fallback holds when the standard has no value under that name.
struct FlagParameter {
  std::string_view name;
  double fallback;
};
constexpr FlagParameter kFlagPole{"Annotation.Welding.FlagParameter.Parameter1", 1.5};
constexpr FlagParameter kFlagHeight{"Annotation.Welding.FlagParameter.Parameter2", 0.5};
// The fallback is the float nearest to 0.8, widened to double, so it differs slightly from a plain
// 0.8.
constexpr FlagParameter kFlagLength{"Annotation.Welding.FlagParameter.Parameter3", 0.8f};

// Both the level and the name must match: another standard keeps the larger radii at any level.
Radii RadiiOf(const QelIDftAnnDataFromStd& standard) {
  const std::string_view name = standard.GetName();
  const bool small = standard.GetLevel() >= kFirstLevelWithSmallRadii &&
                     (name == DftStandardName_ISO || name == DftStandardName_JIS);
  return small ? kSmallRadii : kRadii;
}

// Below the level that knows flag parameters the shape is fixed; from there on each value is read
// on its own, so one missing parameter does not discard the others. With the fallbacks alone, pole
// and top are 1.5, bottom 1.5 - 0.5 = 1 and length about 0.8.
FlagShape FlagShapeOf(QelIDftAnnDataFromStd& standard) {
  if (standard.GetLevel() < kFirstLevelWithFlagParameters) {
    return standard.GetName() == DftStandardName_ISO ? kEarlyIsoFlag : kEarlyFlag;
  }
  // This handler can come out null, and then the fallbacks stand in for all three values.
  const QelIDrwStandard_var parameters = &standard;
  const auto read = [&parameters](const FlagParameter& parameter) {
    const bool known = parameters && parameters->GetLevel() >= kFirstLevelWithFlagParameters;
    return known ? parameters->GetNumber(parameter.name).value_or(parameter.fallback)
                 : parameter.fallback;
  };
  const double pole = read(kFlagPole);
  return {
      .pole = pole, .top = pole, .bottom = pole - read(kFlagHeight), .length = read(kFlagLength)};
}

// What each anchor symbol is made of, drawn in the order of the fields.
enum class Rings { None, Inner, Both };
enum class Box { None, Whole, Half };
// `Side` runs along the leader beside the box, `Front` crosses the leader ahead of it. The other
// two cross at the centre and close the half circle of that radius.
enum class Bar { None, Side, Front, AcrossInner, AcrossOuter };

// The defaults draw nothing, so a row names just the parts its symbol has.
struct AnchorSymbolRow {
  QelLeaderAnchorSymbol symbol;
  bool flag = false;
  Rings circles = Rings::None;
  /// Halves behind the centre.
  Rings halfCircles = Rings::None;
  /// A half box stops at the centre.
  Box box = Box::None;
  Bar bar = Bar::None;
};

constexpr AnchorSymbolRow kAnchorSymbolRows[] = {
    {.symbol = QelLeaderAnchorSymbol::None},
    {.symbol = QelLeaderAnchorSymbol::Circle, .circles = Rings::Inner},
    {.symbol = QelLeaderAnchorSymbol::DoubleCircle, .circles = Rings::Both},
    {.symbol = QelLeaderAnchorSymbol::SquareWithSideBar, .box = Box::Whole, .bar = Bar::Side},
    {.symbol = QelLeaderAnchorSymbol::SquareWithFrontBar, .box = Box::Whole, .bar = Bar::Front},
    {.symbol = QelLeaderAnchorSymbol::HalfCircle,
     .halfCircles = Rings::Inner,
     .bar = Bar::AcrossInner},
    {.symbol = QelLeaderAnchorSymbol::DoubleHalfCircle,
     .halfCircles = Rings::Both,
     .bar = Bar::AcrossOuter},
    {.symbol = QelLeaderAnchorSymbol::HalfSquareWithSideBar, .box = Box::Half, .bar = Bar::Side},
    {.symbol = QelLeaderAnchorSymbol::HalfSquareWithFrontBar, .box = Box::Half, .bar = Bar::Front},
    {.symbol = QelLeaderAnchorSymbol::Flag, .flag = true},
    {.symbol = QelLeaderAnchorSymbol::FlagAndCircle, .flag = true, .circles = Rings::Inner},
};

// The lookup uses the code of a symbol as the index of its row, so row 3 must hold the symbol with
// code 3. A new symbol needs its row at the position of its code, or the build stops here.
constexpr bool IndexedByCode() {
  for (int code = 0; code < static_cast<int>(std::size(kAnchorSymbolRows)); ++code) {
    if (static_cast<int>(kAnchorSymbolRows[code].symbol) != code) return false;
  }
  return true;
}
static_assert(IndexedByCode());

// Works in the frame of the leader, with the anchor point as origin, except for the flag, which
// stands upright. It keeps references to the rep and the standard, so it must not outlive them.
class AnchorSymbolPainter {
 public:
  AnchorSymbolPainter(Qel2DCustomRep& rep, const QelDrwLeaderRepData::Anchor& anchor,
                      QelIDftAnnDataFromStd& standard, QelMathPoint2D center)
      : rep_(rep),
        standard_(standard),
        center_(center),
        direction_(anchor.direction),
        size_(anchor.size),
        inner_(size_ * RadiiOf(standard).inner),
        outer_(size_ * RadiiOf(standard).outer) {}

  // Meant to be called once per painter, since the box keeps growing from call to call.
  Qel2DBoundingBox Paint(const AnchorSymbolRow& row) {
    // Beside a circle, the pole has always been left out of the box.
    if (row.flag && row.circles == Rings::None) box_.Add(WeldingFlag());
    if (row.flag && row.circles != Rings::None) WeldingFlag();
    if (row.circles != Rings::None) FullCircle(inner_);
    if (row.circles == Rings::Both) FullCircle(outer_);
    if (row.halfCircles != Rings::None) BackHalfCircle(inner_);
    if (row.halfCircles == Rings::Both) BackHalfCircle(outer_);
    // Zero puts the front edge through the centre, which leaves the rear half of the square.
    if (row.box != Box::None) Square(row.box == Box::Whole ? inner_ : 0);
    switch (row.bar) {
      case Bar::Side:
        SideBar();
        break;
      case Bar::Front:
        // At size 10 and ratio 0.5 the bar lies 5 + 3 = 8 ahead of the centre and is as long as
        // the side of the square.
        Across(BarDistance(), inner_);
        break;
      case Bar::AcrossInner:
        Across(0, inner_);
        break;
      case Bar::AcrossOuter:
        Across(0, outer_);
        break;
      case Bar::None:
        break;
    }
    return box_;
  }

 private:
  QelMathPoint2D At(double along, double across) const {
    return center_ + direction_ * along + direction_.Perpendicular() * across;
  }
  double BarDistance() const { return inner_ + kBarGap * size_; }

  void Line(std::vector<QelMathPoint2D> points, QelLineMode mode = QelLineMode::Open) {
    box_.Add(rep_.Add<Qel2DLineGP>({}, std::move(points), mode).GetBox());
  }

  void FullCircle(double radius) {
    rep_.Add<Qel2DArcCircleGP>({}, center_, radius);
    box_.Add(Qel2DBoundingBox(At(-radius, -radius), At(radius, radius)));
  }

  void BackHalfCircle(double radius) {
    // The arc covers the half turn opposite to the direction: for a leader running along x it goes
    // from 90 to 270 degrees, the left half.
    const double angle = direction_.Angle();
    rep_.Add<Qel2DArcCircleGP>({}, center_, radius, angle + QelPIBY2, angle + Qel3PIBY2);
  }

  // From behind the centre up to `front`.
  void Square(double front) {
    Line({At(-inner_, -inner_), At(front, -inner_), At(front, inner_), At(-inner_, inner_)},
         QelLineMode::Closed);
  }

  void Across(double along, double halfLength) {
    Line({At(along, halfLength), At(along, -halfLength)});
  }

  // On the upper side, whichever way the leader runs.
  void SideBar() {
    // The perpendicular flips over with the leader, so the sign of the distance flips too. The
    // small angle moves the switch off the exact vertical, where the cosine is about zero and
    // rounding would pick the side.
    const bool rightwards = std::cos(direction_.Angle() - DftAngToleranceAccordWesk) > 0;
    const double side = rightwards ? BarDistance() : -BarDistance();
    Line({At(-inner_, side), At(inner_, side)});
  }

  // Gives the box of the pole.
  Qel2DBoundingBox WeldingFlag() {
    const FlagShape shape = FlagShapeOf(standard_);
    // Heights run along y whatever the direction of the leader.
    const auto up = [this](double ratio) { return center_ + QelMathVector2D{0, ratio * size_}; };
    // Signed, so that the flag points to the side the leader runs to. It shrinks as the leader
    // gets steeper and is zero for a vertical one.
    const double reach = shape.length * size_ * direction_.x;
    const QelMathPoint2D tip = up((shape.top + shape.bottom) / 2) + QelMathVector2D{reach, 0};
    // Half the height and the reach give the half angle of the arrow that fills the flag. For the
    // early flag outside ISO at size 10 and a horizontal leader, 1.5625 over 3.75 gives about 22.6
    // degrees.
    const double halfHeight = std::abs(shape.top - shape.bottom) * size_ / 2;

    const Qel2DBoundingBox pole = rep_.Add<Qel2DLineGP>({}, center_, up(shape.pole)).GetBox();
    rep_.Add<Qel2DArrowSymbolGP>({}, tip, direction_, std::abs(reach),
                                 std::atan2(halfHeight, std::abs(reach)),
                                 QelSymbolType::FilledArrow);
    // The flag itself counts for the box in any case; the pole is returned so that `Paint` can
    // leave it out.
    box_.Add(Qel2DBoundingBox::Around(std::array{up(shape.top), up(shape.bottom), tip}));
    return pole;
  }

  Qel2DCustomRep& rep_;
  QelIDftAnnDataFromStd& standard_;
  QelMathPoint2D center_;
  QelMathDirection2D direction_;
  // Must stay declared before `inner_` and `outer_`, whose initialisers read it.
  double size_;
  double inner_;
  double outer_;
  Qel2DBoundingBox box_;
};

// Masks the circle and the two strokes together, with the margin all around.
Qel2DBoundingBox MaskMovable(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                             QelMathPoint2D point) {
  using enum QelDrwLeaderBlankingMode;
  const QelMathVector2D ahead{data.anchor.direction.x, 0};
  const double size = data.movable.size, margin = data.movable.margin;
  // Two margins ahead of the apex keep the slope of the strokes. For a horizontal leader with size
  // 5 and margin 1, the centre is 12 from the tip and the radius is 6, the same ratio of one half
  // as 10 and 5 without margin, so the edges run exactly 1 outside the strokes.
  auto mask = QelDrwBlankingToolbox::GetBlankingPolygonFromCircleAndMovable(
      point - ahead * (2 * size), point + ahead * (2 * margin), size + margin);
  // Taken before the polygon is moved into the rep. It is returned even when the mode adds no
  // mask.
  const Qel2DBoundingBox box = Qel2DBoundingBox::Around(mask);

  const QelDrwLeaderBlankingMode mode = data.blanking.mode;
  if (mode == AroundSymbol || mode == AlsoOnGeometry) {
    const auto layer = mode == AroundSymbol ? QelDftVisuObjectType::MaskUnderSymbol
                                            : QelDftVisuObjectType::MaskOverGeometry;
    rep.Add<Qel2DPolygonGP>(QelDftVisuToolbox::AttributesOf(layer), std::move(mask),
                            QelFillMode::Mask);
  }
  return box;
}

}  // namespace

Qel2DBoundingBox ManageAnchorSymbol(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                                    QelMathPoint2D point) {
  // The code must be valid before it serves as an index, and the standard is needed for the radii
  // of any symbol. Otherwise nothing is drawn and the box stays empty.
  if (!IsValid(data.anchor.symbol) || !QEL_CHECK_POINTER(data.standard)) return {};
  const AnchorSymbolRow& row = kAnchorSymbolRows[static_cast<std::size_t>(data.anchor.symbol)];
  return AnchorSymbolPainter(rep, data.anchor, *data.standard, point).Paint(row);
}

Qel2DBoundingBox ManageMovable(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                               QelMathPoint2D point) {
  // The two strokes touch a circle of radius `size` whose centre lies 2 sizes behind the apex.
  constexpr double kTangentBack = 1.5;
  // At 1.5 back and about 0.866 aside, a point is 0.5 and 0.866 from the centre, hence exactly one
  // radius away. Size 4 puts the ends 6 behind the apex and about 3.46 above and below it.
  constexpr double kTangentAside = std::numbers::sqrt3 / 2;
  // The x component of the direction gives the side, so the mark lies level even when the leader
  // slants.
  const QelMathVector2D back{-data.movable.size * data.anchor.direction.x, 0};
  const QelMathVector2D aside{0, data.movable.size * kTangentAside};
  const QelMathPoint2D base = point + back * kTangentBack;

  Qel2DBoundingBox box =
      rep.Add<Qel2DLineGP>({}, std::vector{base + aside, point, base - aside}).GetBox();
  // Joins the apex to the nearest point of the circle, one size behind it. It lies between the two
  // strokes, so their box already covers it.
  rep.Add<Qel2DLineGP>({}, point + back, point);
  // The mark needs its own switch and a blanking mode of the leader as a whole.
  if (data.movable.blanking && data.blanking.mode > QelDrwLeaderBlankingMode::None) {
    box.Add(MaskMovable(rep, data, point));
  }
  return box;
}
