#pragma once

#include <span>

#include "Glossmark.h"

#include "platform/system/QelBitField.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

class QelBaseUnknown;
class QelISpecAttrAccess;

/// The first model version whose symbol list has seven elements a side and whose texts are 15.
inline constexpr int kFirstWeldingVersionWithSevenPerSide = 21;
inline constexpr int kWeldingSides = 2;
inline constexpr int kWeldingPositions = 3;
/// Of a symbol below `kFirstWeldingVersionWithSevenPerSide`, and from it on.
inline constexpr int kEarlierWeldingTexts = 5;
inline constexpr int kWeldingTexts = 15;
/// Of a symbol of the current layout.
inline constexpr int kWeldingListSize = 14;

/// The model version in the packed parameter "GlobalParameter".
inline constexpr BitField kWeldingVersionBits{.shift = 2, .width = 8};
inline constexpr char kWeldingGlobalParameter[] = "GlobalParameter";

/// The byte fields of "IdentificationLine".
inline constexpr BitField kWeldingSideSwapBits{.shift = 0, .width = 8};
inline constexpr BitField kWeldingIdentificationBits{.shift = 8, .width = 8};
inline constexpr BitField kWeldingForcedTailBits{.shift = 16, .width = 8};
inline constexpr BitField kWeldingFrameTypeBits{.shift = 24, .width = 8};

/// What one element of the symbol list holds.
enum class QelDftWeldField : int { Symbol = 0, Contour = 1, Finish = 2 };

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

  /// "NoWelding" for a number outside the field's words.
  static QelUnicodeString GetName(QelDftWeldField field, int number);
  /// 0 for a name outside them.
  static int GetNumber(QelDftWeldField field, const QelUnicodeString& name);
  /// The value of a field in the symbol list; 0 beyond its end.
  static int ReadSlot(const QelISpecAttrAccess& attributes, QelDftWeldSlot slot);
  /// Rewrites the list of a symbol below `kFirstWeldingVersionWithSevenPerSide` in the current
  /// layout, every field in its new place, and stamps the current version; the symbol keeps its
  /// graphic properties. Nothing for a symbol of the current layout.
  static QelResult UpgradeSymbolLayout(QelBaseUnknown* symbol);

  /// The words of a field, from number 0 on.
  static std::span<const char16_t* const> GetNames(QelDftWeldField field);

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
