#pragma once

// What must hold for any text of separated values. The fuzzer searches for inputs that break it,
// and the tests replay those in fuzz/separated-values.

#include <string>
#include <string_view>

#include "QelDftSeparatedValues.h"

/// The records written back with every field quoted, its quotes doubled, and a line feed after
/// each record.
inline std::string WriteQuoted(const QelDftSeparatedRecords& records, char separator) {
  std::string text;
  for (const QelListValQelUnicodeString& row : records.rows) {
    for (int field = 1; field <= row.Size(); ++field) {
      if (field > 1) text += separator;
      text += QelDftSeparatedValues::kQuote;
      for (const char c : row[field].ToUtf8()) {
        if (c == QelDftSeparatedValues::kQuote) text += c;
        text += c;
      }
      text += QelDftSeparatedValues::kQuote;
    }
    text += QelDftSeparatedValues::kRecordEnd;
  }
  return text;
}

/// Parses `input` with the comma and with the semicolon, writes the records back quoted and parses
/// them again. Gives what went wrong, or null.
inline const char* TrySeparatedValues(std::string_view input) {
  for (const char separator : {',', ';'}) {
    QelDftSeparatedRecords records;
    QelDftSeparatedValues::Parse(input, separator, records);
    int largest = 0;
    for (const QelListValQelUnicodeString& row : records.rows) {
      if (row.IsEmpty()) return "a record has no field";
      largest = std::max(largest, row.Size());
    }
    if (largest != records.largestFieldCount) return "the largest field count is wrong";
    if (records.rows.IsEmpty() != input.empty())
      return "a text gave no record, or nothing gave one";
    QelDftSeparatedRecords reread;
    QelDftSeparatedValues::Parse(WriteQuoted(records, separator), separator, reread);
    if (!(reread.rows == records.rows)) return "the quoted records read back otherwise";
  }
  return nullptr;
}
