/*
 * Keeps the font and colour tables, resolves indexes against them, and falls back to the default
 * entry or another style where a look-up finds nothing. Changes to the entries take a new version,
 * by which copies are skipped when the tables are already alike and the last font and type found
 * are known to be current. The stamp is separate: it says which text filled the tables, and stays
 * when entries are added. `Items()` counts from 0 while the lists' own places count from 1, so
 * both kinds of number occur side by side.
 */
#include "QelDrwHeaderGroup.h"

#include "QelDrwPackedColor.h"

#include "platform/fonts/QelDrwFontList.h"

namespace {

constexpr int kDefaultColor = 0;

const QelDrwFontList& Fonts() { return *QelDrwFontList::sGetDrwFontList(); }

const QelUnicodeString& DefaultFontName() {
  static const QelUnicodeString name = Fonts().ShortName(Fonts().GetDrwDefaultFontName());
  return name;
}

const QelUnicodeString& UndefinedFontName() {
  static const QelUnicodeString name = QelDrwHeaderGroup::kUndefinedFont;
  return name;
}

template <class T>
bool HasIndex(const QelList<T>& table, int index) {
  return index >= 0 && index < table.Size();
}

// Some documents name a font by its file and a description: "Name Regular" for "Name.TTF".
int FindFontFile(const QelUnicodeString& name) {
  const std::u16string_view stem = name.View().substr(0, name.View().find(u' '));
  return Fonts().Index(QelUnicodeString(stem) + u".TTF");
}

/// Beyond the default entry.
bool HasOpaqueColors(const QelRawCollint& colors) {
  for (int place = 2; place <= colors.Size(); ++place) {
    if (colors[place] != OpaqueColor(colors[place])) return false;
  }
  return true;
}

}  // namespace

QelDrwHeaderGroup::QelDrwHeaderGroup()
    : tables_{.fonts = {DefaultFontName()}, .colors = {kDefaultColor}} {
  Changed();
}

QelDrwHeaderGroup& QelDrwHeaderGroup::operator=(const QelDrwHeaderGroup& other) {
  QelDrwTextGroup::operator=(other);
  // The fonts found earlier need no reset: they are kept with a version, and no longer match once
  // the tables take another one.
  Take(other.tables_);
  stamp_ = other.stamp_;
  return *this;
}

void QelDrwHeaderGroup::Changed() {
  // One counter serves all instances, so tables changed separately do not end up with the same
  // version.
  static std::uint64_t issued = 0;
  tables_.version = ++issued;
}

void QelDrwHeaderGroup::Take(const Tables& tables) {
  if (tables.version != tables_.version) tables_ = tables;
}

void QelDrwHeaderGroup::Clean() {
  tables_.fonts.Items().resize(1);
  tables_.colors.Items().resize(1);
  Changed();
  DropStamp();
}

void QelDrwHeaderGroup::AddFontToHeader(int& index, const QelUnicodeString& name) {
  auto& fonts = tables_.fonts.Items();
  Changed();
  if (index < 0) index = tables_.fonts.Size();
  if (HasIndex(tables_.fonts, index)) {
    fonts[index] = name;
    return;
  }
  // The copy is taken before the table grows, since `name` may refer to one of its entries and
  // growing can move them.
  QelUnicodeString added = name;
  // With 2 entries and an index of 4, entries 2 and 3 become undefined and the font is appended as
  // entry 4.
  fonts.resize(index, UndefinedFontName());
  fonts.push_back(std::move(added));
}

void QelDrwHeaderGroup::AddColorToHeader(int& index, int color) {
  Changed();
  if (HasIndex(tables_.colors, index)) {
    tables_.colors.Items()[index] = color;
    return;
  }
  // Unlike a font index, a colour index beyond the table is not kept: with 3 entries, 7 becomes 3
  // and no gap is filled.
  index = tables_.colors.Size();
  tables_.colors.Append(color);
}

const QelUnicodeString& QelDrwHeaderGroup::FontName(int index) const {
  // Index 0 gives the font list's default name whatever the table holds there.
  if (index == 0) return DefaultFontName();
  return HasIndex(tables_.fonts, index) ? tables_.fonts.Items()[index] : UndefinedFontName();
}

QelResult QelDrwHeaderGroup::GetFontFromHeader(int index, QelUnicodeString& name) const {
  name = FontName(index);
  return HasIndex(tables_.fonts, index) ? kQelOk : kQelFalse;
}

QelResult QelDrwHeaderGroup::GetFontFromHeader(const QelUnicodeString& name, int& index) const {
  // The search starts at place 2, which is index 1, to pass over the default. Place 0 means not
  // found, and then `index` keeps its value.
  const int place = tables_.fonts.Locate(name, 2);
  if (place == 0) return kQelFalse;
  index = place - 1;
  return kQelOk;
}

QelResult QelDrwHeaderGroup::GetColorFromHeader(int index, int& color) const {
  const bool found = HasIndex(tables_.colors, index);
  color = found ? tables_.colors.Items()[index] : kDefaultColor;
  return found ? kQelOk : kQelFalse;
}

QelResult QelDrwHeaderGroup::GetIndexFromHeader(int color, int& index) {
  // The low byte is not stored, and the reader drops an entry that repeats another.
  const auto isSame = [color](int entry) { return OpaqueColor(entry) == OpaqueColor(color); };
  auto& colors = tables_.colors.Items();
  const auto found =
      index < 0 ? colors.end() : std::find_if(colors.begin() + 1, colors.end(), isSame);
  // Taken before the append, which invalidates the iterators. When nothing was found, the distance
  // to the end is the index that the new entry will get.
  index = static_cast<int>(found - colors.begin());
  if (found != colors.end()) return kQelOk;
  colors.push_back(color);
  Changed();
  return kQelFalse;
}

QelFontType QelDrwHeaderGroup::FontType(int index) const {
  // The installed fonts never change: what was found holds as long as the tables' version.
  if (foundType_.index != index || foundType_.version != tables_.version) {
    foundType_ = {tables_.version, index, Fonts().Type(FontName(index))};
  }
  return foundType_.type;
}

int QelDrwHeaderGroup::FindFontVariant(const QelUnicodeString& name, bool bold, bool italic) {
  int variant = Fonts().Variant(name, bold, italic);
  if (variant < 0) variant = Fonts().Regular(name);
  if (variant < 0) variant = Fonts().Bold(name);
  if (variant < 0) variant = Fonts().Italic(name);
  if (variant < 0) variant = Fonts().BoldItalic(name);
  return variant;
}

const QelUnicodeString& QelDrwHeaderGroup::RealFontName(int index, bool bold, bool italic) const {
  // The installed fonts never change: what was found holds as long as the tables' version.
  const auto& [version, foundIndex, foundBold, foundItalic, name] = found_;
  if (name && version == tables_.version && foundIndex == index && foundBold == bold &&
      foundItalic == italic) {
    return *name;
  }
  const QelUnicodeString& found = FindRealFontName(index, bold, italic);
  // The address of the name is kept and not a copy, so `FindRealFontName` must return a reference
  // that outlives the tables' changes.
  found_ = {tables_.version, index, bold, italic, &found};
  return found;
}

const QelUnicodeString& QelDrwHeaderGroup::FindRealFontName(int index, bool bold,
                                                            bool italic) const {
  if (!HasIndex(tables_.fonts, index)) index = 0;
  int font = FindFontVariant(FontName(index), bold, italic);
  if (font < 0) font = FindFontFile(FontName(index));
  // An entry without a platform font starts over with index 0. At index 0 the search stops even
  // without a font, so it recurses at most once.
  return font >= 0 || index == 0 ? Fonts().FontName(font) : FindRealFontName(0, bold, italic);
}

QelResult QelDrwHeaderGroup::GetRealFontFromHeader(int index, int bold, int italic,
                                                   QelUnicodeString& fontName) const {
  fontName = RealFontName(index, bold, italic);
  // Only the default entry can report a failure, since for another index the name found may be
  // that of the default font.
  return fontName.IsEmpty() && index == 0 ? kQelFalse : kQelOk;
}

void QelDrwHeaderGroup::MatchStoredForm() {
  auto& [fonts, colors, version] = tables_;
  // Tables read from a string are in that form already, and keep their version.
  if (fonts.Size() != 1 && HasOpaqueColors(colors)) return;
  // The stored form has at least two fonts, so a lone default is doubled.
  if (fonts.Size() == 1) fonts.Append(fonts[1]);
  // A colour 0x11223300 becomes 0x112233FF; the default at place 1 stays 0.
  for (int place = 2; place <= colors.Size(); ++place) colors[place] = OpaqueColor(colors[place]);
  Changed();
}

QelDrwHeaderGroup::Stamp QelDrwHeaderGroup::NewStamp() {
  static std::uint64_t issued = 0;
  // Counting starts at 1, so a new stamp is never `None`.
  return stamp_ = Stamp{++issued};
}

// The entries are not compared here: the caller must know that they are equal, because `Take` will
// then skip the copy.
void QelDrwHeaderGroup::ShareVersion(const Tables& alike) { tables_.version = alike.version; }

void QelDrwHeaderGroup::Refill(const Tables& kept, Stamp stamp) {
  // With the same stamp, the tables are those of that text plus what was added since, and taking
  // the kept copy would lose the additions.
  if (stamp == stamp_ || stamp == Stamp::None) return;
  Take(kept);
  stamp_ = stamp;
}
