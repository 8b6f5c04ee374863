#pragma once

#include "QelDrwHeaderGroup.h"

/// Appends the stored form of tables and runs to a string.
class QelDrwRTFWriter {
 public:
  explicit QelDrwRTFWriter(QelUnicodeString& out) : out_(out) {}

  void WriteHeader(const QelDrwHeaderGroup& header);
  void WriteRun(const QelDrwTextGroup& run);

 private:
  void WriteTables(const QelDrwHeaderGroup& header);
  void WriteFont(int number, const QelUnicodeString& name);
  void WriteColor(int color);
  void WriteFormat(const QelDrwRunFormat& format);
  void WriteApplicativeWords(const QelDrwTextGroup& run);
  void WriteWord(std::u16string_view word);
  void WriteWord(std::u16string_view word, int number);
  /// `escape`(character) gives how a character is written when it cannot stand for itself, and
  /// empty when it can.
  template <auto escape>
  void WriteEscaped(std::u16string_view text);
  void WriteName(std::u16string_view name);

  QelUnicodeString& out_;
};
