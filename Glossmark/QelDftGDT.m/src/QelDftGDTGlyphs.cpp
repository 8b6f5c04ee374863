/*
 * Translates between a value with its type and modifier and the single text that holds all three;
 * both directions search the same table, so a modifier written by one is found by the other.
 */
#include "QelDftGDTGlyphs.h"

#include <algorithm>

#include "platform/fonts/QelSymbolList.h"

namespace QelDftGDTGlyphs {

namespace {

struct ModifierGlyph {
  QelDrwGDTModifier modifier;
  int entry;
};

constexpr ModifierGlyph kModifierGlyphs[] = {
    {QelDrwGDTModifier::MaximumMaterial, 26},
    {QelDrwGDTModifier::LeastMaterial, 25},
    {QelDrwGDTModifier::RegardlessOfFeatureSize, 27},
    {QelDrwGDTModifier::ProjectedZone, 24},
    {QelDrwGDTModifier::FreeState, 28},
    {QelDrwGDTModifier::TangentPlane, 29},
};

QelUnicodeChar GlyphOf(const ModifierGlyph& row) { return SymbolList[row.entry].character; }

}  // namespace

QelUnicodeString Compose(QelDrwGDTValueType type, const QelUnicodeString& value,
                         QelDrwGDTModifier modifier) {
  QelUnicodeString text;
  if (type == QelDrwGDTValueType::Diameter) text += DiameterSymbolStruct.character;
  text += value;
  // A modifier without a table row adds no glyph, so the text then ends with the value.
  const auto* glyph = std::ranges::find(kModifierGlyphs, modifier, &ModifierGlyph::modifier);
  if (glyph != std::end(kModifierGlyphs)) text += GlyphOf(*glyph);
  return text;
}

Parts Split(const QelUnicodeString& text, bool withPrefix) {
  Parts parts;
  std::u16string_view rest = text.View();
  // Without `withPrefix` a leading diameter sign stays part of the value.
  if (withPrefix && !rest.empty() && rest.front() == DiameterSymbolStruct.character) {
    parts.type = QelDrwGDTValueType::Diameter;
    rest.remove_prefix(1);
  }
  // Checked again because a text of just the prefix is empty by now, and `back` needs a character.
  if (!rest.empty()) {
    const auto* glyph = std::ranges::find(kModifierGlyphs, rest.back(), GlyphOf);
    if (glyph != std::end(kModifierGlyphs)) {
      parts.modifier = glyph->modifier;
      rest.remove_suffix(1);
    }
  }
  parts.value = QelUnicodeString(rest);
  return parts;
}

}  // namespace QelDftGDTGlyphs
