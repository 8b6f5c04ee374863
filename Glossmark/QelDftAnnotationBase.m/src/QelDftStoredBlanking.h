#pragma once

// How the models of the kinds store a blanking mode: as a code of two bits, in which the first two
// modes that the text properties give are exchanged.

#include <algorithm>
#include <iterator>

/// The blanking mode, 0 to 2, of each stored code; code 3 is none.
inline constexpr int kQelBlankingOfStoredCode[] = {1, 0, 2};
inline constexpr int kQelInvalidStoredBlankingCode = 3;

constexpr bool QelIsStoredBlanking(int mode) {
  return mode >= 0 && mode < static_cast<int>(std::size(kQelBlankingOfStoredCode));
}
/// Of a mode for which `QelIsStoredBlanking` holds.
constexpr int QelStoredBlankingCode(int mode) {
  return static_cast<int>(std::ranges::find(kQelBlankingOfStoredCode, mode) -
                          std::begin(kQelBlankingOfStoredCode));
}
/// Of a code other than `kQelInvalidStoredBlankingCode`.
constexpr int QelBlankingOfStoredCode(int code) {
  return kQelBlankingOfStoredCode[static_cast<std::size_t>(code)];
}
