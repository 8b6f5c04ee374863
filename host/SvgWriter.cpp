/*
 * Draws the rep several times into one render object to turn it into SVG text. The first drawing
 * writes no element: it only gathers the glyph definitions and notes which layers occur, because
 * the definitions must stand in the head. Each later drawing lets through the elements of a single
 * layer, from the lowest priority up and masks before ink, so that later elements cover earlier
 * ones. The paint methods therefore ask first whether their layer is due, and the rep has to draw
 * the same content every time. Glyph tables filled in the first pass serve the others.
 */
#include "host/SvgWriter.h"

#include <array>
#include <bit>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "host/SvgSyntax.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/Qel2DGeometricTextGP.h"

namespace {

// Replaces the element's own colour and alpha when its colour index says it is highlighted.
constexpr QelColor kHighlightColor{255, 128, 0};
/// Glyphs are defined once, at this height, and scaled where they are used.
constexpr double kGlyphHeight = 14;
/// The font size at which a viewer's capitals are about as high as ours.
constexpr double kForeignFontSize = 1.35 * kGlyphHeight;

/// In millimetres, after ISO 128.
double PenWidth(int thickness) {
  // The index counts from the thin line, so a thickness two steps above it gives 0.5. Values off
  // either end take the nearest width instead of reading outside the array.
  constexpr std::array kWidths{0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
  const int index = std::clamp(thickness - kQelThinLine, 0, static_cast<int>(kWidths.size()) - 1);
  return kWidths[static_cast<std::size_t>(index)];
}

/// Empty for a solid line.
std::string_view DashPattern(int lineType) {
  // One unit is a millimetre on the sheet. The round caps set in WriteHead lengthen each dash by
  // the pen width and shorten the gaps by as much: with the 0.25 pen, "3 1.25" looks like 3.25
  // drawn and 1 free.
  switch (lineType) {
    case kQelDashedLine:
      return "3 1.25";
    case kQelDottedLine:
      return "0.4 1";
    case kQelChainLine:
      return "7 1.25 0.5 1.25";
    default:
      return {};
  }
}

QelColor ColorOf(QelGraphicAttributeSet attributes) {
  const bool highlighted = attributes.GetColorIndex() == QelColorIndex::Highlight;
  return highlighted ? kHighlightColor : attributes.GetColorRGBA();
}

// Two digits for each component, which must lie in 0 to 255: 255, 128, 0 gives "#ff8000". Alpha
// has no place in the code, so FillStyle writes it separately.
std::string HexCode(const QelColor& color) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string code = "#";
  for (const int component : {color.red, color.green, color.blue}) {
    code += kDigits[static_cast<std::size_t>(component / 16)];
    code += kDigits[static_cast<std::size_t>(component % 16)];
  }
  return code;
}

/// What differs from the thin black line that the sheet's group sets. `scale` is that of the
/// element's own transformation, which must not change the pen.
std::string StrokeStyle(QelGraphicAttributeSet attributes, double scale = 1) {
  std::string style;
  if (const QelColor color = ColorOf(attributes); color.Opaque() != kQelBlack) {
    style += XmlAttribute("stroke", HexCode(color));
  }
  // The viewer scales the pen along with the element, so the width is divided beforehand: at scale
  // 0.25 the thin line is written as 1 and shows as 0.25 again. At scale 1 the division is exact,
  // and the thin line needs no attribute.
  if (const double width = PenWidth(attributes.GetThickness()) / scale;
      width != PenWidth(kQelThinLine)) {
    style += XmlAttribute("stroke-width", SvgNumber(width));
  }
  if (const std::string_view dashes = DashPattern(attributes.GetLineType()); !dashes.empty()) {
    style += XmlAttribute("stroke-dasharray", dashes);
  }
  return style;
}

std::string FillStyle(const QelColor& color) {
  // Without stroke="none" the shape would inherit the black pen of the sheet's group and grow by
  // half its width.
  std::string style = XmlAttribute("fill", HexCode(color)) + XmlAttribute("stroke", "none");
  // The factor 1.0 forces a floating-point division; between integers every partial alpha would
  // become 0.
  if (color != color.Opaque()) {
    style += XmlAttribute("fill-opacity", SvgNumber(1.0 * color.alpha / QelColor::kMaxComponent));
  }
  return style;
}

std::string StyleOf(QelFillMode fill, QelGraphicAttributeSet attributes) {
  if (fill == QelFillMode::Outline) return StrokeStyle(attributes);
  // A mask takes the colour of the paper, whatever its attributes say, to blot out what was
  // written before it.
  return FillStyle(fill == QelFillMode::Mask ? kQelWhite : ColorOf(attributes));
}

bool IsAdmissible(QelMathVector2D v) { return QelIsAdmissible(v.x) && QelIsAdmissible(v.y); }

std::string MatrixOf(const QelMathTransformation2D& map) {
  // The axes get multiplied by coordinates, so they need more decimals than the translation, which
  // is already a length on the sheet. The flip for a sheet 210 high comes out as "matrix(1 0 0 -1
  // 0 210)".
  constexpr int kAxisDecimals = 5;
  std::string text = "matrix(";
  for (const QelMathVector2D axis : {map.GetFirstAxis(), map.GetSecondAxis()}) {
    text += SvgNumber(axis.x, kAxisDecimals) + ' ' + SvgNumber(axis.y, kAxisDecimals) + ' ';
  }
  return text + SvgNumber(map.GetTranslation().x) + ' ' + SvgNumber(map.GetTranslation().y) + ')';
}

SvgPath PathThrough(std::span<const QelMathPoint2D> points) {
  SvgPath path;
  // There must be at least one point, since front() of an empty span is undefined.
  path.MoveTo(points.front());
  for (const QelMathPoint2D point : points.subspan(1)) path.LineTo(point);
  return path;
}

/// In Bézier curves of about a quarter turn at most.
SvgPath PathAlong(const QelArc& arc) {
  constexpr double kLongestCurve = 1.6;
  SvgPath path;
  path.MoveTo(arc.At(arc.start));
  // Written as a negation so that a sweep that is not a number is caught too. The path then holds
  // a lone move, which shows nothing.
  if (!(arc.sweep > 0 && arc.sweep <= Qel2PI)) return path;

  // A full turn gives 6.28 / 1.6 = 3.9, hence four curves. The limit lies slightly above a quarter
  // turn, 1.571, so that rounding cannot split a quarter in two.
  const int curves = static_cast<int>(std::ceil(arc.sweep / kLongestCurve));
  const double step = arc.sweep / curves;
  // The usual handle length for a circular arc, as a share of the radius: about 0.552 for a
  // quarter turn.
  const double reach = std::tan(step / 4) * 4 / 3;
  // The vector from the centre to the point a quarter turn further on has the direction and size
  // of the tangent at `t`, which holds for ellipses too.
  const auto handle = [&](double t) { return (arc.At(t + QelPIBY2) - arc.center) * reach; };
  for (int i = 0; i < curves; ++i) {
    // Computed from the index and not by adding up, so that rounding errors do not grow along the
    // arc.
    const double from = arc.start + i * step;
    const double to = from + step;
    path.CurveTo(arc.At(from) + handle(from), arc.At(to) - handle(to), arc.At(to));
  }
  return path;
}

SvgPath PathOf(std::span<const QelPenStep> steps) {
  SvgPath path;
  for (const QelPenStep& step : steps) {
    switch (step.kind) {
      case QelPenStep::Kind::Move:
        path.MoveTo(step.end);
        break;
      case QelPenStep::Kind::Line:
        path.LineTo(step.end);
        break;
      case QelPenStep::Kind::Curve:
        path.CurveTo(step.firstControl, step.secondControl, step.end);
    }
  }
  return path;
}

bool IsCircle(const QelArc& arc) {
  // Turns `v` to the counterclockwise side of `u`, so that arcs of either direction qualify. It
  // must then match `u` turned by a quarter: (5, 0) with (0, -5) is a circle, while (5, 0) with
  // (0, 3) is an ellipse and goes out as a path.
  const QelMathVector2D counterClockwise = arc.u.Cross(arc.v) > 0 ? arc.v : -arc.v;
  return arc.IsFull() && (counterClockwise - arc.u.Perpendicular()).Norm() <
                             GetDrwTolerance(QelDrwTolerance::Length);
}

/// One character, or a surrogate pair, at the start of `text`.
std::u16string_view FirstCharacter(std::u16string_view text) {
  // Dropping the low ten bits leaves what the units of one surrogate range share. A half without
  // its partner counts as a character of its own, so loops over a text move on in any case.
  const auto isHalf = [](QelUnicodeChar unit, int first) { return unit >> 10 == first >> 10; };
  const bool isPair = text.size() > 1 && isHalf(text[0], 0xD800) && isHalf(text[1], 0xDC00);
  return text.substr(0, isPair ? 2 : 1);
}

/// One character of one lettering, as the sheet's glyph definitions have it.
struct GlyphKey {
  const QelFont* font;
  QelLettering lettering;
  std::u16string character;

  bool operator==(const GlyphKey& other) const {
    // Comparing bits makes a value that is not a number equal to itself, so its glyph is found
    // again. The height is left out because LetteringOf gives every lettering the same one.
    const auto bits = [](const GlyphKey& key) {
      const QelLettering& l = key.lettering;
      return std::tuple(
          key.font, std::bit_cast<std::uint64_t>(l.spacing), std::bit_cast<std::uint64_t>(l.scale),
          std::bit_cast<std::uint64_t>(l.slant), l.fixedPitch, std::u16string_view(key.character));
    };
    return bits(*this) == bits(other);
  }
};

struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& key) const {
    // Covers the same fields as the comparison. Font addresses may differ from run to run, but
    // that does not reach the document: ids follow the order of first use, not the order in the
    // table.
    const QelLettering& l = key.lettering;
    std::size_t hash = std::hash<std::u16string_view>()(key.character);
    for (const std::size_t part : {std::hash<const QelFont*>()(key.font),
                                   std::hash<double>()(l.spacing), std::hash<double>()(l.scale),
                                   std::hash<double>()(l.slant), std::hash<bool>()(l.fixedPitch)}) {
      hash = hash * 31 + part;
    }
    return hash;
  }
};

/// How a character is drawn: by a glyph definition, by the viewer's fonts, or not at all.
struct Glyph {
  // Zero means that the character is skipped and does not advance the pen.
  double width = 0;
  bool foreign = false;
  /// Empty for a character without strokes.
  std::string id;
};

/// Draws the rep once to learn its glyphs and the layers in use, writes the head with the glyph
/// definitions, and then draws it again for each layer in use, writing as it goes.
class SvgRender : public QelRender {
 public:
  explicit SvgRender(std::ostream& out) : out_(out) {}

  void Write(const Qel2DRep* rep, PaperSize paper) {
    // `writing_` is still empty here, which marks the first pass. Without a rep no layer gets
    // noted, so the calls below are not reached and the document is a blank sheet.
    if (rep) rep->Draw(*this);
    WriteHead(paper);
    for (int priority = 0; priority <= QelGraphicAttributeSet::kMaxPriority; ++priority) {
      // Masks come before the ink of their own priority: a mask of priority 3 covers priorities 0
      // to 2 but not the ink of priority 3.
      for (const bool masks : {true, false}) {
        writing_ = Layer{priority, masks};
        if (used_.contains(*writing_)) rep->Draw(*this);
      }
    }
    out_ << "</g>\n</svg>\n";
  }

 private:
  /// The elements of one priority, masks or ink. A mask hides only what has a lower one.
  struct Layer {
    int priority;
    bool masks;

    auto operator<=>(const Layer&) const = default;
  };

  void WriteHead(PaperSize paper) {
    const std::string width = SvgNumber(paper.width);
    const std::string height = SvgNumber(paper.height);
    // The size in millimetres and the viewBox use the same figures, so that one unit is one
    // millimetre.
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\"" << XmlAttribute("width", width + "mm")
         << XmlAttribute("height", height + "mm")
         << XmlAttribute("viewBox", "0 0 " + width + ' ' + height) << ">\n";
    out_ << "<defs>\n" << glyphDefinitions_ << "</defs>\n";
    out_ << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // SVG counts y downwards, the sheet upwards. On A4, the point (10, 20) lands at (10, 190).
    out_ << "<g" << XmlAttribute("transform", MatrixOf({{1, 0}, {0, -1}, {0, paper.height}}))
         << XmlAttribute("stroke-width", SvgNumber(PenWidth(kQelThinLine)))
         << R"( stroke="#000000" fill="none" stroke-linecap="round" stroke-linejoin="round">)"
            "\n";
  }

  /// Whether this pass writes what goes into that layer. The first pass only notes the layer.
  bool Writes(Layer layer) {
    if (!writing_) used_.insert(layer);
    // An empty optional equals no layer, so the first pass always gets false.
    return writing_ == layer;
  }

  static Layer LayerOf(QelFillMode fill, QelGraphicAttributeSet attributes) {
    return {attributes.GetPriority(), fill == QelFillMode::Mask};
  }

  void PaintPolyline(std::span<const QelMathPoint2D> points,
                     QelGraphicAttributeSet attributes) override {
    if (!Writes(LayerOf(QelFillMode::Outline, attributes))) return;
    WritePath(PathThrough(points), QelFillMode::Outline, attributes);
  }

  void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                    QelGraphicAttributeSet attributes) override {
    if (!Writes(LayerOf(fill, attributes))) return;
    SvgPath path = PathThrough(points);
    path.Close();
    WritePath(path, fill, attributes);
  }

  void PaintArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes) override {
    if (!Writes(LayerOf(fill, attributes))) return;
    if (!IsCircle(arc)) return WritePath(PathAlong(arc), fill, attributes);
    // A path checks its points itself, a circle does not. An inadmissible centre would be written
    // as 0 and move the circle, whereas a radius written as 0 merely shows nothing.
    if (!IsAdmissible(arc.center.AsVector())) return;
    WriteShape("<circle" + XmlAttribute("cx", SvgNumber(arc.center.x)) +
                   XmlAttribute("cy", SvgNumber(arc.center.y)) +
                   XmlAttribute("r", SvgNumber(arc.u.Norm())),
               fill, attributes);
  }

  // The first pass defines the glyphs of every text that is written, in the order they come.
  void PaintText(const Qel2DGeometricTextGP& text, const QelMathTransformation2D& toSheet,
                 QelGraphicAttributeSet attributes) override {
    // Asked before the other tests, because in the first pass this call is what notes the layer.
    const bool writes = Writes(LayerOf(QelFillMode::Outline, attributes));
    if (writing_ && !writes) return;
    // Applied from left to right: glyph units to the text's height, then to its baseline, then to
    // the sheet. A text 3.5 high starts with the factor 3.5 / 14 = 0.25.
    const QelMathTransformation2D map =
        QelMathTransformation2D::Scaling(text.GetStyle().height / kGlyphHeight) *
        text.GetBaselinePlacement() * toSheet;
    // The root of the area factor is the mean length factor; the absolute value admits mirrored
    // texts.
    const double scale = std::sqrt(std::abs(map.Determinant()));
    if (text.GetText().IsEmpty() || !(scale > 0 && QelIsAdmissible(scale))) return;
    if (!IsAdmissible(map.GetTranslation())) return;
    if (!writes) return DefineGlyphs(text);

    // The glyphs are mere shapes, so the label keeps the string readable for screen readers.
    out_ << "<g" << XmlAttribute("aria-label", XmlEscaped(text.GetText()))
         << XmlAttribute("transform", MatrixOf(map)) << StrokeStyle(attributes, scale) << '>';
    WriteCharacters(text, ColorOf(attributes));
    out_ << "</g>\n";
  }

  void DefineGlyphs(const Qel2DGeometricTextGP& text) {
    const QelLettering lettering = LetteringOf(text);
    for (std::u16string_view rest = text.GetText().View(); !rest.empty();) {
      const std::u16string_view character = FirstCharacter(rest);
      rest.remove_prefix(character.size());
      GlyphOf(text.GetFont(), lettering, character);
    }
  }

  void WriteCharacters(const Qel2DGeometricTextGP& text, const QelColor& color) {
    const QelLettering lettering = LetteringOf(text);
    // Counts in glyph units, which the group's transformation brings to size. The spacing is a
    // share of the height: 0.1 adds 1.4.
    double x = 0;
    for (std::u16string_view rest = text.GetText().View(); !rest.empty();) {
      const std::u16string_view character = FirstCharacter(rest);
      rest.remove_prefix(character.size());
      const Glyph& glyph = GlyphOf(text.GetFont(), lettering, character);
      if (glyph.width == 0) continue;

      if (glyph.foreign) {
        out_ << ForeignCharacter(character, x + glyph.width / 2, color);
      } else if (!glyph.id.empty()) {
        out_ << "<use" << XmlAttribute("href", '#' + glyph.id) << XmlAttribute("x", SvgNumber(x, 1))
             << "/>";
      }
      x += glyph.width + lettering.spacing * kGlyphHeight;
    }
  }

  static QelLettering LetteringOf(const Qel2DGeometricTextGP& text) {
    QelLettering lettering = text.GetLettering();
    lettering.height = kGlyphHeight;
    return lettering;
  }

  /// Traces a character once; a new shape gets the next glyph definition.
  const Glyph& GlyphOf(const QelFont& font, const QelLettering& lettering,
                       std::u16string_view character) {
    // The entry is made before it is filled, so a character of width zero is remembered as well.
    // References into this map survive later insertions.
    const auto [known, isNew] =
        glyphs_.try_emplace(GlyphKey{&font, lettering, std::u16string(character)});
    Glyph& glyph = known->second;
    if (!isNew) return glyph;
    glyph.width = font.Measure(character, lettering);
    if (glyph.width == 0) return glyph;

    const QelTextOutline outline = font.Trace(character, lettering);
    glyph.foreign = !outline.foreign.empty();
    if (!glyph.foreign) glyph.id = GlyphIdOf(PathOf(outline.strokes));
    return glyph;
  }

  std::string GlyphIdOf(const SvgPath& strokes) {
    // No strokes, as for a blank, or an inadmissible point: there is nothing to define, but the
    // width still counts.
    if (strokes.GetData().empty()) return {};
    // Keyed by shape, so characters that look alike in different fonts or letterings share a
    // definition. The size is read before the insertion, which makes the first id "g0".
    const auto [glyph, isNew] = glyphIds_.try_emplace(std::string(strokes.GetData()),
                                                      'g' + std::to_string(glyphIds_.size()));
    if (isNew) {
      glyphDefinitions_ +=
          "<path" + XmlAttribute("id", glyph->second) + XmlAttribute("d", glyph->first) + "/>\n";
    }
    return glyph->second;
  }

  static std::string ForeignCharacter(std::u16string_view character, double middle,
                                      const QelColor& color) {
    // The second flip undoes that of the sheet, or the character would stand on its head; the
    // baseline at y = 0 stays where it is. The fill has to be given because the enclosing group
    // only strokes.
    return "<text" + XmlAttribute("x", SvgNumber(middle, 1)) +
           XmlAttribute("font-size", SvgNumber(kForeignFontSize)) + FillStyle(color) +
           R"svg( transform="scale(1 -1)" font-family="sans-serif" text-anchor="middle">)svg" +
           XmlEscaped(character) + "</text>";
  }

  void WritePath(const SvgPath& path, QelFillMode fill, QelGraphicAttributeSet attributes) {
    // A single inadmissible point empties the data and so drops the whole shape, not just a part
    // of it.
    if (path.GetData().empty()) return;
    WriteShape("<path" + XmlAttribute("d", path.GetData()), fill, attributes);
  }

  void WriteShape(const std::string& openTag, QelFillMode fill, QelGraphicAttributeSet attributes) {
    out_ << openTag << StyleOf(fill, attributes) << "/>\n";
  }

  std::ostream& out_;
  /// Empty in the first pass.
  std::optional<Layer> writing_;
  std::set<Layer> used_;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
  std::unordered_map<std::string, std::string> glyphIds_;  // By path data.
  std::string glyphDefinitions_;
};

}  // namespace

void WriteSvg(const Qel2DRep* rep, PaperSize paper, std::ostream& out) {
  // A new render for each document, so that glyph ids start afresh and do not depend on earlier
  // calls.
  SvgRender(out).Write(rep, paper);
}

std::string WriteSvg(const Qel2DRep* rep, PaperSize paper) {
  std::ostringstream out;
  WriteSvg(rep, paper, out);
  return std::move(out).str();
}
