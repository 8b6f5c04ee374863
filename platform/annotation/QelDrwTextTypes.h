#pragma once

// The coded values of the text interfaces.

/// A yes or no as the text-properties interfaces pass it: any value but 0 is yes.
using QelBoolean = unsigned char;

/// An index into `SymbolList`.
using QelDrwSymbol = int;
constexpr QelDrwSymbol kQelNoSymbol = -1;

enum class QelDrwJustification : int { Left = 1, Center = 2, Right = 3, Justified = 4 };

enum class QelDrwWrappingMode : int {
  None = 0,
  Fixed = 1,
  /// At the width that the text has when the mode is set.
  OwnWidth = 2,
};

enum class QelDrwLineSpacingDefinition : int { BottomToTop = 1, BaseToCap = 2, BaseToBase = 3 };

enum class QelDrwMirroringDefinition : int {
  None = 1,
  UpsideDown = 2,
  LeftToRight = 3,
  Both = 4,
  AutoFlip = 5,
};

/// How a text is mirrored, as it is stored.
enum class QelDrwMirrorCode : int { None = 0, UpsideDown = 1, LeftToRight = 2, Both = 3 };

enum class QelDrwPitchDefinition : int { Variable = 0, Fixed = 1 };

enum class QelDrwUnitDisplayMode : int { Hidden = 0, Shown = 1 };

/// The box that an anchor point lies on. An anchor code is one of these plus 1 to 9, counted by
/// columns from the top left.
enum class QelDrwAnchorType : int { Text = 0, CapAndBaseline = 10, WithFrame = 20, Symbol = 30 };

/// The small settings of a text. Each is an integer unless marked as a double.
enum class QelDrwTextParameter : int {
  SubTextFrame = 0,
  AutoFlip = 1,
  LineSpacing = 2,         ///< Double.
  CharacterSlant = 3,      ///< Double.
  CharacterExpansion = 4,  ///< Double.
  LineSpacingMode = 5,
  Mirroring = 6,
  FontPitch = 7,
  UnitDisplay = 8,
  FixedScale = 9,
  BackField = 10,
  SuperscriptOffset = 11,  ///< Double.
  SuperscriptSize = 12,    ///< Double.
  SubscriptOffset = 13,    ///< Double.
  SubscriptSize = 14,      ///< Double.
  Blanking = 15,
  TextBoxDisplay = 16,
  Version = 17,
};
