/*
 * Works out how much room a frame needs beside the runs inside it, and draws that frame into a
 * representation. WithMargins takes the margins from the table row of the shape and the largest
 * text size; the box given to Draw must already include them. Draw passes the box to a Painter,
 * which derives the half sizes and the centre once and picks the primitives by shape. Several
 * shapes take their height from the width of the box alone, so they can reach above and below it.
 */
#include "QelDrwRunFrame.h"

namespace {

using enum QelDrwFrameType;

// Margins are ratios of a line height, which is this many times the size.
constexpr double kLineHeightPerSize = 1.75;
// Older documents had no margin inside a rectangle around runs.
constexpr int kFirstVersionWithRectangleMargin = 4;
// The point of a flag takes half the height of a large frame, and less of a small one.
constexpr double kFlagDamping = 4;

// Width of a regular octagon between two opposite sides, divided by the length of one side, which
// is about 1 + √2.
constexpr double kOctagonWidthPerSide = 2.4142165;

// A damped margin nears the plain ratio as the height grows: at a height of 4 it is half of value
// times height, at 12 it is three quarters. A shape that is not allowed around runs gets no
// margin.
double MarginOf(const QelDrwRunFrameFacts& facts, double height, int version) {
  if (!facts.allowed) return 0;
  switch (facts.margin) {
    case QelDrwRunMargin::Fixed:
      return version >= kFirstVersionWithRectangleMargin ? facts.value : 0;
    case QelDrwRunMargin::Damped:
      return facts.value * height * height / (height + kFlagDamping);
    case QelDrwRunMargin::Ratio:
      break;
  }
  return facts.value * height;
}

// Runs hold plain shape codes; any other is no frame.
const QelDrwFrameRow& RowOf(QelDrwFrameType type) {
  return QelFrameRowOf(QelShapeOf(type) == type ? type : QelDrwFrameType::None);
}

// A long shape with one end of its own has no margin at the other end.
bool HasMarginAt(QelDrwFrameEnd end, QelDrwFrameEnd other) {
  // With a pointed end and a flat one, only the pointed end has a margin; with two flat ends, both
  // have one.
  return end != QelDrwFrameEnd::Flat || other == QelDrwFrameEnd::Flat;
}

// Draws the shapes of one box.
class Painter {
 public:
  Painter(Qel2DCustomRep& rep, const Qel2DBoundingBox& box, QelGraphicAttributeSet attributes)
      : rep_(rep),
        attributes_(attributes),
        left_(box.XMin()),
        right_(box.XMax()),
        bottom_(box.YMin()),
        top_(box.YMax()) {}

  // `side` is the margin of the side that gives the shape its name.
  void Draw(QelDrwFrameType type, double side) {
    const auto [x, y] = center_;
    const double w = halfWidth_, k = halfHeight_;
    switch (type) {
      case Rectangle:
        return Add<Qel2DRectangleGP>(Qel2DBoundingBox(left_, right_, bottom_, top_));
      case Square:
        // The side follows the width alone; the height of the box plays no part.
        return Add<Qel2DRectangleGP>(Qel2DBoundingBox(x - w, x + w, y - w, y + w));
      case Circle:
      case SymPart:
        return Add<Qel2DArcCircleGP>(center_, w);
      case ScoredCircle:
        Add<Qel2DArcCircleGP>(center_, w);
        return AddLine({left_, y}, {right_, y});
      case Set:
      case SymSet:
        Add<Qel2DArcCircleGP>(center_, w);
        return Add<Qel2DArcCircleGP>(center_, kQelInnerRingRatio * w);
      case Diamond:
      case Nota:
        return AddPolygon({{x, y - w}, {right_, y}, {x, y + w}, {left_, y}});
      case Triangle:
        // The apex lies above the box, so that the sloping sides leave room for the text. In a box
        // 8 wide and 4 high it stands (2 + 4) / 2 = 3 above the top edge.
        return AddPolygon({{left_, bottom_}, {right_, bottom_}, {x, top_ + (k + w) / 2}});
      case Parallelogram:
        // The slanted sides move in by half the height, whatever the margin is.
        return AddPolygon(
            {{left_ + k, top_}, {right_, top_}, {right_ - k, bottom_}, {left_, bottom_}});
      case RightFlag:
      case LeftFlag:
      case BothFlag:
        return AddFlag(Ends(type, QelDrwFrameEnd::Pointed), side);
      case RightOblong:
      case LeftOblong:
      case Oblong:
        return AddOblong(Ends(type, QelDrwFrameEnd::Round));
      case Ellipse:
        return AddEllipse(side);
      case FixedSupport:
        return AddOctagon();
      default:
        return;
    }
  }

 private:
  template <class Primitive, class... Arguments>
  void Add(Arguments&&... arguments) {
    rep_.Add<Primitive>(attributes_, std::forward<Arguments>(arguments)...);
  }
  void AddLine(QelMathPoint2D from, QelMathPoint2D to) { Add<Qel2DLineGP>(from, to); }
  void AddPolygon(std::vector<QelMathPoint2D> points) { Add<Qel2DPolygonGP>(std::move(points)); }

  struct EndsOf {
    bool left;
    bool right;
  };
  static EndsOf Ends(QelDrwFrameType type, QelDrwFrameEnd end) {
    const QelDrwFrameRow& row = QelFrameRowOf(type);
    return {row.left == end, row.right == end};
  }

  // Lists the corners clockwise from the bottom left, adding a tip only at a pointed end. From -10
  // to 10 with a depth of 3 and a right tip, the long edges run from -10 to 7 and the tip is at
  // 10.
  void AddFlag(EndsOf pointed, double depth) {
    const auto [pointsLeft, pointsRight] = pointed;
    const double from = pointsLeft ? left_ + depth : left_;
    const double to = pointsRight ? right_ - depth : right_;
    std::vector<QelMathPoint2D> points{{from, bottom_}};
    if (pointsLeft) points.push_back({left_, center_.y});
    points.insert(points.end(), {{from, top_}, {to, top_}});
    if (pointsRight) points.push_back({right_, center_.y});
    points.push_back({to, bottom_});
    AddPolygon(std::move(points));
  }

  // A round end is a half circle over the full height, so the straight edges stop one radius short
  // of it; a flat end is closed by a line instead.
  void AddOblong(EndsOf round) {
    const auto [roundLeft, roundRight] = round;
    const double radius = halfHeight_;
    const double from = roundLeft ? left_ + radius : left_;
    const double to = roundRight ? right_ - radius : right_;
    AddLine({from, bottom_}, {to, bottom_});
    AddLine({from, top_}, {to, top_});
    if (!roundLeft) AddLine({from, bottom_}, {from, top_});
    if (!roundRight) AddLine({to, bottom_}, {to, top_});
    if (roundRight) {
      Add<Qel2DArcCircleGP>(QelMathPoint2D{to, center_.y}, radius, -QelPIBY2, QelPIBY2);
    }
    if (roundLeft) {
      // The angles are swapped against those of the right end, so that the arc bulges to the left.
      Add<Qel2DArcCircleGP>(QelMathPoint2D{from, center_.y}, radius, QelPIBY2, -QelPIBY2);
    }
  }

  // Its proportions are those of the text, drawn a little towards those of a circle.
  void AddEllipse(double margin) {
    constexpr double kWeight = 5;
    // The margin is taken off again, because the proportions are to come from the text and not
    // from the box. A text of half width 10 and half height 2 gives 20 / 52, about 0.38 instead of
    // its own 0.2; equal halves give 1, a circle.
    const double halfText = halfWidth_ - margin;
    const double roundness =
        (halfText + kWeight * halfHeight_) / (kWeight * halfText + halfHeight_);
    Add<Qel2DArcEllipseGP>(center_, halfWidth_, halfWidth_ * roundness);
  }

  void AddOctagon() {
    const auto [x, y] = center_;
    const double w = halfWidth_, q = w / kOctagonWidthPerSide;
    AddPolygon({{x - q, y - w},
                {x - w, y - q},
                {x - w, y + q},
                {x - q, y + w},
                {x + q, y + w},
                {x + w, y + q},
                {x + w, y - q},
                {x + q, y - w}});
  }

  Qel2DCustomRep& rep_;
  const QelGraphicAttributeSet attributes_;
  const double left_, right_, bottom_, top_;
  // The half sizes and the centre are computed from the members declared above them, so this order
  // of declaration must stay.
  const double halfWidth_ = (right_ - left_) / 2;
  const double halfHeight_ = (top_ - bottom_) / 2;
  const QelMathPoint2D center_{left_ + halfWidth_, bottom_ + halfHeight_};
};

}  // namespace

QelDrwRunFrame QelDrwRunFrame::WithMargins(QelDrwFrameType type, double largestSize, int version) {
  const QelDrwFrameRow& row = RowOf(type);
  // The margin follows the largest size in the frame: a size of 4 gives a line height of 7, from
  // which MarginOf works.
  const double margin = MarginOf(row.run, kLineHeightPerSize * largestSize, version);
  return {.type = type,
          .leftMargin = HasMarginAt(row.left, row.right) ? margin : 0,
          .rightMargin = HasMarginAt(row.right, row.left) ? margin : 0};
}

void QelDrwRunFrame::Draw(Qel2DCustomRep& rep, const Qel2DBoundingBox& box,
                          QelGraphicAttributeSet attributes) const {
  const QelDrwFrameRow& row = RowOf(type);
  // The attributes are a copy, so the dotted line type stays with this frame.
  if (row.run.dotted) attributes.SetLineType(kQelDottedLine);
  // An end without a margin holds 0, which would flatten the point of a flag, so the value is read
  // from an end that has one.
  const double side = HasMarginAt(row.left, row.right) ? leftMargin : rightMargin;
  Painter(rep, box, attributes).Draw(type, side);
}
