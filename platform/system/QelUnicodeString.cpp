/*
 * Converts text between UTF-8, UTF-16 and wide strings, and cuts, searches and edits the stored
 * UTF-16 units. A conversion loops over a shrinking view, taking one code point off the front and
 * appending it in the target encoding. The take functions need a view that is not empty and
 * consume at least one unit, which is what ends the loops. An unpaired surrogate may stay in the
 * stored units; it becomes U+FFFD only on the way to UTF-8.
 */
#include "platform/system/QelUnicodeString.h"

#include <algorithm>
#include <bit>
#include <span>

#include "platform/system/QelBuffer.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;
constexpr int kContinuationBits = 6;
// The first code point that needs 1, 2, 3 and 4 bytes in UTF-8.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, kFirstSupplementary};
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == sizeof(char16_t);

bool IsHighSurrogate(char32_t c) { return c >= kFirstHighSurrogate && c < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t c) { return c >= kFirstLowSurrogate && c < kSurrogatesEnd; }
bool IsSurrogate(char32_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }

template <class String>
auto TakeFront(String& text) {
  const auto front = text.front();
  text.remove_prefix(1);
  return front;
}

char32_t TakeCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(TakeFront(utf8));
  // The leading one bits of the first byte give the sequence length. E2 has three, so E2 82 AC
  // starts from 2, goes to 0x82 and ends at 0x20AC.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > std::ssize(kFirstOfLength)) return kReplacement;
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the view, so that it is decoded as the start of the
    // next code point and not lost.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    c = c << kContinuationBits | (TakeFront(utf8) & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 where two-byte sequences begin.
  return c < kFirstOfLength[length - 1] || IsSurrogate(c) ? kReplacement : c;
}

// An unpaired surrogate is given as it is.
char32_t TakeCodePoint(std::u16string_view& utf16) {
  const char32_t high = TakeFront(utf16);
  if (!IsHighSurrogate(high) || utf16.empty() || !IsLowSurrogate(utf16.front())) return high;
  return kFirstSupplementary + ((high - kFirstHighSurrogate) << kSurrogateBits) +
         (TakeFront(utf16) - kFirstLowSurrogate);
}

void AppendCodePoint(std::u16string& utf16, char32_t c) {
  // Four UTF-8 bytes or a 32-bit wide character can carry more than 0x10FFFF; both are caught here
  // and not in the decoder.
  if (c > kLastCodePoint) c = kReplacement;
  if (c < kFirstSupplementary) {
    utf16 += static_cast<char16_t>(c);
    return;
  }
  // For 0x1F600 the rest is 0xF600: its upper bits, 0x3D, give D83D and its lower ten, 0x200, give
  // DE00.
  c -= kFirstSupplementary;
  utf16 += static_cast<char16_t>(kFirstHighSurrogate + (c >> kSurrogateBits));
  utf16 += static_cast<char16_t>(kFirstLowSurrogate + c % (1 << kSurrogateBits));
}

void AppendCodePoint(std::string& utf8, char32_t c) {
  if (IsSurrogate(c)) c = kReplacement;
  // The index of the first entry above `c` is the byte count: 0x20AC lies below the entry at index
  // 3, so it takes three bytes.
  const auto length = std::ranges::upper_bound(kFirstOfLength, c) - kFirstOfLength;
  auto shift = (length - 1) * kContinuationBits;
  utf8 += static_cast<char>(length == 1 ? c : (0xFF00 >> length) | c >> shift);
  while ((shift -= kContinuationBits) >= 0) utf8 += static_cast<char>(0x80 | (c >> shift & 0x3F));
}

std::size_t Clamped(int value, std::size_t limit) {
  // A negative value becomes 0, so a count of -1 means nothing and not "to the end". Keeping
  // offsets within the length matters because `substr` and `replace` throw beyond it.
  return std::min(static_cast<std::size_t>(std::max(value, 0)), limit);
}

}  // namespace

QelUnicodeString::QelUnicodeString(std::string_view utf8) {
  units_.reserve(utf8.size());
  while (!utf8.empty()) AppendCodePoint(units_, TakeCodePoint(utf8));
}

QelUnicodeString::QelUnicodeString(const wchar_t* wide) {
  // Where wide characters are UTF-16, the two halves of a pair pass through one by one and stand
  // side by side again in `units_`.
  for (; wide && *wide; ++wide) AppendCodePoint(units_, static_cast<char32_t>(*wide));
}

QelUnicodeString QelUnicodeString::SubString(int offset, int count) const {
  return View().substr(Clamped(offset, units_.size()), Clamped(count, units_.size()));
}

int QelUnicodeString::SearchSubString(const QelUnicodeString& wanted, int from) const {
  const std::size_t found = units_.find(wanted.units_, Clamped(from, units_.size()));
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

void QelUnicodeString::Replace(int offset, int count, std::u16string_view units) {
  units_.replace(Clamped(offset, units_.size()), Clamped(count, units_.size()), units);
}

QelString QelUnicodeString::ToUtf8() const {
  QelString utf8;
  utf8.reserve(units_.size());
  for (auto rest = View(); !rest.empty();) AppendCodePoint(utf8, TakeCodePoint(rest));
  return utf8;
}

std::wstring QelUnicodeString::ToWide() const {
  if constexpr (kWideIsUtf16) return {units_.begin(), units_.end()};
  std::wstring wide;
  wide.reserve(units_.size());
  for (auto rest = View(); !rest.empty();) wide += static_cast<wchar_t>(TakeCodePoint(rest));
  return wide;
}

wchar_t* QelUnicodeString::ToWideBuffer() const {
  const std::wstring wide = ToWide();
  return QelCopyToBuffer(std::span(wide.c_str(), wide.size() + 1));
}
