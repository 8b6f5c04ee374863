#pragma once

#include <string>
#include <string_view>

#include "Glossmark.h"

#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

/// The records of a text of separated values, each a list of its fields in file order. A record
/// holds at least one field.
struct QelDftSeparatedRecords {
  QelList<QelListValQelUnicodeString> rows;
  /// The largest number of fields of a record.
  int largestFieldCount = 0;
};

/// The one reader of separated values, which the table import and the bill-of-material source
/// share. A field between quotes may hold separators and line feeds, two quotes in it give one,
/// and the enclosing quotes are dropped. A quote inside a field that does not start with one opens
/// a quoted stretch there, and text after a closing quote joins the field. An empty line gives a
/// record of one empty field, a last line without a line feed is read, and a quote that is never
/// closed keeps its field, the rest of the text.
class GLOSSMARK_API QelDftSeparatedValues {
 public:
  static constexpr char kQuote = '"';
  static constexpr char kRecordEnd = '\n';

  /// The comma, or the semicolon when the decimal point of the current C locale begins with a
  /// comma.
  static char GetLocaleSeparator();
  /// Reads the whole file into `bytes`, once, through the platform's file layer in text `mode`
  /// ("r" or "rt"). `kQelFail` when it cannot be opened, sized or read; an empty file gives no
  /// bytes and 0.
  static QelResult ReadFile(const QelUnicodeString& path, const char* mode, std::string& bytes);
  /// Parses UTF-8 `bytes` in one pass and appends their records to `records`.
  static void Parse(std::string_view bytes, char separator, QelDftSeparatedRecords& records);
};
