#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwGDT.h"

/// How the earlier frames write value types and modifiers: as glyphs of `SymbolList` inside the
/// text of a box, the prefix in front of the value and the modifier after it.
namespace QelDftGDTGlyphs {

/// [prefix for `type`] + value + [glyph of `modifier`]; modifiers outside 1 to 6 add nothing.
GLOSSMARK_API QelUnicodeString Compose(QelDrwGDTValueType type, const QelUnicodeString& value,
                                       QelDrwGDTModifier modifier);

/// A box's text split into its parts; the prefix is only looked for when `withPrefix`.
struct Parts {
  QelDrwGDTValueType type = QelDrwGDTValueType::None;
  QelUnicodeString value;
  QelDrwGDTModifier modifier = QelDrwGDTModifier::None;
};
GLOSSMARK_API Parts Split(const QelUnicodeString& text, bool withPrefix);

}  // namespace QelDftGDTGlyphs
