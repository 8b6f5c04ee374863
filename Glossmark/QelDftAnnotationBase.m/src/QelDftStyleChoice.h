#pragma once

// Style values that are one word out of a few. The first row of a table is its default: it stands
// for a word, and for a code, that the table lacks.

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftStyle.h"

/// How the lines of a text are spaced, in the words of every style.
inline constexpr WordCode<QelDrwLineSpacingDefinition> kQelLineSpacingModeWords[] = {
    {"Bottom to top", QelDrwLineSpacingDefinition::BottomToTop},
    {"Base to cap", QelDrwLineSpacingDefinition::BaseToCap},
    {"Base to base", QelDrwLineSpacingDefinition::BaseToBase}};

/// A style reaches an annotation value by value: a write that fails leaves the others, and the
/// style's application does not report it.
inline void EachValueAlone(QelResult result) {
  QelGoOn(result, "each value of a style stands alone");
}

template <class Code, std::size_t N>
Code ReadChoice(const QelIDftStyle& style, QelDottedKey key, const WordCode<Code> (&choices)[N]) {
  return style.GetCode(key, choices).value_or(choices[0].code);
}

template <class Code, std::size_t N>
void WriteChoice(QelIDftStyle& style, QelDottedKey key, const WordCode<Code> (&choices)[N],
                 Code code) {
  style.SetString(key, WordOfCode(choices, code).value_or(choices[0].word));
}

/// A text property, or `fallback` when its read fails.
template <class Value>
Value PropertyOr(QelIDrwTextProperties& properties, QelResult (QelIDrwTextProperties::*get)(Value&),
                 Value fallback) {
  Value value = fallback;
  return QelSucceeded((properties.*get)(value)) ? value : fallback;
}

/// Writes the word for a text property; the default when its read fails.
template <class Code, std::size_t N>
void UpdateChoice(QelIDftStyle& style, QelDottedKey key, const WordCode<Code> (&choices)[N],
                  QelIDrwTextProperties& properties,
                  QelResult (QelIDrwTextProperties::*get)(Code&)) {
  WriteChoice(style, key, choices, PropertyOr(properties, get, choices[0].code));
}

/// The factors of the scripts, which a style holds as percentages from 0 to 100.
struct QelDftScriptFactor {
  std::string_view key;
  double defaultPercentage;
  QelResult (QelIDrwTextProperties::*get)(double&);
  QelResult (QelIDrwTextProperties::*set)(double);
};
inline constexpr QelDftScriptFactor kQelScriptFactors[] = {
    {"SuperscriptOffset", 72.5, &QelIDrwTextProperties::GetSuperscriptOffsetFactor,
     &QelIDrwTextProperties::SetSuperscriptOffsetFactor},
    {"SuperscriptSize", 60.4, &QelIDrwTextProperties::GetSuperscriptSizeFactor,
     &QelIDrwTextProperties::SetSuperscriptSizeFactor},
    {"SubscriptOffset", 27.72, &QelIDrwTextProperties::GetSubscriptOffsetFactor,
     &QelIDrwTextProperties::SetSubscriptOffsetFactor},
    {"SubscriptSize", 60.4, &QelIDrwTextProperties::GetSubscriptSizeFactor,
     &QelIDrwTextProperties::SetSubscriptSizeFactor}};

inline constexpr double kQelPercent = 100.0;

constexpr bool IsPercentage(double value) { return value >= 0 && value <= kQelPercent; }

/// Each factor from its percentage; a missing one, or one outside 0 to 100, takes its default.
inline void ApplyScriptFactors(const QelIDftStyle& style, std::string_view prefix,
                               QelIDrwTextProperties& properties) {
  for (const QelDftScriptFactor& factor : kQelScriptFactors) {
    const double read = style.GetReal({prefix, factor.key}).value_or(-1.0);
    EachValueAlone((properties.*factor.set)((IsPercentage(read) ? read : factor.defaultPercentage) /
                                            kQelPercent));
  }
}
