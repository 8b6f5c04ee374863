/*
 * Answers questions about one drafting standard: its parameters, frame types, symbols and styles.
 * The constructor fills the object from the standard tables, and the lookups then read what is
 * held there or in constant symbol lists. Symbol lookup goes through the text symbols first and
 * the welding names second, and its result code tells the signs that a standard draws itself from
 * those left to a font. Styles are kept by type name and can be replaced later.
 */
#include "platform/drafting/QelDftStandard.h"

#include "platform/drafting/QelDftStyle.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/StandardTables.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelSymbolList.h"

namespace {

// The signs that every standard draws itself; the other symbols are left to the symbol fonts.
constexpr std::u16string_view kOwnSymbols[] = {u"<DIAMETER>", u"<SQUARE>", u"<DEGREE>",
                                               u"<PLUSMINUS>"};

/// The glyphs of the names that welding symbols give their welds, contours and finishes, which
/// are no text symbols. A lettered finish is drawn as its letter beside a blank.
struct WeldingGlyph {
  std::u16string_view name;
  std::u16string_view glyphs;
};

// Names are compared exactly, case included. Two names may share a glyph, as `BackingMR` and
// `BackingM` do, but a repeated name would never get past its first entry.
constexpr WeldingGlyph kWeldingGlyphs[] = {
    {u"Square", u"\uE200"},
    {u"VGroove", u"\uE201"},
    {u"HVGroove", u"\uE202"},
    {u"YGroove", u"\uE203"},
    {u"HYGroove", u"\uE204"},
    {u"UGroove", u"\uE205"},
    {u"HUGroove", u"\uE206"},
    {u"Fillet", u"\uE207"},
    {u"CFlange", u"\uE208"},
    {u"EFlange", u"\uE209"},
    {u"VFlare", u"\uE20A"},
    {u"HVFlare", u"\uE20B"},
    {u"Spot", u"\uE20C"},
    {u"Back", u"\uE20D"},
    {u"HVOGroove", u"\uE20E"},
    {u"VOGroove", u"\uE20F"},
    {u"Plug", u"\uE210"},
    {u"BackingMR", u"\uE211"},
    {u"BackingM", u"\uE211"},
    {u"Recharg", u"\uE212"},
    {u"SpotJIS", u"\uE213"},
    {u"VFlareISO", u"\uE214"},
    {u"Seam", u"\uE215"},
    {u"Scarf", u"\uE216"},
    {u"Stud", u"\uE217"},
    {u"Edge", u"\uE218"},
    {u"MeltThrough", u"\uE219"},
    {u"SurfaceJoint", u"\uE21A"},
    {u"InclinedJoint", u"\uE21B"},
    {u"Consumable", u"\uE21C"},
    {u"Transparency", u"\uE21D"},
    {u"Overlay", u"\uE21E"},
    {u"EdgeCommon", u"\uE21F"},
    {u"EndToEnd", u"\uE220"},
    {u"Flat", u"\uE221"},
    {u"Convex", u"\uE222"},
    {u"Concave", u"\uE223"},
    {u"Flush", u"\uE224"},
    {u"Smooth", u"\uE225"},
    {u"C", u" "},
    {u"F", u" "},
    {u"G", u" "},
    {u"H", u" "},
    {u"M", u" "},
    {u"R", u" "},
    {u"U", u" "},
    {u"P", u" "},
    {u"X", u" "},
    {u"Equal", u"\uE226"},
    {u"Perpendicular", u"\uE227"},
};

}  // namespace

QEL_IMPLEMENTS(QelDftStyle, QelIDftStyle);
QEL_IMPLEMENTS(QelDftStandard, QelIDftAnnDataFromStd);
QEL_IMPLEMENTS(QelDftStandard, QelIDrwStandard);
QEL_IMPLEMENTS(QelDftStandard, QelIDftStyleManager);

QelDftStandard::QelDftStandard(std::string_view name, int level) : name_(name), level_(level) {
  // Runs when name and level are already set, so the filling can depend on both.
  FillFromTables(*this);
}

std::optional<double> QelDftStandard::GetNumber(std::string_view name) const {
  const double* value = parameters_.Find<double>(name);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string_view> QelDftStandard::GetString(std::string_view name) const {
  const std::string* value = parameters_.Find<std::string>(name);
  // The result points into the stored parameter and is not a copy, so it must not outlive this
  // standard.
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

std::optional<QelDrwFrameType> QelDftStandard::GetFrameType(const QelUnicodeString& name) const {
  return QelFrameTypeOf(name);
}

std::span<const QelUnicodeString> QelDftStandard::GetSymbolNames() const {
  // Built on the first call and shared by all standards. Being static, the array outlives the span
  // that is returned.
  static const auto names = [] {
    std::array<QelUnicodeString, SymbolListSize> all;
    std::ranges::transform(SymbolList, all.begin(), &QelDrwCstTxt::name);
    return all;
  }();
  return names;
}

QelResult QelDftStandard::GetSymbol(const QelUnicodeString& name, QelUnicodeString& fontFile,
                                    QelUnicodeString& glyphs) const {
  const std::u16string_view symbolFont =
      IsAmericanStandard(name_) ? kQelSymbolFont1 : kQelSymbolFont2;
  // Text symbols come first, so a name found in both lists gets the text symbol's character.
  const auto* symbol = std::ranges::find(SymbolList, name.View(), &QelDrwCstTxt::name);
  if (symbol == std::end(SymbolList)) {
    const auto* weld = std::ranges::find(kWeldingGlyphs, name.View(), &WeldingGlyph::name);
    // An unknown name leaves `fontFile` and `glyphs` as they were.
    if (weld == std::end(kWeldingGlyphs)) return kQelFail;
    fontFile = symbolFont;
    glyphs = QelUnicodeString(weld->glyphs);
    return kQelClassValue;
  }
  fontFile = symbolFont;
  glyphs = QelUnicodeString(symbol->character);
  // The four signs in `kOwnSymbols` give `kQelOk`; other text symbols, like welding names above,
  // give `kQelClassValue`. Both codes come with font and glyphs filled in.
  return std::ranges::count(kOwnSymbols, symbol->name) > 0 ? kQelOk : kQelClassValue;
}

void QelDftStandard::SetStyle(std::string_view type, QelIDftStyle_var style) {
  // A second style for the same type takes the place of the first.
  styles_.insert_or_assign(std::string(type), std::move(style));
}

QelIDftStyle_var QelDftStandard::GetStyle(std::string_view type) {
  const auto found = styles_.find(type);
  return found == styles_.end() ? nullptr : found->second;
}

// The new style carries the standard's level but is not registered; `GetStyle` finds it once it
// has been passed to `SetStyle`.
QelIDftStyle_var QelDftStandard::CreateStyle() { return QelMake<QelDftStyle>(level_); }
