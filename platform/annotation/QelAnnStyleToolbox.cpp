/*
 * Copies font and frame settings between a named group of a style and the text properties of an
 * annotation. Tables pair each style key with a getter and a setter, so that both directions loop
 * over the same entries and cannot disagree about a key. `Read` and `Write` do the access for
 * single values; colour has four channels in one call and therefore its own pair of functions.
 * Applying a style reports refused values, while storing into a style always succeeds.
 */
#include "platform/annotation/QelAnnStyleToolbox.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/StyleColor.h"

namespace {

using Properties = QelIDrwTextProperties;

/// A text property and its key in a style.
template <class Value, class Argument = Value>
struct Property {
  // Used together with the group: the entry "Size" is looked up as the pair of group and "Size". A
  // changed key no longer finds values in styles that were stored before.
  std::string_view key;
  QelResult (Properties::*get)(Value&);
  QelResult (Properties::*set)(Argument);
};
using NameProperty = Property<QelUnicodeString, const QelUnicodeString&>;

// Kept apart from the font name because the frame functions move this value alone.
constexpr NameProperty kFrame{"Frame", &Properties::GetFrameName, &Properties::SetFrameName};
constexpr NameProperty kFontName{"Name", &Properties::GetFontName, &Properties::SetFontName};

constexpr Property<double> kFontReals[] = {
    {"Size", &Properties::GetFontSize, &Properties::SetFontSize},
    {"Slant", &Properties::GetFontSlant, &Properties::SetFontSlant},
    {"Ratio", &Properties::GetFontRatio, &Properties::SetFontRatio},
    {"Spacing", &Properties::GetCharacterSpacing, &Properties::SetCharacterSpacing}};

// Switches are stored in the style as the words "Yes" and "No", not as numbers, so they need a
// table apart from the reals.
constexpr Property<QelBoolean> kFontSwitches[] = {
    {"Bold", &Properties::GetBold, &Properties::SetBold},
    {"Italic", &Properties::GetItalic, &Properties::SetItalic},
    {"Underline", &Properties::GetUnderline, &Properties::SetUnderline},
    {"Strikethrough", &Properties::GetStrikeThru, &Properties::SetStrikeThru},
    {"Overline", &Properties::GetOverline, &Properties::SetOverline}};

template <class Value, class Argument>
std::optional<Value> Read(Properties& properties, const Property<Value, Argument>& property) {
  Value value{};
  // Just `kQelOk` counts as a value. Any other code, even one that is no failure, gives an empty
  // result, so a property without one clear value is neither compared nor stored.
  return (properties.*property.get)(value) == kQelOk ? std::optional(value) : std::nullopt;
}

// An annotation that does not have a property is no error for a style that sets it, so this one
// code becomes success and all others pass through.
QelResult Tolerant(QelResult result) { return result == kQelNotImplemented ? kQelOk : result; }

// Most values of a style are those that a new text has anyway, and a write re-encodes the text.
template <class Value, class Argument>
QelResult Write(Properties& properties, const Property<Value, Argument>& property,
                const Value& value) {
  // An empty result of `Read` never equals a value, so a property that cannot be read, or holds
  // several values, is still written.
  if (Read(properties, property) == value) return kQelOk;
  return Tolerant((properties.*property.set)(value));
}

QelResult ApplyName(const QelIDftStyle& style, std::string_view group, Properties& properties,
                    const NameProperty& property) {
  const QelUnicodeString* name = style.GetString({group, property.key});
  return name ? Write(properties, property, *name) : kQelOk;
}

void StoreName(QelIDftStyle& style, std::string_view group, Properties& properties,
               const NameProperty& property) {
  if (auto name = Read(properties, property)) style.SetString({group, property.key}, *name);
}

QelResult ApplyColor(const QelIDftStyle& style, std::string_view group, Properties& properties) {
  // A group without a colour leaves the text's colour as it is and counts as success.
  const std::optional<QelColor> color = ReadStyleColor(style, group);
  if (!color) return kQelOk;
  return Tolerant(properties.SetColor(color->red, color->green, color->blue, color->alpha));
}

void StoreColor(QelIDftStyle& style, std::string_view group, Properties& properties) {
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  // Without a clear colour the style keeps the one it had. Alpha is fetched because the getter
  // demands it, but just the three colour channels are written.
  if (properties.GetColor(red, green, blue, alpha) != kQelOk) return;
  WriteStyleColor(style, group,
                  {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)});
}

}  // namespace

QelResult QelAnnStyleToolbox::ApplyFontStyle(const QelIDftStyle& style, std::string_view group,
                                             Properties& properties) {
  // A refused value does not hold back the others; the result is the lowest code.
  QelResult result = std::min(kQelOk, ApplyName(style, group, properties, kFontName));
  for (const auto& property : kFontReals) {
    if (const std::optional<double> value = style.GetReal({group, property.key})) {
      // If the size is refused and the slant is accepted, the slant is set all the same and the
      // result stays at the code of the size.
      result = std::min(result, Write(properties, property, *value));
    }
  }
  for (const auto& property : kFontSwitches) {
    if (const QelUnicodeString* word = style.GetString({group, property.key})) {
      // The comparison is exact: "Yes" switches on, and other words, "yes" included, switch off. A
      // missing key does not get here and leaves the switch alone.
      result = std::min(result, Write(properties, property, QelBoolean{word->View() == u"Yes"}));
    }
  }
  return std::min(result, ApplyColor(style, group, properties));
}

// Writes what the text has into the style. A property that cannot be read is skipped, so the value
// stored earlier under its key remains.
QelResult QelAnnStyleToolbox::ApplyFontProperties(QelIDftStyle& style, std::string_view group,
                                                  Properties& properties) {
  StoreName(style, group, properties, kFontName);
  for (const auto& property : kFontReals) {
    if (const auto value = Read(properties, property)) style.SetReal({group, property.key}, *value);
  }
  for (const auto& property : kFontSwitches) {
    if (const auto on = Read(properties, property)) {
      // Must stay the same words that `ApplyFontStyle` compares with, or a stored switch would
      // read back as off.
      style.SetString({group, property.key}, *on ? u"Yes" : u"No");
    }
  }
  StoreColor(style, group, properties);
  return kQelOk;
}

QelResult QelAnnStyleToolbox::ApplyFrameStyle(const QelIDftStyle& style, std::string_view group,
                                              Properties& properties) {
  return ApplyName(style, group, properties, kFrame);
}

QelResult QelAnnStyleToolbox::ApplyFrameProperties(QelIDftStyle& style, std::string_view group,
                                                   Properties& properties) {
  StoreName(style, group, properties, kFrame);
  return kQelOk;
}
