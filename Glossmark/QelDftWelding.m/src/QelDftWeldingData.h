#pragma once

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
/// Of a symbol below `kFirstWeldingVersionWithSevenPerSide`, and from it on.
inline constexpr int kEarlierWeldingTexts = 5;
inline constexpr int kWeldingTexts = 15;
/// Of a symbol of the current layout.
inline constexpr int kWeldingListSize = 14;

/// The stored texts that stand for themselves: the size and length of each side, and the
/// reference beyond the tail. Texts 6 to 15 are further places of the rows.
inline constexpr int kWeldingSizeText[kWeldingSides] = {1, 4};
inline constexpr int kWeldingLengthText[kWeldingSides] = {2, 5};
inline constexpr int kWeldingReferenceText = 3;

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
  /// With "MR" or "M" lettered beside the glyph.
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
/// drawn and where it stands.
struct QelDftWeldKind {
  int code = 0;
  const char16_t* name = u"";
  std::string_view styleWord{};
  QelDftWeldGlyph glyph = QelDftWeldGlyph::Plain;
  QelDftWeldPlace place = QelDftWeldPlace::OnItsSide;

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
  static bool HasCurrentLayout(int version) {
    return version >= kFirstWeldingVersionWithSevenPerSide;
  }
  /// 5 or 15.
  static int GetTextCount(int version) {
    return HasCurrentLayout(version) ? kWeldingTexts : kEarlierWeldingTexts;
  }
};
