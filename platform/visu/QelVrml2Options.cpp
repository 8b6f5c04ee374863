/*
 * Builds a VRML scene by appending nodes to one text. Between opening and closing a group, the
 * colour is set and primitives are written; each primitive draws itself into a `ShapeWriter`,
 * which turns the paint calls into shapes. Groups nest by their brackets alone, so each one opened
 * must also be closed.
 */
#include "platform/visu/QelVrml2Options.h"

#include <locale>
#include <sstream>

#include "platform/visu/QelRep.h"

namespace {

template <class... Parts>
std::string Join(const Parts&... parts) {
  std::ostringstream out;
  // Keeps the decimal sign a point and the digits ungrouped, whatever the global locale says.
  out.imbue(std::locale::classic());
  (out << ... << parts);
  return out.str();
}

/// VRML has no matrices: a map of the plane is given as a scaling, a turn and a translation.
std::string TransformFields(const Qel4x4Matrix& matrix) {
  const QelMathVector2D first{matrix.first.x, matrix.first.y};
  // The cross product keeps its sign, so a mirrored map gets a negative scale: axes (2, 0) and (0,
  // -3) give the turn 0 and the scale 2 -3 1.
  const double secondScale = first.Normalized().Cross({matrix.second.x, matrix.second.y});
  return Join("translation ", matrix.origin.x, ' ', matrix.origin.y, ' ', matrix.origin.z,
              " rotation 0 0 1 ", first.Angle(), " scale ", first.Norm(), ' ', secondScale, " 1");
}

/// Writes each line and each face as a shape.
class ShapeWriter : public QelRender {
 public:
  explicit ShapeWriter(std::string& text) : text_(text) {}

 private:
  void PaintPolyline(std::span<const QelMathPoint2D> points,
                     QelGraphicAttributeSet attributes) override {
    WriteShape("IndexedLineSet", points, points.size(), attributes.GetColorRGBA());
  }

  void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                    QelGraphicAttributeSet attributes) override {
    if (fill == QelFillMode::Outline) {
      // The one index too many wraps round to 0 in `WriteShape` and closes the outline: three
      // points give 0 1 2 0.
      WriteShape("IndexedLineSet", points, points.size() + 1, attributes.GetColorRGBA());
    } else {
      WriteShape("IndexedFaceSet", points, points.size(), attributes.GetColorRGBA());
    }
  }

  void WriteShape(std::string_view node, std::span<const QelMathPoint2D> points,
                  std::size_t indexCount, const QelColor& color) {
    constexpr double kFull = QelColor::kMaxComponent;
    // An emissive colour shows the same whatever lights the scene has.
    text_ += Join("Shape { appearance Appearance { material Material { emissiveColor ",
                  color.red / kFull, ' ', color.green / kFull, ' ', color.blue / kFull,
                  " } } geometry ", node, " { coord Coordinate { point [");
    for (const QelMathPoint2D point : points) text_ += Join(' ', point.x, ' ', point.y, " 0,");
    text_ += " ] } coordIndex [";
    for (std::size_t i = 0; i < indexCount; ++i) text_ += ' ' + std::to_string(i % points.size());
    text_ += " ] } }\n";
  }

  std::string& text_;
};

}  // namespace

bool QelVrml2Options::OpenGroupNode(const Qel4x4Matrix* matrix, const QelRep* rep) {
  if (rep) text_ += Join("DEF ", rep->IsA(), ' ');
  text_ += matrix ? Join("Transform { ", TransformFields(*matrix)) : "Group {";
  text_ += " children [\n";
  return true;
}

void QelVrml2Options::CloseGroupNode() { text_ += "] }\n"; }

void QelVrml2Options::SetColor(QelGraphicAttributeSet attributes) {
  if (!inheritsColor_) color_ = attributes.GetColorRGBA();
}

bool QelVrml2Options::HasMaker(const Qel2DGraphicPrimitive& primitive) {
  const QelFillMode fill = primitive.GetFillMode();
  return fill == QelFillMode::Outline || fill == QelFillMode::Solid;
}

void QelVrml2Options::Write(const Qel2DGraphicPrimitive& primitive) {
  if (!HasMaker(primitive)) return;
  QelGraphicAttributeSet attributes;
  // Only the colour is carried over, since the writer reads no other attribute.
  attributes.SetColorRGBA(color_);
  ShapeWriter writer(text_);
  primitive.Draw(writer, attributes);
}
