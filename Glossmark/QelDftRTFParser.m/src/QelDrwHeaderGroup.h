#pragma once

#include <cstdint>

#include "QelDrwTextGroup.h"

#include "platform/fonts/QelFont.h"

/// The font and colour tables against which the indexes of runs resolve. One instance is shared by
/// the process (`QelDrwTextRTFParserServices::GetHeaderGroup`) and describes the text that filled
/// it last. As a run, it holds the properties of an empty run list.
///
/// Indexes count from 0. Index 0 is the default, and is never found by a search. The look-ups
/// answer `kQelOk` when the entry was there and `kQelFalse` when it was not.
class GLOSSMARK_API QelDrwHeaderGroup : public QelDrwTextGroup {
 public:
  struct Tables {
    QelListValQelUnicodeString fonts;
    QelRawCollint colors;
    /// Tells these entries from others: a copy keeps it, and every change takes a new one. Equal
    /// entries may still differ in it.
    std::uint64_t version = 0;
  };
  /// Tells one filling of the tables from every other.
  enum class Stamp : std::uint64_t { None = 0 };

  /// The name of an entry that holds no font.
  static constexpr std::u16string_view kUndefinedFont = u"Undefined Font";

  QelDrwHeaderGroup();
  QelDrwHeaderGroup(const QelDrwHeaderGroup&) = default;
  /// Copies the tables only when they are other entries than these.
  QelDrwHeaderGroup& operator=(const QelDrwHeaderGroup& other);

  /// Keeps the first entry of each table, and drops the stamp.
  void Clean();

  /// Sets an entry, filling the table up to it. A negative index appends and receives the new one.
  void AddFontToHeader(int& index, const QelUnicodeString& name);
  /// Sets an entry. An index outside the table appends and receives the new one.
  void AddColorToHeader(int& index, int color);

  QelResult GetFontFromHeader(int index, QelUnicodeString& name) const;
  QelResult GetFontFromHeader(const QelUnicodeString& name, int& index) const;
  QelResult GetColorFromHeader(int index, int& color) const;
  /// Finds a colour by its red, green and blue, or appends it. A negative index always appends.
  QelResult GetIndexFromHeader(int color, int& index);
  /// The platform font of that style, or of another style, or else the default font.
  QelResult GetRealFontFromHeader(int index, int bold, int italic,
                                  QelUnicodeString& fontName) const;

  /// What `GetFontFromHeader` and `GetRealFontFromHeader` give, without a copy.
  const QelUnicodeString& FontName(int index) const;
  const QelUnicodeString& RealFontName(int index, bool bold, bool italic) const;
  /// The type of the platform font that an entry names, that of the default font for one unknown.
  QelFontType FontType(int index) const;
  /// The font list's index of a family in that style, or else in any; negative when it has none.
  static int FindFontVariant(const QelUnicodeString& name, bool bold, bool italic);

  const QelListValQelUnicodeString& GetListOfHeaderFont() const { return tables_.fonts; }
  const QelRawCollint& GetListOfHeaderColor() const { return tables_.colors; }

  const Tables& GetTables() const { return tables_; }
  /// Makes the tables what reading their stored form would give.
  void MatchStoredForm();
  /// Marks the tables as those of one text, until the next `Clean` or parse.
  Stamp NewStamp();
  void DropStamp() { stamp_ = Stamp::None; }
  /// Takes a kept copy back, unless the tables still bear its stamp: entries added since then stay.
  void Refill(const Tables& kept, Stamp stamp);
  /// Takes the version of tables that have the same entries, so that they are told alike at once.
  void ShareVersion(const Tables& alike);

 private:
  /// After each change of the tables.
  void Changed();
  void Take(const Tables& tables);
  const QelUnicodeString& FindRealFontName(int index, bool bold, bool italic) const;

  /// What `RealFontName` found last, for tables of that version.
  struct FoundFont {
    std::uint64_t version = 0;
    int index = 0;
    bool bold = false;
    bool italic = false;
    const QelUnicodeString* name = nullptr;
  };

  /// What `FontType` found last, for tables of that version.
  struct FoundType {
    std::uint64_t version = 0;
    int index = -1;
    QelFontType type = QelFontType::Stroke;
  };

  Tables tables_;
  Stamp stamp_ = Stamp::None;
  mutable FoundFont found_;
  mutable FoundType foundType_;
};
