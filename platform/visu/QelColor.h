/*
 * Holds a colour as four integer components and packs it into one 32-bit word and back, red in the
 * highest byte and alpha in the lowest.
 */
#pragma once

#include <cstdint>

/// Components from 0 to 255. The default is opaque black.
struct QelColor {
  static constexpr int kMaxComponent = 255;

  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = kMaxComponent;

  /// From 0xRRGGBBAA.
  static constexpr QelColor FromWord(std::uint32_t word) {
    const auto byte = [word](int shift) { return static_cast<int>(word >> shift & kMaxComponent); };
    return {byte(24), byte(16), byte(8), byte(0)};
  }
  constexpr std::uint32_t ToWord() const {
    // The mask keeps the low eight bits, so a component out of range wraps instead of spilling
    // into its neighbours: 256 packs as 0, and -1 as 255.
    const auto byte = [](int value) { return static_cast<std::uint32_t>(value) & kMaxComponent; };
    return byte(red) << 24 | byte(green) << 16 | byte(blue) << 8 | byte(alpha);
  }
  constexpr QelColor WithAlpha(int other) const { return {red, green, blue, other}; }
  constexpr QelColor Opaque() const { return WithAlpha(kMaxComponent); }

  friend constexpr bool operator==(const QelColor&, const QelColor&) = default;
};

constexpr QelColor kQelBlack{};
constexpr QelColor kQelWhite{255, 255, 255};
