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

}  // namespace

QEL_IMPLEMENTS(QelDftStyle, QelIDftStyle);
QEL_IMPLEMENTS(QelDftStandard, QelIDftAnnDataFromStd);
QEL_IMPLEMENTS(QelDftStandard, QelIDrwStandard);
QEL_IMPLEMENTS(QelDftStandard, QelIDftStyleManager);

QelDftStandard::QelDftStandard(std::string_view name, int level) : name_(name), level_(level) {
  FillFromTables(*this);
}

std::optional<double> QelDftStandard::GetNumber(std::string_view name) const {
  const double* value = parameters_.Find<double>(name);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string_view> QelDftStandard::GetString(std::string_view name) const {
  const std::string* value = parameters_.Find<std::string>(name);
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

std::optional<QelDrwFrameType> QelDftStandard::GetFrameType(const QelUnicodeString& name) const {
  return QelFrameTypeOf(name);
}

std::span<const QelUnicodeString> QelDftStandard::GetSymbolNames() const {
  static const auto names = [] {
    std::array<QelUnicodeString, SymbolListSize> all;
    std::ranges::transform(SymbolList, all.begin(), &QelDrwCstTxt::name);
    return all;
  }();
  return names;
}

QelResult QelDftStandard::GetSymbol(const QelUnicodeString& name, QelUnicodeString& fontFile,
                                    QelUnicodeString& glyphs) const {
  const auto* symbol = std::ranges::find(SymbolList, name.View(), &QelDrwCstTxt::name);
  if (symbol == std::end(SymbolList)) return kQelFail;
  fontFile = IsAmericanStandard(name_) ? kQelSymbolFont1 : kQelSymbolFont2;
  glyphs = QelUnicodeString(symbol->character);
  return std::ranges::count(kOwnSymbols, symbol->name) > 0 ? kQelOk : kQelClassValue;
}

void QelDftStandard::SetStyle(std::string_view type, QelIDftStyle_var style) {
  styles_.insert_or_assign(std::string(type), std::move(style));
}

QelIDftStyle_var QelDftStandard::GetStyle(std::string_view type) {
  const auto found = styles_.find(type);
  return found == styles_.end() ? nullptr : found->second;
}

QelIDftStyle_var QelDftStandard::CreateStyle() { return QelMake<QelDftStyle>(level_); }
