#pragma once

#include <span>
#include <vector>

#include "platform/fonts/QelFont.h"

constexpr std::u16string_view kQelDefaultFontName = u"Technical.font";
/// The short name of the family that has four variants.
constexpr std::u16string_view kQelTrueTypeFamilyName = u"Draft (TrueType)";
/// The symbol font of ANSI and ASME, and that of every other standard.
constexpr std::u16string_view kQelSymbolFont1 = u"SYM1.font";
constexpr std::u16string_view kQelSymbolFont2 = u"SYM2.font";

/// The installed fonts. Indexes count from 0, and -1 means none. Except for `Index`, a name is
/// either a font's file name or its short name.
class QEL_API QelDrwFontList {
 public:
  /// Never null.
  static const QelDrwFontList* sGetDrwFontList();

  std::span<const QelFont> GetFonts() const { return fonts_; }
  /// A file name.
  const QelUnicodeString& GetDrwDefaultFontName() const { return fonts_.front().GetName(); }

  /// The font of that file name.
  int Index(const QelUnicodeString& fileName) const;
  /// The file name; empty for an index that does not exist.
  const QelUnicodeString& FontName(int index) const;
  /// An unknown name comes back as it is.
  QelUnicodeString ShortName(const QelUnicodeString& name) const;
  /// An unknown font is replaced by the default one, and so has its type.
  QelFontType Type(const QelUnicodeString& name) const;
  /// The font of that file name, or the regular variant of that family; null when there is none.
  const QelFont* Find(const QelUnicodeString& name) const;

  /// The variants of the family. A stroke font has only a regular one.
  int Regular(const QelUnicodeString& name) const { return Variant(name, false, false); }
  int Bold(const QelUnicodeString& name) const { return Variant(name, true, false); }
  int Italic(const QelUnicodeString& name) const { return Variant(name, false, true); }
  int BoldItalic(const QelUnicodeString& name) const { return Variant(name, true, true); }
  int Variant(const QelUnicodeString& name, bool bold, bool italic) const;

 private:
  QelDrwFontList();

  int IndexOf(std::vector<QelFont>::const_iterator font) const;

  std::vector<QelFont> fonts_;
  /// For each font, the index of the one that leads its family.
  std::vector<int> families_;
};
