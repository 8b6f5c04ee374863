#pragma once

/// The symbols that end leaders and mark points. Hollow ones let what lies behind show through;
/// the closed arrow, the circle, the white square and the triangle hide it.
enum class QelSymbolType : int {
  /// Stands for the triangle of a datum feature where a leader is asked for.
  DatumTriangle = -2,
  /// The drafting standard chooses.
  Automatic = -1,
  None = 0,
  Cross = 1,
  Plus = 2,
  Slash = 11,
  SimpleArrow = 14,
  /// A hollow closed arrow.
  SymetricArrow = 15,
  ClosedArrow = 16,
  FilledArrow = 17,
  /// A hollow circle.
  SymetricCircle = 18,
  Circle = 19,
  FilledCircle = 20,
  CrossCircle = 21,
  WhiteFilledSquare = 22,
  BlackFilledSquare = 23,
  Triangle = 24,
  FilledTriangle = 25,
  /// A hollow square.
  Square = 26,
  DoubleArrow = 30,
  WaveArrow = 31,
  DoubleFilledArrow = 32,
  NoArrow = 33,
};

/// Whether `code` names one of the symbols above: an end of a line takes no other.
constexpr bool QelIsSymbolType(int code) {
  using enum QelSymbolType;
  switch (QelSymbolType{code}) {
    case DatumTriangle:
    case Automatic:
    case None:
    case Cross:
    case Plus:
    case Slash:
    case SimpleArrow:
    case SymetricArrow:
    case ClosedArrow:
    case FilledArrow:
    case SymetricCircle:
    case Circle:
    case FilledCircle:
    case CrossCircle:
    case WhiteFilledSquare:
    case BlackFilledSquare:
    case Triangle:
    case FilledTriangle:
    case Square:
    case DoubleArrow:
    case WaveArrow:
    case DoubleFilledArrow:
    case NoArrow:
      return true;
  }
  return false;
}
