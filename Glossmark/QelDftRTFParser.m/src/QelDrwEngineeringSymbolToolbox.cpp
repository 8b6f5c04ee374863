/*
 * Builds symbol names that carry a font, takes them apart, and looks symbols up in both
 * directions. From a character to a name it searches `SymbolList`; from a name to a character it
 * asks the drafting standard instead, so the two ways use different sources. `JoinName` and
 * `SplitName` hold the naming pattern, and no state is kept between calls.
 */
#include "QelDrwEngineeringSymbolToolbox.h"

#include <algorithm>

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelSymbolList.h"

namespace {

constexpr std::u16string_view kSeparator = u"__";
constexpr std::u16string_view kSymbolOpening = u"__<";
constexpr std::u16string_view kSymbolClosing = u">__";

constexpr char16_t kFirstOperator = u'\u2200';
constexpr char16_t kLastOperator = u'\u22FF';
constexpr char16_t kTaper = u'\u2332';
constexpr char16_t kSlope = u'\u2333';

}  // namespace

QelResult QelDrwEngineeringSymbolToolbox::GetSymbolNameFromFontAndUC(
    const QelUnicodeString& fontName, const QelUnicodeString& character, QelUnicodeString& name) {
  const bool wellFormed = !fontName.IsEmpty() && character.GetLengthInChar() <= 1;
  if (!QEL_CHECK_MSG(wellFormed, "Invalid agument") || character.IsEmpty()) return kQelInvalidArg;
  // A name already filled is left as it is, so a caller must pass an empty one to have the
  // character looked up.
  if (!name.IsEmpty()) return kQelOk;

  // The search goes by the character alone; the font only becomes part of the name.
  const auto symbol = std::ranges::find(SymbolList, character[0], &QelDrwCstTxt::character);
  if (symbol == std::end(SymbolList)) return kQelFail;
  name = JoinName({symbol->name, fontName.View()});
  return kQelFalse;
}

QelResult QelDrwEngineeringSymbolToolbox::GetUCFromSymbolName(QelBaseUnknown* object,
                                                              const QelUnicodeString& symbolName,
                                                              QelUnicodeString& character) {
  if (!QEL_CHECK(!symbolName.IsEmpty())) return kQelInvalidArg;
  const QelIDftAnnDataFromStd_var standard = object;
  if (!QEL_CHECK_HANDLE(standard)) return kQelInvalidArg;

  // The standard is asked for the symbol without its font, and the local `font` it is handed is
  // not passed on to the caller.
  const QelUnicodeString symbol = SplitName(symbolName.View()).symbol;
  QelUnicodeString font;
  character.Clear();
  return standard->GetSymbol(symbol, font, character);
}

bool QelDrwEngineeringSymbolToolbox::NeedsFirstSymbolFont(const QelUnicodeString& glyphs) {
  if (glyphs.IsEmpty()) return true;
  const char16_t first = glyphs[0];
  return (first >= kFirstOperator && first <= kLastOperator) || first == kTaper || first == kSlope;
}

QelUnicodeString QelDrwEngineeringSymbolToolbox::JoinName(const NameParts& parts) {
  return QelUnicodeString(kSeparator).Append(parts.symbol).Append(kSeparator).Append(parts.font);
}

QelDrwEngineeringSymbolToolbox::NameParts QelDrwEngineeringSymbolToolbox::SplitName(
    std::u16string_view name) {
  // In "__<DIAMETER>__SYM1.font" the closing is found at 11: the symbol is the 10 characters from
  // 2, "<DIAMETER>", and the font is what follows from 14. A name without this framing comes back
  // whole, with an empty font.
  const std::size_t closing = name.find(kSymbolClosing, kSymbolOpening.size());
  if (!name.starts_with(kSymbolOpening) || closing == name.npos) return {name, {}};
  return {name.substr(kSeparator.size(), closing + 1 - kSeparator.size()),
          name.substr(closing + kSymbolClosing.size())};
}
