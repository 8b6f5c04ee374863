/*
 * Carries shapes from reps to an output device. The Draw… operations drop what Accepts refuses,
 * bring the rest to sheet coordinates and call the matching Paint… operation. By default, arcs,
 * text and images are reduced there to polylines and polygons, so a device has to implement only
 * those two.
 */
#include "platform/visu/QelRender.h"

#include "platform/fonts/QelFont.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/QelPixelImage.h"

namespace {

using Polyline = std::vector<QelMathPoint2D>;

constexpr int kChordsPerTurn = 72;
constexpr int kChordsPerCurve = 6;

// Evaluates a cubic Bézier curve by repeated interpolation; t = 0 gives `start` and t = 1 gives
// `curve.end`.
QelMathPoint2D PointOnCurve(QelMathPoint2D start, const QelPenStep& curve, double t) {
  const QelMathPoint2D middle = curve.firstControl.Towards(curve.secondControl, t);
  const QelMathPoint2D first = start.Towards(curve.firstControl, t).Towards(middle, t);
  return first.Towards(middle.Towards(curve.secondControl.Towards(curve.end, t), t), t);
}

// The first step must be a Move, since any other extends the last stroke. A curve becomes six
// chords: five points between, then its exact end.
std::vector<Polyline> Flatten(std::span<const QelPenStep> steps) {
  std::vector<Polyline> strokes;
  for (const QelPenStep& step : steps) {
    if (step.kind == QelPenStep::Kind::Move) strokes.emplace_back();
    Polyline& stroke = strokes.back();
    if (step.kind == QelPenStep::Kind::Curve) {
      const QelMathPoint2D start = stroke.back();
      for (int chord = 1; chord < kChordsPerCurve; ++chord) {
        stroke.push_back(PointOnCurve(start, step, static_cast<double>(chord) / kChordsPerCurve));
      }
    }
    stroke.push_back(step.end);
  }
  return strokes;
}

bool AreRowsEqual(const QelPixelImage& image, int first, int second) {
  for (int x = 0; x < image.GetWidth(); ++x) {
    if (image.GetPixel(x, first) != image.GetPixel(x, second)) return false;
  }
  return true;
}

}  // namespace

// An arc reaches furthest at its ends or where x or y turns back, which is at the two atan2 angles
// and half a turn on from each. For a circle with start 0 and sweep π/2, the extremes at 0 and π/2
// count, and those at π and 3π/2 do not.
Qel2DBoundingBox QelArc::GetBox() const {
  Qel2DBoundingBox box(At(start), At(start + sweep));
  const double rightmost = std::atan2(v.x, u.x);
  const double topmost = std::atan2(v.y, u.y);
  for (const double extreme : {rightmost, rightmost + QelPI, topmost, topmost + QelPI}) {
    const double turn = extreme - start;
    // Brings the angle to within one turn after `start`, so that an arc running past 2π keeps its
    // extremes.
    if (turn - std::floor(turn / Qel2PI) * Qel2PI <= sweep) box.Add(At(extreme));
  }
  return box;
}

std::vector<QelMathPoint2D> QelArc::Flatten() const {
  const double turns = sweep > 0 ? std::min(sweep / Qel2PI, 1.0) : 0;
  // At most five degrees a chord: a quarter turn gives 18 chords and 19 points, a zero sweep one
  // chord.
  const int chords = std::max(1, static_cast<int>(std::ceil(turns * kChordsPerTurn)));
  Polyline points;
  for (int i = 0; i <= chords; ++i) points.push_back(At(start + sweep * i / chords));
  return points;
}

void QelRender::DrawPolyline(std::span<const QelMathPoint2D> points,
                             QelGraphicAttributeSet attributes) {
  if (points.size() < 2 || !Accepts(attributes)) return;
  PaintPolyline(ToSheet(points), Recolored(attributes));
}

void QelRender::DrawPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                            QelGraphicAttributeSet attributes) {
  if (points.size() < 2 || fill == QelFillMode::PickOnly || !Accepts(attributes)) return;
  PaintPolygon(ToSheet(points), fill, Recolored(attributes));
}

void QelRender::DrawArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes) {
  if (fill == QelFillMode::PickOnly || !Accepts(attributes)) return;
  PaintArc(arc.Transformed(toSheet_), fill, Recolored(attributes));
}

void QelRender::DrawText(const Qel2DGeometricTextGP& text, QelGraphicAttributeSet attributes) {
  if (Accepts(attributes)) PaintText(text, toSheet_, Recolored(attributes));
}

void QelRender::DrawImage(const QelPixelImage& image, const QelMathTransformation2D& map,
                          QelGraphicAttributeSet attributes) {
  // `map` applies first, then toSheet_. The attributes skip Recolored, so a ColorOverride does not
  // reach them.
  if (Accepts(attributes)) PaintImage(image, map * toSheet_, attributes);
}

void QelRender::PaintArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes) {
  if (fill == QelFillMode::Outline) {
    // An open arc stays open this way; an outlined polygon would add the chord between its ends.
    PaintPolyline(arc.Flatten(), attributes);
  } else {
    PaintPolygon(arc.Flatten(), fill, attributes);
  }
}

void QelRender::PaintText(const Qel2DGeometricTextGP& text, const QelMathTransformation2D& toSheet,
                          QelGraphicAttributeSet attributes) {
  const QelMathTransformation2D map = text.GetBaselinePlacement() * toSheet;
  const QelTextOutline outline = text.GetFont().Trace(text.GetText().View(), text.GetLettering());
  for (Polyline& stroke : Flatten(outline.strokes)) {
    for (QelMathPoint2D& point : stroke) point = map.Apply(point);
    PaintPolyline(stroke, attributes);
  }
}

// Grows a block of equal rows, then splits it into runs of one colour. Four equal rows of 3 red
// and 2 clear pixels give one polygon, 3 wide and 4 high. A row equals itself, so `top` advances
// in every round.
void QelRender::PaintImage(const QelPixelImage& image, const QelMathTransformation2D& toSheet,
                           QelGraphicAttributeSet attributes) {
  // Equal rows are painted as one, so that no seam shows between them.
  for (int y = 0, top = 0; y < image.GetHeight(); y = top) {
    while (top < image.GetHeight() && AreRowsEqual(image, y, top)) ++top;
    for (int left = 0, right = 0; left < image.GetWidth(); left = right) {
      const QelColor color = image.GetPixel(left, y);
      while (right < image.GetWidth() && image.GetPixel(right, y) == color) ++right;
      if (color.alpha == 0) continue;
      auto corners = Qel2DBoundingBox(left, right, y, top).Corners();
      for (QelMathPoint2D& corner : corners) corner = toSheet.Apply(corner);
      attributes.SetColorRGBA(color);
      PaintPolygon(corners, QelFillMode::Solid, attributes);
    }
  }
}

// The span points into mapped_ and holds only until the next call, so a Paint… operation must
// finish with its points before it draws others through this render.
std::span<const QelMathPoint2D> QelRender::ToSheet(std::span<const QelMathPoint2D> points) {
  mapped_.clear();
  for (const QelMathPoint2D point : points) mapped_.push_back(toSheet_.Apply(point));
  return mapped_;
}

// Replaces the colour and its index only; the priority stays the shape's own.
QelGraphicAttributeSet QelRender::Recolored(QelGraphicAttributeSet attributes) const {
  if (colorSource_) {
    attributes.SetColorRGBA(colorSource_->GetColorRGBA());
    attributes.SetColorIndex(colorSource_->GetColorIndex());
  }
  return attributes;
}
