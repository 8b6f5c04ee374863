/*
 * Turns drawing calls into lists of shapes that a test can question afterwards. The constructor
 * finds or builds a rep and lets it draw into the recorder, which leads to the Paint overrides;
 * these append to the list for the kind of shape. The queries read those lists alone, so they can
 * be asked in any order and repeated. Queries about strokes share one walk over contour edges, and
 * points are compared with one common tolerance.
 */
#include "tests/support/Recorder.h"

#include <sstream>

#include "platform/visu/QelPixelImage.h"
#include "platform/visu/QelVisManager.h"

namespace {

constexpr double kTolerance = 1e-3;

bool Coincide(QelMathPoint2D a, QelMathPoint2D b) { return a.DistanceTo(b) < kTolerance; }

// Tries `matches` on each pair of neighbouring points, and for a closed contour also on the edge
// from the last point back to the first. A triangle stores three points, which make two
// neighbouring pairs; its third edge comes from that extra test. A closed contour must have at
// least one point, as back() and front() need one.
template <class Predicate>
bool HasEdge(const std::vector<Recorder::Contour>& contours, Predicate matches) {
  return std::ranges::any_of(contours, [&](const Recorder::Contour& contour) {
    const auto& points = contour.points;
    return std::ranges::adjacent_find(points, matches) != points.end() ||
           (contour.closed && matches(points.back(), points.front()));
  });
}

bool PassesThrough(const QelArc& arc, QelMathPoint2D point) {
  // Maps the arc onto the unit circle, where the position along it is a plain angle. Axes that
  // span no area have no inverse, and such an arc passes through nothing.
  const auto toUnitCircle = QelMathTransformation2D(arc.u, arc.v, arc.center.AsVector()).Inverse();
  if (!toUnitCircle) return false;
  const double turn = toUnitCircle->Apply(point).AsVector().Rotated(-arc.start).Angle();
  // A negative turn is moved up by a full one, then cut to the sweep, so a point beyond the arc is
  // compared with its end. A point a hair before the start turns by nearly 2 pi and would be
  // compared with the far end too, which is why the start is tested separately.
  const double along = std::min(turn < 0 ? turn + Qel2PI : turn, arc.sweep);
  return Coincide(point, arc.At(arc.start)) || Coincide(point, arc.At(arc.start + along));
}

}  // namespace

bool Recorder::Contour::Encloses(QelMathPoint2D point) const {
  // Adds up the signed angles under which the edges are seen from the point. From the centre of a
  // square they are four quarter turns, 2 pi in all; from outside they cancel to 0. Pi lies
  // midway, and the absolute value makes the direction of the contour irrelevant.
  double winding = 0;
  // Starting from the last point brings in the closing edge; the contour must not be empty.
  QelMathPoint2D from = points.back();
  for (const QelMathPoint2D to : points)
    winding += (std::exchange(from, to) - point).AngleTo(to - point);
  return std::abs(winding) > QelPI;
}

Recorder::Recorder(QelBaseUnknown* drawable) {
  QelRef<Qel2DRep> rep = QelCast<Qel2DRep>(drawable);
  if (!rep) rep = QelVisManager::GetVisManager().BuildRep(drawable);
  // The lists are already constructed here, and the virtual calls reach the overrides of this
  // class, but not those of a class derived from it.
  if (rep) rep->Draw(*this);
}

// As masks are left out, a drawing that consists of masks alone counts as empty in IsEmpty().
Qel2DBoundingBox Recorder::Box() const {
  Qel2DBoundingBox box;
  for (const Contour& stroke : strokes) box.Add(stroke.Box());
  for (const Contour& fill : fills) box.Add(fill.Box());
  for (const Arc& arc : arcs) box.Add(arc.GetBox());
  for (const Text& text : texts) box.Add(text.box);
  for (const Qel2DBoundingBox& image : images) box.Add(image);
  return box;
}

std::vector<QelUnicodeString> Recorder::Strings() const {
  std::vector<QelUnicodeString> strings;
  for (const Text& text : texts) strings.push_back(text.string);
  return strings;
}

Recorder::Text Recorder::FindText(const QelUnicodeString& string) const {
  const auto found = std::ranges::find(texts, string, &Text::string);
  if (found != texts.end()) return *found;
  ADD_FAILURE() << "No text \"" << string.ToUtf8() << "\" in:\n" << Describe();
  return {};
}

bool Recorder::HasSegment(QelMathPoint2D a, QelMathPoint2D b) const {
  // Both ends must be those of one edge. For a line through (0, 0), (10, 0) and (20, 0), the
  // segment from (0, 0) to (20, 0) is not found, though IsInked() holds at (15, 0).
  return HasEdge(strokes, [&](QelMathPoint2D from, QelMathPoint2D to) {
    return (Coincide(from, a) && Coincide(to, b)) || (Coincide(from, b) && Coincide(to, a));
  });
}

bool Recorder::IsInked(QelMathPoint2D point) const {
  const auto onEdge = [point](QelMathPoint2D from, QelMathPoint2D to) {
    const QelMathLine2D edge(from, to);
    // The clamp keeps the nearest point within the edge. For an edge from (0, 0) to (10, 0), the
    // point (12, 0) has parameter 1.2, is compared with (10, 0) and is not on it.
    return Coincide(point, edge.EvalPoint(std::clamp(edge.GetParameter(point), 0.0, 1.0)));
  };
  return HasEdge(strokes, onEdge) ||
         std::ranges::any_of(arcs, [point](const Arc& arc) { return PassesThrough(arc, point); });
}

bool Recorder::IsMasked(QelMathPoint2D point, int priority) const {
  return std::ranges::any_of(masks, [&](const Contour& mask) {
    // A mask of equal priority hides nothing: with the default 0, it takes a mask of priority 1 or
    // more.
    return mask.attributes.GetPriority() > priority && mask.Encloses(point);
  });
}

std::string Recorder::Describe() const {
  std::ostringstream out;
  // Shapes are listed by kind, so the order between a stroke and a fill is not told, only that
  // within a kind. As for rounding, 0.125 and 0.12499999 both give 0.13: 12.5 and 12.499999 plus
  // 0.5137 have the same floor, 13.
  const auto describe = [&out](std::string_view kind, QelGraphicAttributeSet attributes,
                               const std::vector<QelMathPoint2D>& points) {
    // The offset keeps round values, which differ in their last bits, off the edge between two
    // results, and turns -0 into 0.
    const auto rounded = [](double value) { return std::floor(value * 100 + 0.5137) / 100; };
    // std::hex stays set on the stream but changes only integers, so the coordinates still print
    // as decimals.
    out << kind << std::hex << ' ' << attributes.GetStyleWord() << ' ' << attributes.GetColorWord();
    for (const QelMathPoint2D point : points)
      out << ' ' << rounded(point.x) << ',' << rounded(point.y);
    out << '\n';
  };
  for (const Contour& it : strokes)
    describe(it.closed ? "outline" : "line", it.attributes, it.points);
  for (const Contour& it : fills) describe("fill", it.attributes, it.points);
  for (const Contour& it : masks) describe("mask", it.attributes, it.points);
  for (const Arc& it : arcs) {
    // A quarter of the sweep tells its size and direction even for a full circle, whose end would
    // coincide with its start.
    describe("arc", it.attributes, {it.center, it.At(it.start), it.At(it.start + it.sweep / 4)});
  }
  for (const Text& it : texts) {
    describe('"' + it.string.ToUtf8() + '"', it.attributes, {it.start, it.end, it.start + it.up});
  }
  for (const Qel2DBoundingBox& it : images)
    describe("image", {}, {it.Corners()[0], it.Corners()[2]});
  return out.str();
}

void Recorder::PaintPolyline(std::span<const QelMathPoint2D> points,
                             QelGraphicAttributeSet attributes) {
  strokes.push_back({{points.begin(), points.end()}, false, attributes});
}

void Recorder::PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                            QelGraphicAttributeSet attributes) {
  // Outlined polygons join the polylines as closed strokes, and a mode other than Outline or Mask
  // counts as a fill.
  auto& list = fill == QelFillMode::Outline ? strokes : fill == QelFillMode::Mask ? masks : fills;
  list.push_back({{points.begin(), points.end()}, true, attributes});
}

void Recorder::PaintArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes) {
  // Only outlines are kept as arcs; other modes go to the base class.
  if (fill != QelFillMode::Outline) return QelRender::PaintArc(arc, fill, attributes);
  arcs.push_back({arc, attributes});
}

void Recorder::PaintText(const Qel2DGeometricTextGP& text, const QelMathTransformation2D& toSheet,
                         QelGraphicAttributeSet attributes) {
  const QelMathTransformation2D map = text.GetBaselinePlacement() * toSheet;
  auto corners = text.GetCorners();
  // The corners need only the sheet matrix, while the baseline ends below start from the text's
  // own origin and need its placement as well.
  for (QelMathPoint2D& corner : corners) corner = toSheet.Apply(corner);
  texts.push_back({.string = text.GetText(),
                   .start = map.Apply(QelMathPoint2D{}),
                   .end = map.Apply(QelMathPoint2D{text.GetWidth(), 0}),
                   .up = map.Apply(QelMathVector2D{0, text.GetStyle().height}),
                   .box = Qel2DBoundingBox::Around(corners),
                   .style = text.GetStyle(),
                   .attributes = attributes});
}

void Recorder::PaintImage(const QelPixelImage& image, const QelMathTransformation2D& toSheet,
                          QelGraphicAttributeSet) {
  // The rectangle is in pixels, so `toSheet` must also carry the size of a pixel on the sheet.
  images.push_back(
      Qel2DBoundingBox(0, image.GetWidth(), 0, image.GetHeight()).Transformed(toSheet));
}

void PrintTo(const Qel2DBoundingBox& box, std::ostream* out) {
  if (box.IsEmpty()) *out << "empty ";
  *out << "x " << box.XMin() << " to " << box.XMax() << ", y " << box.YMin() << " to "
       << box.YMax();
}

void PrintTo(const QelColor& color, std::ostream* out) {
  *out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha
       << ')';
}
