/*
 * Turns the runs of a text, one after the other, into the characters, font, size, offset and pen
 * they are drawn with. Style drives the steps: it finds the font, then the text, then the glyph
 * mode, the shape and the pen. Pen, colour, font and glyph mode carry over from run to run, so the
 * runs must be styled in text order and with one styler per text. The characters of a solved
 * symbol or value live in one shared buffer, which the next such run overwrites.
 */
#include "QelDrwRunStyler.h"

#include "QelAnnAppTextToolbox.h"
#include "QelDrwCreationMode.h"
#include "QelDrwEngineeringSymbolToolbox.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelDrwFontList.h"

namespace {

using Property = QelDrwTextProperty;
using StyleBit = QelDrwRunFormat::Style;

constexpr int kFirstVersionWithFreeGlyphCodes = 2;
// The fonts of the current generation come with the first creation mode.
constexpr int kFirstVersionWithCurrentFonts = kFirstVersionWithCreationMode;

constexpr double kDatumSpacing = 0.2;
constexpr std::u16string_view kDiameter = u"\u2300";
constexpr std::u16string_view kCircledModifiers =
    u"\u24BA\u24BB\u24C1\u24C2\u24C5\u24C8\u24C9\u24CA\uF055\uF056";

int CreationModeOf(const QelDrwComplexTextVisuData& data) {
  return QelDrwCreationModeOf(data.version, data.markedForLinking);
}

// A missing font matches no name, so callers need no check of their own.
bool IsNamed(const QelFont* font, std::u16string_view name) {
  return font && font->GetName().View() == name;
}

bool IsSymbolFont(const QelFont* font) {
  return IsNamed(font, kQelSymbolFont1) || IsNamed(font, kQelSymbolFont2);
}

// Whether the drawing has to make bold and italic itself.
bool IsSynthetic(const QelFont* font) {
  return font && font->GetStyle() == QelFontStyle::Synthetic;
}

// Where the family has no variant for these bits, the plain family name is used.
QelUnicodeString VariantName(const QelUnicodeString& name, bool bold, bool italic) {
  const QelDrwFontList& fonts = *QelDrwFontList::sGetDrwFontList();
  QelUnicodeString family = fonts.ShortName(name);
  const int variant = QelDrwHeaderGroup::FindFontVariant(family, bold, italic);
  return variant < 0 ? family : fonts.FontName(variant);
}

}  // namespace

// The header, the standard and the data are kept by reference or pointer, so they must outlive the
// styler. The colour of the given attributes stays in force until a run sets its own.
QelDrwRunStyler::QelDrwRunStyler(const QelDrwHeaderGroup& header,
                                 const QelIDftAnnDataFromStd* standard,
                                 QelGraphicAttributeSet attributes,
                                 const QelDrwComplexTextVisuData& data, bool symbolEndRule)
    : header_(header),
      standard_(standard),
      data_(data),
      symbolEndRule_(symbolEndRule),
      creationMode_(CreationModeOf(data)),
      attributes_(attributes),
      glyphMode_(data.glyphMode) {
  attributes_.SetLineType(kQelSolidLine);
  attributes_.SetPriority(data.textPriority);
}

QelDrwStyledRun QelDrwRunStyler::Style(const QelDrwTextGroup& run, bool isOnlyRun) {
  const QelDrwRunFormat& format = run.Format();
  // A symbol in a datum target stays upright even when its run is italic.
  const bool uprightSymbol = run.IsSymbol() && data_.annotationKind == QelDrwTextKind::DatumTarget;
  const bool italic = format.Has(StyleBit::kItalic) && !uprightSymbol;

  QelDrwStyledRun styled;
  // Must come before TextOf, because resolving a symbol also fills the buffer that TextOf returns.
  const QelFont* font =
      run.IsSymbol() ? ResolveSymbol(run, format.Has(StyleBit::kBold), italic) : FontOfText(run);
  styled.text = TextOf(run);
  // The blank gives an otherwise empty text a character to measure. It is a literal, so the view
  // on it stays valid.
  if (styled.text.empty() && isOnlyRun) styled.text = u" ";
  styled.style.font = font;
  styled.style.glyphMode = GlyphModeOf(run, font, styled.text);
  styled.style.kerning = format.kerning;
  styled.style.creationMode = creationMode_;
  SetShape(run, italic, styled);
  // The pen is set on the carried attributes first; the run then gets a copy of them.
  SetPen(format, font);
  styled.attributes = attributes_;
  return styled;
}

// Holds only for a run of exactly one character. The font is checked too, because the list
// contains private-use codes, whose meaning depends on the font.
bool QelDrwRunStyler::EndsNarrow(const QelDrwStyledRun& run) const {
  return symbolEndRule_ && run.text.size() == 1 && IsNamed(run.style.font, kQelSymbolFont2) &&
         kCircledModifiers.find(run.text) != kCircledModifiers.npos;
}

const QelFont* QelDrwRunStyler::FontOfText(const QelDrwTextGroup& run) {
  const QelDrwRunFormat& format = run.Format();
  // Only the variants of the latest index are kept: for the indexes 3, 3, 5, 3 the fonts of 3 are
  // looked up anew at the end.
  if (std::exchange(variantsIndex_, run.FontIndex()) != run.FontIndex()) variants_ = {};
  // The bold and italic bits are themselves the index into the four slots, so they must stay the
  // two lowest bits of the style.
  const QelFont*& font = variants_[format.style & (StyleBit::kBold | StyleBit::kItalic)];
  // Null means not looked up yet, so a lookup that gave null is repeated for the next run.
  if (!font) {
    font = FindFont(header_.RealFontName(variantsIndex_, format.Has(StyleBit::kBold),
                                         format.Has(StyleBit::kItalic)));
  }
  return font;
}

// Fills the shared buffer with the characters of the symbol and returns their font. Without a
// standard, or on an unexpected result, the buffer stays empty and the font is the one found for
// an empty name.
const QelFont* QelDrwRunStyler::ResolveSymbol(const QelDrwTextGroup& run, bool bold, bool italic) {
  solved_.Clear();
  if (!QEL_CHECK_POINTER(standard_)) return FindFont({});

  const auto name = QelDrwEngineeringSymbolToolbox::SplitName(run.Symbol().View());
  QelUnicodeString font;
  const QelResult found = standard_->GetSymbol(name.symbol, font, solved_);
  if (found == kQelClassValue) {
    const QelDrwTextKind kind = data_.annotationKind;
    // The font in the symbol name goes before that of the standard, but the first symbol font
    // chosen below goes before both.
    if (!name.font.empty()) font = name.font;
    if (kind == QelDrwTextKind::DatumTarget ||
        (kind == QelDrwTextKind::Text &&
         QelDrwEngineeringSymbolToolbox::NeedsFirstSymbolFont(solved_))) {
      font = kQelSymbolFont1;
    }
  } else if (!QEL_CHECK_MSG(found == kQelOk || found == kQelFalse, "Invalid Symbol Name")) {
    solved_.Clear();
    return FindFont({});
  }
  return FindFont(VariantName(font, bold, italic));
}

// For older documents the font depends on the creation mode, and the default font stands in for
// one that is not found.
const QelFont* QelDrwRunStyler::FindFont(const QelUnicodeString& name) const {
  if (data_.version >= kFirstVersionWithCurrentFonts) return QelFont::sGetFont(name);
  const QelFont* font = QelFontGetFontForVersion(name, creationMode_);
  return font ? font : &QelFont::sGetDefaultFont();
}

std::u16string_view QelDrwRunStyler::TextOf(const QelDrwTextGroup& run) {
  if (run.IsSymbol()) return solved_.View();
  // A negative value means that the run has no applicative value. One that cannot be solved falls
  // back to the text of the run.
  const int value = run.Integer(Property::ApplicativeValue);
  if (value >= 0 && data_.solveApplicativeValues &&
      QelSucceeded(QelAnnAppTextToolbox::SolveValue(value, solved_))) {
    return solved_.View();
  }
  return run.HasLineFeed() ? run.TextWithoutBreak() : run.Text().View();
}

// The mode changes only with the font.
int QelDrwRunStyler::GlyphModeOf(const QelDrwTextGroup& run, const QelFont* font,
                                 std::u16string_view text) {
  constexpr int kFixedPitch = QelTextStyle::kFixedPitch;
  // The first run in a font decides for the runs that follow in it, even if they differ in raw
  // field or text. A requested mode above fixed pitch is left as it is.
  if (std::exchange(font_, font) != font) {
    const bool glyphCodes = data_.version >= kFirstVersionWithFreeGlyphCodes &&
                            run.RawFieldIndex() < 0 && !run.IsSymbol();
    if (data_.glyphMode <= kFixedPitch) {
      glyphMode_ = data_.glyphMode == kFixedPitch || (IsSymbolFont(font) && !glyphCodes);
    }
    if (symbolEndRule_ && text == kDiameter && IsNamed(font, kQelSymbolFont2)) glyphMode_ = 0;
  }
  // A symbol in an ordinary font is set in fixed pitch for this run only; the carried mode is not
  // touched.
  return run.IsSymbol() && !IsSymbolFont(font) ? kFixedPitch : glyphMode_;
}

void QelDrwRunStyler::SetShape(const QelDrwTextGroup& run, bool italic,
                               QelDrwStyledRun& styled) const {
  // Keeps the offset of a script off zero, so that its sign still tells a superscript from a
  // subscript when the data gives no offset.
  constexpr double kLeastOffset = GetDrwTolerance(QelDrwTolerance::Tiny);
  QelTextStyle& style = styled.style;
  const bool fixedSpacing = data_.annotationKind >= QelDrwTextKind::DatumFeature;
  style.spacing = static_cast<float>(fixedSpacing ? kDatumSpacing : run.Real(Property::Expansion));

  const double size = run.Real(Property::Size);
  style.height = static_cast<float>(size);
  if (run.Format().Has(StyleBit::kSuperscript)) {
    // The offset is taken from the full size, before the height shrinks: a size of 10 with an
    // offset ratio of 0.5 and a size ratio of 0.6 is raised by 5 and drawn 6 high.
    styled.offset = size * std::max<double>(kLeastOffset, data_.supOffset);
    style.height *= data_.supSize;
  } else if (run.Format().Has(StyleBit::kSubscript)) {
    styled.offset = -size * std::max<double>(kLeastOffset, data_.subOffset);
    style.height *= data_.subSize;
  }

  const bool trueType = style.font && style.font->GetFontType() == QelFontType::TrueType;
  // From the first creation mode on, a TrueType font keeps the default scale and slant of the
  // style.
  if (trueType && creationMode_ >= kFirstCreationMode) return;
  style.scale = static_cast<float>(run.Real(Property::CharacterScale));
  // A slant given for the whole annotation goes before the one that imitates italic.
  const bool slantsItself = italic && IsSynthetic(style.font) && data_.charSlant == 0;
  style.slant = slantsItself ? static_cast<float>(QelFont::kItalicSlant) : data_.charSlant;
}

// Until a run has a colour, the text keeps that of the annotation.
void QelDrwRunStyler::SetPen(const QelDrwRunFormat& format, const QelFont* font) {
  // Set for every run before the colour check returns, or the bold line of one run would carry
  // over to the next.
  attributes_.SetThickness(IsSynthetic(font) && format.Has(StyleBit::kBold) ? kQelBoldLine
                                                                            : kQelThinLine);
  if (std::exchange(color_, format.color) == format.color) return;
  // A colour that the header lacks draws black.
  int packed = 0;
  QelGoOn(header_.GetColorFromHeader(color_, packed), "a colour the header lacks draws black");
  attributes_.SetColorRGBA(QelColor::FromWord(packed).Opaque());
}
