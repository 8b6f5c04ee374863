#pragma once

// Private to the annotation bases: a colour in a style is the list of its red, green and blue.

#include "platform/drafting/QelIDftStyle.h"
#include "platform/visu/QelColor.h"

inline std::optional<QelColor> ReadStyleColor(const QelIDftStyle& style, std::string_view group) {
  const QelRawCollint* components = style.GetIntegers({group, "Color"});
  if (!components || components->Size() < 3) return std::nullopt;
  return QelColor{(*components)[1], (*components)[2], (*components)[3]};
}

inline void WriteStyleColor(QelIDftStyle& style, std::string_view group, const QelColor& color) {
  style.SetIntegers({group, "Color"}, {color.red, color.green, color.blue});
}
