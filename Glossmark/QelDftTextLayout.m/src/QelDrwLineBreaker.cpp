/*
 * Cuts a text into pieces for wrapped lines, given how many characters still fit. A cut holds the
 * characters to show and the count it uses up, which is larger when blanks are dropped at the
 * break. A started line may refuse a piece and leave it to the next line, while an empty line
 * takes at least one character of what is left, so wrapping always advances.
 */
#include "QelDrwLineBreaker.h"

#include <algorithm>

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kHyphen = u'-';

// Whether the first `count` characters, at least one, end with a word that may end a line.
bool IsWordEnd(std::u16string_view text, std::size_t count) {
  const char16_t last = text[count - 1];
  // The end of the text is no word end unless it is a hyphen: "ab cd" has its only one after "ab".
  return last == kHyphen || (last != kBlank && count < text.size() && text[count] == kBlank);
}

// The largest such count up to `limit`, or 0.
std::size_t LastWordEnd(std::u16string_view text, std::size_t limit) {
  while (limit > 0 && !IsWordEnd(text, limit)) --limit;
  return limit;
}

bool SplitsSurrogatePair(std::u16string_view text, std::size_t count) {
  constexpr char16_t kBlockMask = 0xFC00, kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00;
  return count > 0 && count < text.size() && (text[count - 1] & kBlockMask) == kHighSurrogates &&
         (text[count] & kBlockMask) == kLowSurrogates;
}

// Of a word that is cut, at least one character goes to the next line.
std::size_t CountInsideWord(std::u16string_view text, std::size_t fitting) {
  const std::size_t count = std::min(fitting, text.size() - 1);
  // Steps back by one when the cut would part a surrogate pair.
  return count - SplitsSurrogatePair(text, count);
}

}  // namespace

QelDrwLineBreaker::QelDrwLineBreaker(std::u16string_view text)
    : text_(text), lastWordEnd_(LastWordEnd(text, text.size())) {}

bool QelDrwLineBreaker::EndsWithBreak(std::u16string_view text) {
  return text.ends_with(kBlank) || text.ends_with(kHyphen);
}

std::optional<QelDrwLineBreaker::Cut> QelDrwLineBreaker::CutOnStartedLine(std::size_t fitting,
                                                                          bool afterBreak) const {
  if (fitting == 0) return std::nullopt;
  // While a word end is still ahead, a word that does not fit is left whole for the next line.
  if (HasWordEnd()) return CutAfterWord(fitting);
  if (Rest().starts_with(kBlank)) return CutDroppingBlanks(1);
  // After a break the word can move down whole; otherwise it is cut here.
  const std::size_t count = afterBreak ? 0 : CountInsideWord(Rest(), fitting);
  return count == 0 ? std::nullopt : std::optional(CutAt(count));
}

QelDrwLineBreaker::Cut QelDrwLineBreaker::CutOnEmptyLine(std::size_t fitting) const {
  const std::u16string_view rest = Rest();
  if (rest.empty()) return CutAt(0);
  const std::size_t firstCharacter = SplitsSurrogatePair(rest, 1) ? 2 : 1;
  if (const auto cut = CutAfterWord(std::max(fitting, firstCharacter))) return *cut;
  if (!HasWordEnd() && rest.starts_with(kBlank)) return CutDroppingBlanks(1);
  // "abcdef gh" with 4 fitting gives "abcd".
  return CutAt(std::max(CountInsideWord(rest, fitting), firstCharacter));
}

std::optional<QelDrwLineBreaker::Cut> QelDrwLineBreaker::CutAfterWord(std::size_t fitting) const {
  const std::size_t count = LastWordEnd(Rest(), fitting);
  return count == 0 ? std::nullopt : std::optional(CutDroppingBlanks(count));
}

QelDrwLineBreaker::Cut QelDrwLineBreaker::CutAt(std::size_t count) const {
  return {Rest().substr(0, count), count};
}

QelDrwLineBreaker::Cut QelDrwLineBreaker::CutDroppingBlanks(std::size_t count) const {
  const std::u16string_view rest = Rest();
  // "ab  cd" cut at 2 shows "ab" and uses up 4; with only blanks left, the search finds nothing
  // and `min` gives the size.
  return {rest.substr(0, count), std::min(rest.find_first_not_of(kBlank, count), rest.size())};
}
