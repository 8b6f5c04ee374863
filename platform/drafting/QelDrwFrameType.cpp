/*
 * Converts frame types to their stored names and back by way of the rows of the frame table, so
 * that code 53 and "Fixed_Circle" stand for each other.
 */
#include "platform/drafting/QelDrwFrameType.h"

#include <algorithm>

#include "platform/drafting/QelDrwFrameTable.h"

namespace {

using enum QelDrwFrameType;

constexpr std::u16string_view kNoFrameName = u"NoFrame";
constexpr std::u16string_view kVariablePrefix = u"Variable_";
constexpr std::u16string_view kFixedPrefix = u"Fixed_";

std::optional<QelDrwFrameType> ShapeAfter(std::u16string_view prefix, std::u16string_view name) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::u16string_view word = name.substr(prefix.size());
  // The row of `None` is skipped, as that type has a whole name of its own without a prefix.
  for (const QelDrwFrameRow& row : kQelFrameRows.subspan(1)) {
    if (std::ranges::equal(row.name, word)) return row.shape;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QelUnicodeString> QelFrameNameOf(QelDrwFrameType type) {
  if (type == None) return kNoFrameName;
  const QelDrwFrameType shape = QelShapeOf(type);
  // `QelShapeOf` drops the sign, so without the second test -3 would be named "Variable_Circle".
  if (shape == None || type < None) return std::nullopt;
  const QelUnicodeString word(QelFrameRowOf(shape).name);
  return QelUnicodeString(QelHasStoredSize(type) ? kFixedPrefix : kVariablePrefix) + word;
}

std::optional<QelDrwFrameType> QelFrameTypeOf(const QelUnicodeString& name) {
  if (name.View() == kNoFrameName) return None;
  if (const auto shape = ShapeAfter(kFixedPrefix, name.View())) return QelWithStoredSize(*shape);
  return ShapeAfter(kVariablePrefix, name.View());
}
