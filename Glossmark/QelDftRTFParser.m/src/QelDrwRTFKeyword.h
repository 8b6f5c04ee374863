#pragma once

#include <cstdint>
#include <string_view>

#include "platform/annotation/QelDrwTextProperty.h"

/// A control word, or control symbol, of the stored rich-text string.
struct QelDrwRTFKeyword {
  enum class Action : std::uint8_t {
    SetProperty,  ///< To the word's number, or to `value` when it has none.
    FixProperty,  ///< To `value`, whatever the number.
    Break,        ///< Sets the line feed or the tab, which ends the run.
    Plain,
    FieldResult,
    ColorComponent,  ///< `value` is 0 for red, 1 for green and 2 for blue.
    Character,       ///< Stands for itself.
    Binary,
    Hexadecimal,
    SkipIfUnknown,
    Skip,
    ColorTable,
    FontTable,
    Field,
    Symbol,
  };

  /// Null for an unknown word.
  static const QelDrwRTFKeyword* Find(std::u16string_view word);
  /// The word that gives a property that value; empty when there is none.
  static std::u16string_view WordFor(QelDrwTextProperty property, int value);

  std::u16string_view word;
  Action action;
  QelDrwTextProperty property = QelDrwTextProperty::Plain;
  int value = 0;
};
