#include "platform/knowledge/QelUjoFormat.h"

#include <charconv>
#include <limits>

QelUnicodeString QelUjoFormat::Decimal(double value) {
  constexpr int kDecimals = 3;
  constexpr int kLongestText =
      std::numeric_limits<double>::max_exponent10 + sizeof "-0." + kDecimals;
  char buffer[kLongestText];
  const auto written =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, kDecimals);
  std::string_view text(buffer, written.ptr);
  text = text.substr(0, text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return text == "-0" ? "0" : text;
}

QelUnicodeString QelUjoRatioFormat::Format(double value) const {
  if (value >= 1.0) return Decimal(value) + u":1";
  return value > 0.0 ? u"1:" + Decimal(1.0 / value) : Decimal(value);
}
