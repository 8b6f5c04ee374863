#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/QelExport.h"

/// One UTF-16 unit.
using QelUnicodeChar = char16_t;
/// A narrow string, in UTF-8.
using QelString = std::string;

/// A string of UTF-16 units, one per text position. Offsets count from 0 and are clamped to the
/// string. Malformed input to a conversion becomes U+FFFD.
class QEL_API QelUnicodeString {
 public:
  QelUnicodeString() = default;
  /// From UTF-8. A null pointer is the empty string, here and for wide strings.
  QelUnicodeString(const char* utf8) : QelUnicodeString(std::string_view(utf8 ? utf8 : "")) {}
  QelUnicodeString(const std::string& utf8) : QelUnicodeString(std::string_view(utf8)) {}
  QelUnicodeString(std::string_view utf8);
  QelUnicodeString(const char16_t* units) : units_(units) {}
  QelUnicodeString(std::u16string_view units) : units_(units) {}
  QelUnicodeString(std::u16string units) : units_(std::move(units)) {}
  explicit QelUnicodeString(QelUnicodeChar unit) : units_(1, unit) {}
  explicit QelUnicodeString(const wchar_t* wide);

  static QelUnicodeString FromNumber(int number) { return std::to_string(number); }

  int GetLengthInChar() const { return static_cast<int>(units_.size()); }
  bool IsEmpty() const { return units_.empty(); }
  QelUnicodeChar operator[](int offset) const { return units_[static_cast<std::size_t>(offset)]; }
  std::u16string_view View() const { return units_; }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

  QelUnicodeString SubString(int offset, int count) const;
  /// The offset of the first occurrence at or after `from`, or -1.
  int SearchSubString(const QelUnicodeString& wanted, int from = 0) const;

  QelUnicodeString& Append(std::u16string_view units) {
    units_ += units;
    return *this;
  }
  QelUnicodeString& operator+=(const QelUnicodeString& other) { return Append(other.units_); }
  QelUnicodeString& operator+=(QelUnicodeChar unit) {
    units_ += unit;
    return *this;
  }
  /// Replaces `count` units at `offset`; with a count of 0 it inserts.
  void Replace(int offset, int count, std::u16string_view units);
  void Clear() { units_.clear(); }

  QelString ToUtf8() const;
  std::wstring ToWide() const;
  /// A zero-terminated copy from `malloc`, for a caller to `free`; null when memory is short.
  wchar_t* ToWideBuffer() const;

  friend bool operator==(const QelUnicodeString&, const QelUnicodeString&) = default;
  friend auto operator<=>(const QelUnicodeString&, const QelUnicodeString&) = default;
  friend QelUnicodeString operator+(QelUnicodeString left, const QelUnicodeString& right) {
    left += right;
    return left;
  }

 private:
  std::u16string units_;
};

template <>
struct std::hash<QelUnicodeString> {
  std::size_t operator()(const QelUnicodeString& text) const noexcept {
    return std::hash<std::u16string_view>()(text.View());
  }
};
