/*
 * Holds the fixed table of fonts and answers questions about it by name or by index. The
 * constructor notes for each font which entry leads its family, and the search for bold and italic
 * variants relies on that. Lookups return pointers and references into the table, which stay valid
 * because the single list is never changed after it is built.
 */
#include "platform/fonts/QelDrwFontList.h"

#include <algorithm>
#include <cstring>

namespace {

/// Equality unit by unit, as one comparison of memory: a name is looked up for every text drawn.
bool SameName(const QelUnicodeString& name, const QelUnicodeString& other) {
  const std::u16string_view units = name.View();
  const std::u16string_view otherUnits = other.View();
  // The sizes are compared first, so that the memory comparison never reads past the shorter name.
  // Upper and lower case differ.
  return units.size() == otherUnits.size() &&
         std::memcmp(units.data(), otherUnits.data(), units.size() * sizeof(char16_t)) == 0;
}

}  // namespace

// The default font comes first, and the regular variant leads its family.
QelDrwFontList::QelDrwFontList()
    : fonts_{
          {kQelDefaultFontName, u"Technical", QelFontType::Stroke, QelFontStyle::Synthetic},
          {kQelSymbolFont1, u"SYM1", QelFontType::Stroke, QelFontStyle::Synthetic},
          {kQelSymbolFont2, u"SYM2", QelFontType::Stroke, QelFontStyle::Synthetic},
          {u"Draft.TTF", kQelTrueTypeFamilyName, QelFontType::TrueType, QelFontStyle::Regular},
          {u"DraftB.TTF", kQelTrueTypeFamilyName, QelFontType::TrueType, QelFontStyle::Bold},
          {u"DraftI.TTF", kQelTrueTypeFamilyName, QelFontType::TrueType, QelFontStyle::Italic},
          {u"DraftBI.TTF", kQelTrueTypeFamilyName, QelFontType::TrueType, QelFontStyle::BoldItalic},
      } {
  families_.reserve(fonts_.size());
  for (const QelFont& font : fonts_) {
    // The leader is the first font with the same short name, which may be the font itself. For the
    // table above this gives 0, 1, 2, 3, 3, 3, 3.
    families_.push_back(IndexOf(std::ranges::find_if(fonts_, [&](const QelFont& leader) {
      return SameName(leader.GetShortName(), font.GetShortName());
    })));
  }
}

const QelDrwFontList* QelDrwFontList::sGetDrwFontList() {
  static const QelDrwFontList list;
  return &list;
}

int QelDrwFontList::Index(const QelUnicodeString& fileName) const {
  // Short names are not tried here, so the name of a family gives -1.
  return IndexOf(std::ranges::find(fonts_, fileName, &QelFont::GetName));
}

const QelUnicodeString& QelDrwFontList::FontName(int index) const {
  // The empty name is static because a reference to it is returned.
  static const QelUnicodeString none;
  if (index < 0 || index >= std::ssize(fonts_)) return none;
  return fonts_[static_cast<std::size_t>(index)].GetName();
}

QelUnicodeString QelDrwFontList::ShortName(const QelUnicodeString& name) const {
  const QelFont* font = Find(name);
  return font ? font->GetShortName() : name;
}

QelFontType QelDrwFontList::Type(const QelUnicodeString& name) const {
  const QelFont* font = Find(name);
  return (font ? *font : fonts_.front()).GetFontType();
}

const QelFont* QelDrwFontList::Find(const QelUnicodeString& name) const {
  // The first match wins, which is why the order of the table matters: the short name of the
  // TrueType family finds entry 3, the regular variant, while "DraftB.TTF" finds entry 4.
  const auto found = std::ranges::find_if(fonts_, [&](const QelFont& font) {
    return SameName(font.GetShortName(), name) || SameName(font.GetName(), name);
  });
  return found == fonts_.end() ? nullptr : &*found;
}

int QelDrwFontList::Variant(const QelUnicodeString& name, bool bold, bool italic) const {
  const QelFont* relative = Find(name);
  if (!relative) return -1;
  // The pointer from `Find` points into the table, so the difference is its index. For
  // "DraftB.TTF" with italic alone, index 4 leads to family 3, and the loop stops at entry 5.
  const int family = families_[static_cast<std::size_t>(relative - fonts_.data())];
  for (std::size_t index = 0; index < fonts_.size(); ++index) {
    const QelFont& font = fonts_[index];
    // A synthetic font is neither bold nor italic, so asking for a bold "Technical" gives -1 and
    // not the regular font.
    if (families_[index] == family && font.IsBold() == bold && font.IsItalic() == italic) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

int QelDrwFontList::IndexOf(std::vector<QelFont>::const_iterator font) const {
  return font == fonts_.end() ? -1 : static_cast<int>(font - fonts_.begin());
}
