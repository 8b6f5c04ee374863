#pragma once

// The coded values that annotations and leaders of every kind share.

/// What the angle of an annotation is measured from.
enum class DftOrientationReference : int { Sheet = 0, View = 1, FixedInSheet = 2, FixedInView = 3 };

constexpr bool IsValid(DftOrientationReference reference) {
  return reference >= DftOrientationReference::Sheet &&
         reference <= DftOrientationReference::FixedInView;
}

/// Whether the angle of the view must be taken off the annotation's to draw it in the view.
constexpr bool IsSheetOriented(DftOrientationReference reference) {
  return reference == DftOrientationReference::Sheet ||
         reference == DftOrientationReference::FixedInSheet;
}

/// What a move does to the associative position of an annotation.
enum class DftAssociativityMode : int { Keep = 0, Remove = 1 };

/// What is drawn in the place of an annotation's text.
enum class QelDftTextBoxDisplay : int { Value = 1, Box = 3, Hidden = 4 };

/// The symbol at the bend of a leader, next to its annotation.
enum class QelLeaderAnchorSymbol : int {
  None = 0,
  Circle = 1,
  DoubleCircle = 2,
  SquareWithSideBar = 3,
  SquareWithFrontBar = 4,
  HalfCircle = 5,
  DoubleHalfCircle = 6,
  HalfSquareWithSideBar = 7,
  HalfSquareWithFrontBar = 8,
  Flag = 9,
  FlagAndCircle = 10,
};

constexpr bool IsValid(QelLeaderAnchorSymbol symbol) {
  return symbol >= QelLeaderAnchorSymbol::None && symbol <= QelLeaderAnchorSymbol::FlagAndCircle;
}

/// The anchor symbol that an annotation holds, in "AnchorLeaderSymbol", for those of its leaders
/// that have none of their own.
enum class DftAnchorSymbol : int { None = 1, Flag = 2, Circle = 3, FlagAndCircle = 4 };
