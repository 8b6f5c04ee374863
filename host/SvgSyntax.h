#pragma once

// Numbers, strings and path data as SVG spells them.

#include <string>
#include <string_view>

#include "platform/math/QelMath2D.h"
#include "platform/system/QelUnicodeString.h"

/// The shortest form, whatever the locale, and never "-0". An inadmissible value gives "0".
std::string SvgNumber(double value, int decimals = 2);

/// For text and attribute values. Characters that XML forbids become U+FFFD.
std::string XmlEscaped(const QelUnicodeString& text);

/// ` name="value"`; the value must be escaped already.
std::string XmlAttribute(std::string_view name, std::string_view value);

/// The `d` attribute of a path.
class SvgPath {
 public:
  void MoveTo(QelMathPoint2D point) { Append('M', {point}); }
  void LineTo(QelMathPoint2D point) { Append('L', {point}); }
  void CurveTo(QelMathPoint2D firstControl, QelMathPoint2D secondControl, QelMathPoint2D end) {
    Append('C', {firstControl, secondControl, end});
  }
  void Close() { Append('Z', {}); }

  /// Empty when a point was not admissible.
  std::string_view GetData() const { return admissible_ ? data_ : std::string_view(); }

 private:
  void Append(char command, std::initializer_list<QelMathPoint2D> points);

  std::string data_;
  bool admissible_ = true;
};
