#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/system/QelUnicodeString.h"

/// One row of a table that pairs stored words (in ASCII) with codes and is read in both directions.
template <class Code>
struct WordCode {
  std::string_view word;
  Code code;
};

template <class Code, std::size_t N>
std::optional<Code> CodeOfWord(const WordCode<Code> (&table)[N], const QelUnicodeString& word) {
  for (const auto& row : table) {
    if (std::ranges::equal(row.word, word.View())) return row.code;
  }
  return std::nullopt;
}

/// The word of the first row with that code.
template <class Code, std::size_t N>
constexpr std::optional<std::string_view> WordOfCode(const WordCode<Code> (&table)[N], Code code) {
  for (const auto& row : table) {
    if (row.code == code) return row.word;
  }
  return std::nullopt;
}
