/*
 * Lays both run lists out as one view per character and counts how many agree from the front, then
 * from the back. `Map` answers from those counts and the two lengths alone. The run lists
 * therefore need to last only through the constructor.
 */
#include "QelDrwPositionMap.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

namespace {

/// One view per position: a character of a run's text, or the name of its symbol.
std::vector<std::u16string_view> CharactersOf(const QelListPtrQelDrwTextGroup& runs) {
  std::vector<std::u16string_view> characters;
  characters.reserve(static_cast<std::size_t>(std::max(runs.TextLength(), 0)));
  for (const QelDrwTextGroup& run : runs) {
    const std::u16string_view text = run.Text().View();
    for (std::size_t at = 0; at < text.size(); ++at) characters.push_back(text.substr(at, 1));
    if (run.IsSymbol()) characters.push_back(run.Symbol().View());
  }
  return characters;
}

}  // namespace

QelDrwPositionMap::QelDrwPositionMap(const QelListPtrQelDrwTextGroup& before,
                                     const QelListPtrQelDrwTextGroup& after) {
  const auto old = CharactersOf(before), now = CharactersOf(after);
  lengthBefore_ = static_cast<int>(old.size());
  lengthAfter_ = static_cast<int>(now.size());
  const int shorter = std::min(lengthBefore_, lengthAfter_);
  while (alikeAtStart_ < shorter && old[alikeAtStart_] == now[alikeAtStart_]) ++alikeAtStart_;
  // Characters counted at the start are not counted again: "aa" to "aaa" gives 2 and 0. For "abc"
  // to "abXc" the counts are 2 and 1, so position 3 moves to 4.
  while (alikeAtStart_ + alikeAtEnd_ < shorter &&
         old[lengthBefore_ - alikeAtEnd_ - 1] == now[lengthAfter_ - alikeAtEnd_ - 1]) {
    ++alikeAtEnd_;
  }
}

std::optional<int> QelDrwPositionMap::Map(int position) const {
  if (position <= alikeAtStart_) return position;
  if (position <= lengthBefore_ - alikeAtEnd_) return std::nullopt;
  // A position beyond the text stays as far beyond it.
  const std::int64_t moved = std::int64_t{position} + lengthAfter_ - lengthBefore_;
  // The sum is made in 64 bits and capped, since a position near the largest `int` could overflow
  // when the text grows.
  return static_cast<int>(std::min<std::int64_t>(moved, std::numeric_limits<int>::max()));
}
