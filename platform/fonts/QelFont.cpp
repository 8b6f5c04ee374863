/*
 * Measures strings and turns them into pen strokes, from glyphs on a grid that are scaled to the
 * height of the text. Advances for ASCII are computed when a font is constructed, the others on
 * demand. Measuring, fitting and tracing all use the same sum of advances and gaps, so a string is
 * drawn as wide as it was measured. Characters without a glyph get a standard width and are handed
 * back to the caller.
 */
#include "platform/fonts/QelFont.h"

#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelGlyphs.h"
#include "platform/math/QelMathTransformation2D.h"

namespace {

// Widths in grid units. The margins are the room on both sides of a glyph together. A stroke font
// leaves just the width of the pen, as its texts add a spacing; a TrueType font has that built in.
constexpr double kStrokeMargin = 1.25;
constexpr double kTrueTypeMargin = 3.25;
constexpr double kBoldMargin = 4;
constexpr double kFixedPitchWidth = 8;
constexpr double kForeignWidth = 10;

// The characters from here on are symbols.
constexpr QelUnicodeChar kFirstSymbol = u'\u2100';

bool IsLineBreak(QelUnicodeChar character) { return character == u'\n' || character == u'\r'; }

// Tabs and no-break spaces borrow the glyph of the blank, so they are not reported as foreign.
const QelGlyph* GlyphOf(QelUnicodeChar character) {
  const bool blank = character == u'\t' || character == u'\u00A0';
  return QelFindGlyph(blank ? u' ' : character);
}

/// The room that the strokes of a glyph get, in grid units.
double BodyWidth(const QelGlyph* glyph, bool fixedPitch) {
  // The pitch makes no difference to a character without a glyph.
  if (!glyph) return kForeignWidth;
  return fixedPitch && glyph->character < kFirstSymbol ? kFixedPitchWidth : glyph->width;
}

bool StartsWithSurrogatePair(std::u16string_view text) {
  constexpr int kTagMask = 0xFC00, kHighTag = 0xD800, kLowTag = 0xDC00;
  // The mask keeps the upper six bits, which mark the two halves of a pair: 0xD83D gives 0xD800, a
  // high half.
  return text.size() >= 2 && (text[0] & kTagMask) == kHighTag && (text[1] & kTagMask) == kLowTag;
}

/// Draws the glyph centred on `middle`, narrowed if a fixed pitch leaves it too little room.
void AppendGlyph(const QelGlyph& glyph, double middle, const QelLettering& lettering, double shear,
                 std::vector<QelPenStep>& strokes) {
  const double room = BodyWidth(&glyph, lettering.fixedPitch);
  const double unitY = lettering.height / kQelGlyphUnitsPerHeight;
  // Glyphs are narrowed but never widened: one 10 units wide in a room of 8 is drawn at 0.8 of its
  // width, while a narrow one keeps its shape and is centred.
  const double unitX = unitY * lettering.scale * (glyph.width > room ? room / glyph.width : 1);
  // The shear moves points sideways in proportion to their height, so the baseline stays in place.
  const QelMathTransformation2D placement({unitX, 0}, {unitY * shear, unitY},
                                          {middle - unitX * glyph.width / 2, 0});
  for (const QelPenStep& step : QelGetGlyphStrokes(glyph)) {
    strokes.push_back({step.kind, placement.Apply(step.end), placement.Apply(step.firstControl),
                       placement.Apply(step.secondControl)});
  }
}

// Measures a string as it grows.
struct Ruler {
  void Add(QelUnicodeChar character) {
    advances += font.GetAdvance(character, lettering.fixedPitch);
    // A line break adds neither width nor a gap.
    count += !IsLineBreak(character);
  }
  double Width() const {
    // Without this, an empty string would count -1 gaps and could get a negative width.
    if (count == 0) return 0;
    // Three characters with advances of 2 in all, at scale 0.5, spacing 0.1 and height 10, take (1
    // + 0.2) * 10 = 12.
    return (advances * lettering.scale + (count - 1) * lettering.spacing) * lettering.height;
  }

  const QelFont& font;
  const QelLettering& lettering;
  double advances = 0;
  int count = 0;
};

}  // namespace

const QelFont* QelFont::sGetFont(const QelUnicodeString& name) {
  return QelDrwFontList::sGetDrwFontList()->Find(name);
}

const QelFont& QelFont::sGetDefaultFont() {
  return QelDrwFontList::sGetDrwFontList()->GetFonts().front();
}

QelFont::QelFont(std::u16string_view name, std::u16string_view shortName, QelFontType type,
                 QelFontStyle style)
    : name_(name), shortName_(shortName), type_(type), style_(style) {
  // The table holds proportional advances; `GetAdvance` goes past it for a fixed pitch. The type
  // and the style must be set before this loop, as they choose the margin.
  for (QelUnicodeChar character = 0; character < kAsciiCount; ++character) {
    asciiAdvances_[character] = ComputeAdvance(character, false);
  }
}

double QelFont::ComputeAdvance(QelUnicodeChar character, bool fixedPitch) const {
  if (IsLineBreak(character)) return 0;
  const double familyMargin = IsBold() ? kBoldMargin : kTrueTypeMargin;
  const double margin = type_ == QelFontType::Stroke ? kStrokeMargin : familyMargin;
  // The margin is added for a fixed pitch too: a letter of a stroke font then takes 8 + 1.25 =
  // 9.25 grid units.
  return (BodyWidth(GlyphOf(character), fixedPitch) + margin) / kQelGlyphUnitsPerHeight;
}

double QelFont::Measure(std::u16string_view text, const QelLettering& lettering) const {
  Ruler ruler{*this, lettering};
  for (const QelUnicodeChar character : text) ruler.Add(character);
  return ruler.Width();
}

std::size_t QelFont::CountFitting(std::u16string_view text, const QelLettering& lettering,
                                  double width) const {
  Ruler ruler{*this, lettering};
  for (std::size_t fitting = 0; fitting < text.size(); ++fitting) {
    ruler.Add(text[fitting]);
    // Rounding to float drops the noise of the summing: a width of 10.000000000000002 still fits
    // into 10.
    if (static_cast<float>(ruler.Width()) > width) return fitting;
  }
  return text.size();
}

QelTextOutline QelFont::Trace(std::u16string_view text, const QelLettering& lettering) const {
  // The slants add up: an italic variant with a lettering slant of 5 degrees leans by 20.
  const double slant = lettering.slant + (IsItalic() ? kItalicSlant : 0);
  const double shear = std::tan(slant * QelDegreeToRadian);
  QelTextOutline outline;
  double left = 0;
  while (!text.empty()) {
    const std::u16string_view character = text.substr(0, StartsWithSurrogatePair(text) ? 2 : 1);
    text.remove_prefix(character.size());
    // A break does not begin a new line here; the text goes on along the same baseline.
    if (IsLineBreak(character.front())) continue;

    // A surrogate pair is measured as two units with a gap between them, just as when the whole
    // text is measured, so the positions agree with `Measure`.
    const double width = Measure(character, lettering);
    if (const QelGlyph* glyph = GlyphOf(character.front())) {
      AppendGlyph(*glyph, left + width / 2, lettering, shear, outline.strokes);
    } else {
      outline.foreign.push_back({character, left, width});
    }
    left += width + lettering.spacing * lettering.height;
  }
  return outline;
}
