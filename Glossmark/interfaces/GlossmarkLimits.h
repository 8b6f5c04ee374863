#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/QelMathConstants.h"

// The bounds on everything that a stored document or a caller could make large or deep, and on
// the numbers that a caller gives.

// A coordinate, length, size, offset, delta, ratio or angle that a caller gives is a finite number
// of admissible magnitude, as `QelIsAdmissible` of the platform's math tests (below 1e9), or it is
// refused with 0x80070057 and nothing is stored. The bounds below are tighter where the stored form
// is tighter.

/// The largest font size and line spacing, in millimetres, and the largest character scale: a text
/// stores their thousandths as integers. A larger one, or one that is no finite number, is refused
/// with 0x80070057.
constexpr double kMaxTextSize = 1e6;

/// The largest magnitude of a character spacing, in millimetres: a text stores its
/// hundred-thousandths as an integer. A larger one is refused with 0x80070057.
constexpr double kMaxTextSpacing = 1e4;

/// Whether a font size or a character scale that a caller gives may be stored: neither is
/// negative.
inline bool IsAdmissibleTextSize(double value) {
  return std::isfinite(value) && value >= 0 && value <= kMaxTextSize;
}

/// Whether a line spacing that a caller gives may be stored: lines may also be drawn closer.
inline bool IsAdmissibleLineSpacing(double value) {
  return std::isfinite(value) && std::abs(value) <= kMaxTextSize;
}

/// Whether a character spacing that a caller gives may be stored.
inline bool IsAdmissibleTextSpacing(double value) {
  return std::isfinite(value) && std::abs(value) <= kMaxTextSpacing;
}

/// The largest red, green or blue component of a colour that a caller gives: a greater one is
/// refused with 0x80070057.
constexpr unsigned kMaxColorComponent = 255;

inline bool IsAdmissibleColor(unsigned red, unsigned green, unsigned blue) {
  return red <= kMaxColorComponent && green <= kMaxColorComponent && blue <= kMaxColorComponent;
}

/// A font entry of a rich text with a higher number is ignored.
constexpr int kMaxFontNumber = 32767;

/// The longest chain of leaders, each on the one before, that a leader may carry.
constexpr int kMaxLeaderNesting = 100;

/// A text range fills a list of strings up with empty ones to this size at most.
constexpr int kMaxPaddedTextListSize = 65536;

/// The most rows, and the most columns, of a table: a count beyond is refused with 0x80070057.
constexpr int kMaxTableLines = 65535;

/// The most cells of a table: a table of more is neither made nor grown (0x80070057), and a stored
/// one reads as many of its stored rows as fit.
constexpr int kMaxTableCells = 1 << 20;

/// The count that a caller's list of strings or objects for a table gives, held to one beyond the
/// most cells before anything is added to it: a list that claims more fills no table.
inline int HeldTableListCount(int count) { return std::clamp(count, 0, kMaxTableCells + 1); }

/// Whether a column width, or a size of a whole list or of a new table, that a caller gives may be
/// stored: an admissible length that is not negative. Another is refused with 0x80070057.
inline bool IsAdmissibleTableSize(double size) { return size >= 0 && QelIsAdmissible(size); }

/// Whether a height that a caller gives one row may be stored: any admissible length, one below 0
/// as well, is stored as it is. Another is refused with 0x80070057.
inline bool IsAdmissibleRowHeight(double height) { return QelIsAdmissible(height); }

/// A size that a table holds, as it is drawn and as texts are wrapped to it: one that is not
/// admissible, as a damaged document may hold, counts as 0. The table keeps it as it is held.
inline double DrawnTableSize(double size) { return QelIsAdmissible(size) ? size : 0.0; }

/// The most cells of an imported table unless "Qel_Table_Max_Cells_Number" sets more: a larger
/// file is refused.
constexpr int kDefaultImportCells = 10000;

/// The largest value that "Qel_Table_Max_Cells_Number" may give; a higher one gives the default.
constexpr int kMaxImportCells = 999999;

/// The most characters that a column of a bill of material may be counted wide: its width is
/// measured on a text of that many letters. A wider one is refused with 0x80070057.
constexpr int kMaxColumnCharacters = 10000;

/// The most rows of a tolerance frame: the rows of a stored frame beyond are not read, and a row
/// beyond is neither added nor reached.
constexpr int kMaxFrameRows = 1000;

/// The most boxes of a row of a tolerance frame: a greater stored number reads as this many, and
/// no box is inserted beyond.
constexpr int kMaxFrameBoxes = 1000;

/// The most vertices of a callout's cutting line: a profile with more fails the build, and a
/// stored line reads its first vertices only.
constexpr int kMaxCalloutVertices = 10000;
