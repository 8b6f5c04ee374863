#pragma once

#include "Glossmark.h"

/// Converts between the two forms of an engineering symbol: a name, and a character of a font.
///
/// A symbol of the standard is named like "<DIAMETER>", and the glyph that one font has for it like
/// "__<DIAMETER>__SYM1.font".
class GLOSSMARK_API QelDrwEngineeringSymbolToolbox {
 public:
  /// The parts of a symbol name. A symbol of the standard has no font.
  struct NameParts {
    std::u16string_view symbol;
    std::u16string_view font;
  };

  /// Answers `kQelFalse` when it found the name, `kQelOk` when `name` was filled already, and
  /// `kQelFail` when the character is no symbol.
  static QelResult GetSymbolNameFromFontAndUC(const QelUnicodeString& fontName,
                                              const QelUnicodeString& character,
                                              QelUnicodeString& name);
  /// The character that the drafting standard `object` draws for a symbol, and the standard's
  /// result.
  static QelResult GetUCFromSymbolName(QelBaseUnknown* object, const QelUnicodeString& symbolName,
                                       QelUnicodeString& character);

  /// Whether a text takes these glyphs from "SYM1.font" under every standard: mathematical
  /// operators, taper and slope, or no glyph at all.
  static bool NeedsFirstSymbolFont(const QelUnicodeString& glyphs);

  static QelUnicodeString JoinName(const NameParts& parts);
  /// The parts are views of `name`.
  static NameParts SplitName(std::u16string_view name);
};
