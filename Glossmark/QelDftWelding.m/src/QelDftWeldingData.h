#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "Glossmark.h"

#include "platform/system/QelBitField.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

class QelBaseUnknown;
class QelISpecAttrAccess;

/// The first model version whose symbol list has seven elements a side and whose texts are 15; its
/// texts stand in columns.
inline constexpr int kFirstWeldingVersionWithSevenPerSide = 21;
inline constexpr int kWeldingSides = 2;
/// The welds of a side, each with its contour, that the current layout holds; the earlier one holds
/// the first.
inline constexpr int kWeldingPositions = 3;
/// A place of a symbol's texts. It is numbered as the stored text that it shows while the sides are
/// not swapped, and converts to that number; on swapped sides it shows its partner's. The places
/// stand in pairs across the line, `kWeldingPlacePairs`, but for the reference beyond the tail.
enum QelDftWeldingPlace : int { kWeldingReference = 3 };

/// Size and length are the first texts of columns 0 and 2 by the line, each with a second line
/// beyond it; the symbol texts stand in the symbol column beyond the welds, the stagger texts after
/// the stagger mark, and the own texts by a weld that has them.
enum class QelDftWeldingPair : int { Size, SizeLine, Symbol, Own, Length, LengthLine, Stagger };
/// The upper place shows side 1 on unswapped sides.
struct QelDftWeldingPlacePair {
  QelDftWeldingPair pair;
  int upper;
  int lower;
  /// Of a symbol below `kFirstWeldingVersionWithSevenPerSide` too.
  bool earlier = false;
};
inline constexpr QelDftWeldingPlacePair kWeldingPlacePairs[] = {
    {QelDftWeldingPair::Size, 1, 4, true},   {QelDftWeldingPair::SizeLine, 6, 8},
    {QelDftWeldingPair::Symbol, 10, 11},     {QelDftWeldingPair::Own, 14, 15},
    {QelDftWeldingPair::Length, 2, 5, true}, {QelDftWeldingPair::LengthLine, 7, 9},
    {QelDftWeldingPair::Stagger, 12, 13},
};

/// The stored texts of a symbol of the current layout: two a pair, and the reference.
inline constexpr int kWeldingTexts = 2 * static_cast<int>(std::size(kWeldingPlacePairs)) + 1;
/// Of a symbol below `kFirstWeldingVersionWithSevenPerSide`.
inline constexpr int kEarlierWeldingTexts = 5;

/// For each place from 0 to `kWeldingTexts`, the row of `kWeldingPlacePairs` that holds it and
/// whether it stands below the line: the pairs read the other way, so that a drawing looks a place
/// up without a search. The reference, and 0, read as above the line in the first row.
struct QelDftWeldingPlaceOf {
  int pair = 0;
  int row = 0;
};
inline constexpr auto kWeldingPlaceIndex = [] {
  std::array<QelDftWeldingPlaceOf, kWeldingTexts + 1> index{};
  for (int pair = 0; pair < static_cast<int>(std::size(kWeldingPlacePairs)); ++pair) {
    const QelDftWeldingPlacePair& of = kWeldingPlacePairs[pair];
    index[static_cast<std::size_t>(of.upper)] = {.pair = pair, .row = 0};
    index[static_cast<std::size_t>(of.lower)] = {.pair = pair, .row = 1};
  }
  return index;
}();
/// Of a symbol of the current layout.
inline constexpr int kWeldingListSize = 14;

/// The model version in the packed parameter "GlobalParameter".
inline constexpr BitField kWeldingVersionBits{.shift = 2, .width = 8};

/// The byte fields of "IdentificationLine".
inline constexpr BitField kWeldingSideSwapBits{.shift = 0, .width = 8};
inline constexpr BitField kWeldingIdentificationBits{.shift = 8, .width = 8};
inline constexpr BitField kWeldingForcedTailBits{.shift = 16, .width = 8};
/// The frame of the reference text.
inline constexpr BitField kWeldingFrameTypeBits{.shift = 24, .width = 8};

/// What one element of the symbol list holds.
enum class QelDftWeldField : int { Symbol = 0, Contour = 1, Finish = 2 };

/// How a weld, contour or finish is drawn beyond the glyph that the standard maps its name to.
enum class QelDftWeldGlyph : int {
  Plain,
  /// From the eighth version on, in the first symbol font whatever the standard says.
  FirstSymbolFont,
  /// A fillet: its contour and finish lie along its slope.
  Fillet,
  /// Set back, its contour and finish in their own fonts.
  MeltThrough,
  /// With its letters beside the glyph, set in from its left or, for two, out of it.
  BackingMR,
  BackingM,
  /// Taller than its glyph.
  SurfaceJoint,
  InclinedJoint,
  /// A finish that stands upright under its own text height.
  Perpendicular,
  /// A finish lettered beside its glyph with its own name.
  Letter,
};

/// Where a weld stands with respect to the reference line and its texts.
enum class QelDftWeldPlace : int {
  OnItsSide,
  /// Drawn once across the line when both sides have it first.
  AcrossTheLine,
  /// Set on one side, it is set on the other too, and leaves it with it.
  OnBothSides,
  /// With a text of its own in the symbol column, places 14 and 15.
  WithItsText,
};

/// One weld kind, contour or finish: its code in the symbol list, its name (for the standard's
/// glyph and the public names), its word in a style (none when a style cannot give it), how it is
/// drawn, where it stands and the letters that a backing shows beside its glyph.
struct QelDftWeldKind {
  int code = 0;
  const char16_t* name = u"";
  std::string_view styleWord{};
  QelDftWeldGlyph glyph = QelDftWeldGlyph::Plain;
  QelDftWeldPlace place = QelDftWeldPlace::OnItsSide;
  std::u16string_view letters{};

  /// Code 0 of each field, "NoWelding".
  bool IsNone() const { return code == 0; }
};

/// Where a field of one side and position stands in the symbol list: its element from 1, and the
/// byte of it that holds the field, or the whole element.
struct QelDftWeldSlot {
  int element = 0;
  int shift = 0;
  bool wholeElement = true;
  /// Why there is no slot, when `element` is -1.
  QelResult refusal = kQelOk;
};

/// The two layouts of the symbol list, as one table, and the words of its values.
struct GLOSSMARK_API QelDftWeldingData {
  /// Of side 1 to 2 and position 1 to 3 (a finish takes position 1); element 0 for others.
  static QelDftWeldSlot GetSlot(bool currentLayout, QelDftWeldField field, int side, int position);
  static bool IsValidSide(int side) { return side == 1 || side == 2; }
  static bool IsValidPosition(int position) { return position >= 1 && position <= 3; }

  /// The kind of code `number`; that of code 0, "NoWelding", for a number outside the field.
  static const QelDftWeldKind& GetKind(QelDftWeldField field, int number);
  static QelUnicodeString GetName(QelDftWeldField field, int number) {
    return QelUnicodeString(GetKind(field, number).name);
  }
  /// 0 for a name outside the field.
  static int GetNumber(QelDftWeldField field, const QelUnicodeString& name);
  /// The value of a field in the symbol list; 0 beyond its end.
  static int ReadSlot(const QelISpecAttrAccess& attributes, QelDftWeldSlot slot);
  /// Rewrites the list of a symbol below `kFirstWeldingVersionWithSevenPerSide` in the current
  /// layout, every field in its new place, and stamps the current version; the symbol keeps its
  /// graphic properties. Nothing for a symbol of the current layout.
  static QelResult UpgradeSymbolLayout(QelBaseUnknown* symbol);

  /// The kinds of a field, by their codes from 0 on.
  static std::span<const QelDftWeldKind> GetKinds(QelDftWeldField field);
  static bool IsKnown(QelDftWeldField field, int number) {
    return number >= 0 && number < static_cast<int>(GetKinds(field).size());
  }

  /// The model version that decides the list layout, the number of texts and the drawing rules of
  /// `symbol`: its stored one, or the current annotation version for a symbol stored by a later
  /// release; 0 without its model.
  static int GetLayoutVersion(QelBaseUnknown* symbol);
  /// The same, read from the attributes of a symbol known to have its model.
  static int GetLayoutVersion(const QelISpecAttrAccess& attributes);
  static bool HasCurrentLayout(int version) {
    return version >= kFirstWeldingVersionWithSevenPerSide;
  }
  /// 5 or 15.
  static int GetTextCount(int version) {
    return HasCurrentLayout(version) ? kWeldingTexts : kEarlierWeldingTexts;
  }

  /// The place of `pair` in row 0, above the line, or row 1, below it.
  static constexpr QelDftWeldingPlace GetPlace(QelDftWeldingPair pair, int row) {
    const QelDftWeldingPlacePair& of = kWeldingPlacePairs[static_cast<std::size_t>(pair)];
    return QelDftWeldingPlace{row == 0 ? of.upper : of.lower};
  }
  /// The row of `place`, 0 above the line and 1 below it; 0 for the reference.
  static constexpr int GetRow(QelDftWeldingPlace place) { return IndexOf(place).row; }
  /// The row of pairs that holds `place`; the first for the reference.
  static constexpr const QelDftWeldingPlacePair& GetPair(QelDftWeldingPlace place) {
    return kWeldingPlacePairs[IndexOf(place).pair];
  }
  /// The place that shows the stored text of `place` once the sides are swapped: its partner, and
  /// the reference itself.
  static constexpr QelDftWeldingPlace GetPartner(QelDftWeldingPlace place) {
    if (place == kWeldingReference) return place;
    const QelDftWeldingPlacePair& of = GetPair(place);
    return QelDftWeldingPlace{of.upper == place ? of.lower : of.upper};
  }

 private:
  /// A place beyond the list reads as the reference.
  static constexpr const QelDftWeldingPlaceOf& IndexOf(QelDftWeldingPlace place) {
    const bool listed = place >= 0 && place <= kWeldingTexts;
    return kWeldingPlaceIndex[static_cast<std::size_t>(listed ? place : kWeldingReference)];
  }
};
