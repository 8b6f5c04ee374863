// The shapes of the arrow and point symbols.

#include <numbers>

#include "platform/visu/Qel2DPrimitives.h"

namespace {

using enum QelSymbolType;

/// What lies inside a closed contour.
enum class Interior { Clear, Blank, Filled };

/// Draws the parts of a symbol, which are solid whatever the type of the line that they end.
class Pen {
 public:
  Pen(QelRender& render, QelGraphicAttributeSet attributes)
      : render_(render), attributes_(attributes) {
    attributes_.SetLineType(kQelSolidLine);
  }

  void Line(std::span<const QelMathPoint2D> points) { render_.DrawPolyline(points, attributes_); }
  void Arc(const QelArc& arc) { render_.DrawArc(arc, QelFillMode::Outline, attributes_); }
  /// A segment that reaches `half` to either side of `center`.
  void Bar(QelMathPoint2D center, QelMathVector2D half) {
    Line(std::array{center - half, center + half});
  }
  void Polygon(std::span<const QelMathPoint2D> points, Interior interior) {
    // The fill goes first, so that the outline lies over its edge.
    if (interior != Interior::Clear) render_.DrawPolygon(points, QelFillMode::Solid, Ink(interior));
    render_.DrawPolygon(points, QelFillMode::Outline, attributes_);
  }
  void Disc(const QelArc& circle, Interior interior) {
    if (interior != Interior::Clear) render_.DrawArc(circle, QelFillMode::Solid, Ink(interior));
    Arc(circle);
  }

 private:
  // A blank is white paint and no mask, so that it covers the symbol's own line.
  QelGraphicAttributeSet Ink(Interior interior) const {
    QelGraphicAttributeSet ink = attributes_;
    if (interior == Interior::Blank) ink.SetColorRGBA(kQelWhite);
    return ink;
  }

  QelRender& render_;
  QelGraphicAttributeSet attributes_;
};

// Finds the box of a symbol by drawing it into a render that just gathers extents, so the box
// follows the shape without a second set of formulas. Attributes are ignored, so line thickness
// adds nothing. The `Draw` of a symbol must not ask for its own box, which would recurse without
// end.
class BoxFinder : public QelRender {
 public:
  static Qel2DBoundingBox BoxOf(const Qel2DGraphicPrimitive& primitive) {
    BoxFinder finder;
    primitive.Draw(finder, {});
    return finder.box_;
  }

 private:
  void PaintPolyline(std::span<const QelMathPoint2D> points, QelGraphicAttributeSet) override {
    box_.Add(Qel2DBoundingBox::Around(points));
  }
  void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode,
                    QelGraphicAttributeSet attributes) override {
    PaintPolyline(points, attributes);
  }
  void PaintArc(const QelArc& arc, QelFillMode, QelGraphicAttributeSet) override {
    box_.Add(arc.GetBox());
  }

  Qel2DBoundingBox box_;
};

// `SymetricArrow`, `Square` and `SymetricCircle` fall to the default: their contours are closed
// but stay bare outlines.
Interior InteriorOf(QelSymbolType type) {
  switch (type) {
    case ClosedArrow:
    case Circle:
    case WhiteFilledSquare:
    case Triangle:
      return Interior::Blank;
    case FilledArrow:
    case DoubleFilledArrow:
    case FilledCircle:
    case BlackFilledSquare:
    case FilledTriangle:
      return Interior::Filled;
    default:
      return Interior::Clear;
  }
}

/// An S across the line, `length` wide and twice as high, which says that the line breaks off.
void DrawWave(Pen& pen, QelMathPoint2D center, QelMathVector2D length) {
  const QelMathVector2D half = length / 2;
  const QelMathVector2D across = half.Perpendicular();
  // Both half circles start in the center; one bulges towards `half`, the other away from it,
  // which makes the S. With a length of 4 the radius is 2, and the ends lie 4 to either side.
  pen.Arc({center + across, -across, half, 0, QelPI});
  pen.Arc({center - across, across, -half, 0, QelPI});
}

/// Answers false for a type that is no arrow.
bool DrawArrow(Pen& pen, QelSymbolType type, QelMathPoint2D tip, QelMathVector2D length,
               double halfAngle) {
  // Half the width of the head's base: a length of 10 and a half angle of 45 degrees put the base
  // corners 10 to either side of the axis. `halfAngle` must stay below π/2, where the tangent has
  // no bound.
  const QelMathVector2D wing = length.Perpendicular() * std::tan(halfAngle);
  const auto headAt = [&](QelMathPoint2D apex) {
    return std::array{apex - length + wing, apex, apex - length - wing};
  };
  switch (type) {
    case DoubleArrow:
      // The rear head has its apex on the middle of the front head's base, so the pair is twice
      // `length` long. Falling through adds the front head.
      pen.Line(headAt(tip - length));
      [[fallthrough]];
    case SimpleArrow:
      pen.Line(headAt(tip));
      return true;
    case DoubleFilledArrow:
      pen.Polygon(headAt(tip - length), InteriorOf(type));
      [[fallthrough]];
    case SymetricArrow:
    case ClosedArrow:
    case FilledArrow:
      pen.Polygon(headAt(tip), InteriorOf(type));
      return true;
    case WaveArrow:
      DrawWave(pen, tip, length);
      return true;
    default:
      return false;
  }
}

void DrawPointSymbol(Pen& pen, QelSymbolType type, QelMathPoint2D center, double size) {
  const double half = size / 2;
  const QelMathVector2D right{half, 0};
  const QelMathVector2D up{0, half};
  // Dividing by √2 gives the diagonal the length `half`, so that the strokes of `CrossCircle` end
  // on its circle: for a size of 10, (3.54, 3.54) and not (5, 5).
  const QelMathVector2D diagonal = (right + up) / std::numbers::sqrt2;
  switch (type) {
    case CrossCircle:
      // Each case adds its part to the next: the circle, then the second stroke, then the one that
      // `Slash` has alone.
      pen.Arc(QelArc::Circle(center, half));
      [[fallthrough]];
    case Cross:
      pen.Bar(center, diagonal.Perpendicular());
      [[fallthrough]];
    case Slash:
      return pen.Bar(center, diagonal);
    case Plus:
      pen.Bar(center, right);
      return pen.Bar(center, up);
    case SymetricCircle:
    case Circle:
    case FilledCircle:
      return pen.Disc(QelArc::Circle(center, half), InteriorOf(type));
    case WhiteFilledSquare:
    case BlackFilledSquare:
    case Square:
      return pen.Polygon(Qel2DBoundingBox(center, center).Grown(half).Corners(), InteriorOf(type));
    case Triangle:
    case FilledTriangle:
      // As wide as it is high: a size of 10 gives (-5, -5), (5, -5) and (0, 5) about the center.
      return pen.Polygon(std::array{center - right - up, center + right - up, center + up},
                         InteriorOf(type));
    default:
      return;
  }
}

}  // namespace

Qel2DBoundingBox Qel2DArrowSymbolGP::GetBox() const { return BoxFinder::BoxOf(*this); }

void Qel2DArrowSymbolGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  Pen pen(render, attributes);
  if (!DrawArrow(pen, type_, tip_, direction_ * length_, halfAngle_)) {
    DrawPointSymbol(pen, type_, tip_, length_);
  }
}

Qel2DBoundingBox Qel2DSymbolGP::GetBox() const { return BoxFinder::BoxOf(*this); }

void Qel2DSymbolGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  constexpr double kHalfAngle = 15 * QelDegreeToRadian;
  // The center serves as the tip, so a simple arrow reaches from there to the right by `size_`.
  // Point symbols use neither the direction nor the angle.
  Qel2DArrowSymbolGP(center_, {-1, 0}, size_, kHalfAngle, type_).Draw(render, attributes);
}
