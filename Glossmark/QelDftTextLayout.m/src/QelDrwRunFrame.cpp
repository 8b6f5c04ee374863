#include "QelDrwRunFrame.h"

namespace {

using enum QelDrwFrameType;

// Margins are ratios of a line height, which is this many times the size.
constexpr double kLineHeightPerSize = 1.75;
constexpr double kSquareMargin = 0.25;
constexpr double kRoundMargin = 0.309017;
constexpr double kEllipseMargin = 0.260226;
constexpr double kTriangleMargin = 0.5714286;
constexpr double kRectangleMargin = 2;
constexpr int kFirstVersionWithRectangleMargin = 4;
// The point of a flag takes half the height of a large frame, and less of a small one.
constexpr double kFlagDamping = 4;

constexpr double kInnerCircleRatio = 0.85;
constexpr double kOctagonWidthPerSide = 2.4142165;

double MarginOf(QelDrwFrameType type, double height, int version) {
  switch (type) {
    case Rectangle:
      return version >= kFirstVersionWithRectangleMargin ? kRectangleMargin : 0;
    case Square:
      return kSquareMargin * height;
    case Circle:
    case ScoredCircle:
    case Set:
    case FixedSupport:
    case SymPart:
    case SymSet:
      return kRoundMargin * height;
    case Diamond:
    case Oblong:
    case RightOblong:
    case LeftOblong:
    case Parallelogram:
      return height / 2;
    case Triangle:
      return kTriangleMargin * height;
    case RightFlag:
    case LeftFlag:
    case BothFlag:
      return height / 2 * height / (height + kFlagDamping);
    case Ellipse:
      return kEllipseMargin * height;
    default:
      return 0;
  }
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
        return Add<Qel2DArcCircleGP>(center_, kInnerCircleRatio * w);
      case Diamond:
      case Nota:
        return AddPolygon({{x, y - w}, {right_, y}, {x, y + w}, {left_, y}});
      case Triangle:
        return AddPolygon({{left_, bottom_}, {right_, bottom_}, {x, top_ + (k + w) / 2}});
      case Parallelogram:
        return AddPolygon(
            {{left_ + k, top_}, {right_, top_}, {right_ - k, bottom_}, {left_, bottom_}});
      case RightFlag:
      case LeftFlag:
      case BothFlag:
        return AddFlag(type != RightFlag, type != LeftFlag, side);
      case RightOblong:
      case LeftOblong:
      case Oblong:
        return AddOblong(type != RightOblong, type != LeftOblong);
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

  void AddFlag(bool pointsLeft, bool pointsRight, double depth) {
    const double from = pointsLeft ? left_ + depth : left_;
    const double to = pointsRight ? right_ - depth : right_;
    std::vector<QelMathPoint2D> points{{from, bottom_}};
    if (pointsLeft) points.push_back({left_, center_.y});
    points.insert(points.end(), {{from, top_}, {to, top_}});
    if (pointsRight) points.push_back({right_, center_.y});
    points.push_back({to, bottom_});
    AddPolygon(std::move(points));
  }

  void AddOblong(bool roundLeft, bool roundRight) {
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
      Add<Qel2DArcCircleGP>(QelMathPoint2D{from, center_.y}, radius, QelPIBY2, -QelPIBY2);
    }
  }

  // Its proportions are those of the text, drawn a little towards those of a circle.
  void AddEllipse(double margin) {
    constexpr double kWeight = 5;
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
  const double halfWidth_ = (right_ - left_) / 2;
  const double halfHeight_ = (top_ - bottom_) / 2;
  const QelMathPoint2D center_{left_ + halfWidth_, bottom_ + halfHeight_};
};

}  // namespace

QelDrwRunFrame QelDrwRunFrame::WithMargins(QelDrwFrameType type, double largestSize, int version) {
  const double margin = MarginOf(type, kLineHeightPerSize * largestSize, version);
  return {.type = type,
          .leftMargin = type == RightFlag || type == RightOblong ? 0 : margin,
          .rightMargin = type == LeftFlag || type == LeftOblong ? 0 : margin};
}

void QelDrwRunFrame::Draw(Qel2DCustomRep& rep, const Qel2DBoundingBox& box,
                          QelGraphicAttributeSet attributes) const {
  if (type == SymPart || type == SymSet) attributes.SetLineType(kQelDottedLine);
  const double side = type == RightFlag || type == RightOblong ? rightMargin : leftMargin;
  Painter(rep, box, attributes).Draw(type, side);
}
