/*
 * Measures, places and draws one line of characters, leaving the glyph metrics to the font.
 * Construction settles the font and the width; the corners, and through them the box, combine that
 * width with the font's heights and pass through the baseline placement. Later moves and turns
 * change just the position and the angle, so the width stays valid.
 */
#include "platform/visu/Qel2DGeometricTextGP.h"

#include "platform/fonts/QelFont.h"

namespace {

const QelFont& FontOf(const QelTextStyle& style) {
  return style.font ? *style.font : QelFont::sGetDefaultFont();
}

// `kFlip` is no lean of 180 degrees, so it becomes no slant here, and `GetBaselinePlacement` does
// the mirroring.
QelLettering LetteringOf(const QelTextStyle& style) {
  return {.height = style.height,
          .spacing = style.spacing == QelTextStyle::kNoSpacing ? 0 : style.spacing,
          .scale = style.scale,
          .slant = style.IsFlipped() ? 0 : style.slant,
          .fixedPitch = style.glyphMode == QelTextStyle::kFixedPitch};
}

}  // namespace

Qel2DGeometricTextGP::Qel2DGeometricTextGP(QelMathPoint2D position, QelUnicodeString text,
                                           const QelTextStyle& style)
    : position_(position),
      text_(std::move(text)),
      style_(style),
      width_(MeasureWidth(text_.View(), style)) {
  // `GetFont` dereferences this pointer, so the default font takes the place of a null here.
  style_.font = &FontOf(style);
}

float Qel2DGeometricTextGP::MeasureWidth(std::u16string_view text, const QelTextStyle& style) {
  return static_cast<float>(FontOf(style).Measure(text, LetteringOf(style)));
}

std::size_t Qel2DGeometricTextGP::CountFitting(std::u16string_view text, const QelTextStyle& style,
                                               double width) {
  return FontOf(style).CountFitting(text, LetteringOf(style), width);
}

QelTextUpValues Qel2DGeometricTextGP::GetUpValues() const {
  const auto scaled = [this](double ratio) { return static_cast<float>(ratio * style_.height); };
  if (style_.fromBaselineToCap) {
    return {scaled(QelFont::kBaseline), scaled(QelFont::kCap), scaled(QelFont::kCap)};
  }
  return {scaled(QelFont::kBottom), scaled(QelFont::kCap), scaled(QelFont::kTop)};
}

std::array<QelMathPoint2D, 4> Qel2DGeometricTextGP::GetCorners() const {
  const QelTextUpValues up = GetUpValues();
  const QelMathTransformation2D placement = GetBaselinePlacement();
  std::array<QelMathPoint2D, 4> corners{
      {{0, up.bottom}, {width_, up.bottom}, {width_, up.top}, {0, up.top}}};
  for (QelMathPoint2D& corner : corners) corner = placement.Apply(corner);
  return corners;
}

void Qel2DGeometricTextGP::Draw(QelRender& render, QelGraphicAttributeSet attributes) const {
  // A bold font thickens thin lines; a line that is already thicker stays as it is.
  if (GetFont().IsBold()) {
    attributes.SetThickness(std::max(attributes.GetThickness(), kQelBoldLine));
  }
  attributes.SetLineType(kQelSolidLine);
  render.DrawText(*this, attributes);
}

QelLettering Qel2DGeometricTextGP::GetLettering() const { return LetteringOf(style_); }

QelMathTransformation2D Qel2DGeometricTextGP::GetBaselinePlacement() const {
  QelMathVector2D start = position_.AsVector();
  if (style_.anchor == QelTextAnchor::MiddleLeft) start.y -= style_.height / 2;
  if (style_.anchor == QelTextAnchor::TopCenter) start -= {width_ / 2, style_.height};

  // A product applies its left factor first: mirror about y = 0, move to the start, then turn
  // about the position. With height 4, `MiddleLeft` at (10, 5) starts at (10, 3), and an angle of
  // 90 carries that start to (12, 5).
  auto upright = QelMathTransformation2D::Translation(start);
  if (style_.IsFlipped()) upright = QelMathTransformation2D::AxisScaling(1, -1) * upright;
  if (style_.angle == 0) return upright;
  return upright * QelMathTransformation2D::Rotation(style_.angle * QelDegreeToRadian, position_);
}
