#pragma once

#include <concepts>
#include <cstdint>

/// A run of bits in a packed 32-bit word.
struct BitField {
  int shift;
  int width;

  constexpr std::uint32_t Max() const { return (std::uint32_t{1} << width) - 1; }
  constexpr bool Fits(int value) const { return static_cast<std::uint32_t>(value) <= Max(); }

  constexpr int Read(std::integral auto word) const {
    return static_cast<int>(static_cast<std::uint32_t>(word) >> shift & Max());
  }

  /// `word` with the low bits of `value` in this field and all other bits kept.
  template <std::integral Word>
  [[nodiscard]] constexpr Word With(Word word, int value) const {
    const std::uint32_t bits = (static_cast<std::uint32_t>(value) & Max()) << shift;
    return static_cast<Word>((static_cast<std::uint32_t>(word) & ~(Max() << shift)) | bits);
  }
};
