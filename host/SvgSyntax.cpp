/*
 * Turns numbers, text and points into pieces of SVG markup. SvgPath writes its coordinates through
 * SvgNumber. Text needs XmlEscaped before XmlAttribute, which inserts its value unchanged.
 */
#include "host/SvgSyntax.h"

std::string SvgNumber(double value, int decimals) {
  if (!QelIsAdmissible(value)) return "0";
  // Drawings abound in exact halves, which the last bit of a sine would tip either way. Rounding at
  // an odd fraction keeps the output the same with every mathematics library.
  constexpr double kRoundUpFrom = 0.4863;
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  // The cast truncates, so adding 0.5137 rounds up from 0.4863: 1.205 at two decimals becomes
  // 121.0137, hence 121 units.
  const auto units =
      static_cast<long long>(std::abs(value) * static_cast<double>(unit) + (1 - kRoundUpFrom));

  std::string text = std::to_string(units / unit);
  if (units % unit != 0) {
    // Adding unit keeps leading zeros: 105 units of 100 give "105", cut to "05", hence 1.05.
    text += '.' + std::to_string(unit + units % unit).substr(1);
    text.erase(text.find_last_not_of('0') + 1);
  }
  return value < 0 && units != 0 ? '-' + text : text;
}

std::string XmlEscaped(const QelUnicodeString& text) {
  constexpr QelUnicodeChar kReplacement = 0xFFFD;
  constexpr std::u16string_view kReferenced = u"&<>\"\t\n\r";
  QelUnicodeString escaped;
  for (const QelUnicodeChar unit : text) {
    // Tested first, since tab and line breaks lie below the space and would otherwise be replaced.
    if (kReferenced.find(unit) != kReferenced.npos) {
      escaped += "&#" + std::to_string(unit) + ';';
    } else {
      escaped += unit < u' ' || unit > kReplacement ? kReplacement : unit;
    }
  }
  return escaped.ToUtf8();
}

std::string XmlAttribute(std::string_view name, std::string_view value) {
  return std::string(" ").append(name).append("=\"").append(value).append("\"");
}

void SvgPath::Append(char command, std::initializer_list<QelMathPoint2D> points) {
  data_ += command;
  for (const QelMathPoint2D point : points) {
    // Once false this stays false, because SvgNumber writes an inadmissible coordinate as a plain
    // 0.
    admissible_ = admissible_ && QelIsAdmissible(point.x) && QelIsAdmissible(point.y);
    if (data_.back() != command) data_ += ' ';
    data_ += SvgNumber(point.x) + ' ' + SvgNumber(point.y);
  }
}
