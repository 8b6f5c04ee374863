#include "QelDftSeparatedValues.h"

#include <clocale>
#include <cstdint>
#include <vector>

#include "platform/system/QelFile.h"

namespace {

/// Gathers the fields of the records while the text is read.
class RecordBuilder {
 public:
  explicit RecordBuilder(QelDftSeparatedRecords& records) : records_(records) {}

  void AddField(std::string_view field) {
    if (startsRecord_ || records_.rows.IsEmpty()) {
      records_.rows.Append({});
      startsRecord_ = false;
    }
    QelListValQelUnicodeString& row = records_.rows[records_.rows.Size()];
    row.Append(QelUnicodeString(field));
    records_.largestFieldCount = std::max(records_.largestFieldCount, row.Size());
  }
  void EndRecord() { startsRecord_ = true; }

 private:
  QelDftSeparatedRecords& records_;
  bool startsRecord_ = true;
};

}  // namespace

char QelDftSeparatedValues::GetLocaleSeparator() {
  const std::lconv* locale = std::localeconv();
  return locale && locale->decimal_point && locale->decimal_point[0] == ',' ? ';' : ',';
}

QelResult QelDftSeparatedValues::ReadFile(const QelUnicodeString& path, const char* mode,
                                          std::string& bytes) {
  unsigned int file = 0;
  if (QelFOpen(path, mode, &file) < 0) return kQelFail;
  std::uint32_t size = 0;
  QelResult result = QelFSize(file, &size) < 0 ? kQelFail : kQelOk;
  if (QelSucceeded(result) && size > 0) {
    // One buffer for the whole file: a read takes a whole line, and text only gets shorter.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    const int capacity = static_cast<int>(std::min<std::uint32_t>(size, INT32_MAX - 1) + 1);
    bytes.reserve(size);
    while (QelFEof(file) == 1) {
      const int count = QelFGets(buffer.data(), capacity, file);
      if (count < 0) {
        // Nothing left after a last line feed ends the reading; any other failed read fails it.
        if (QelFEof(file) != 0) result = kQelFail;
        break;
      }
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
  }
  QelFClose(file);
  return result;
}

void QelDftSeparatedValues::Parse(std::string_view bytes, char separator,
                                  QelDftSeparatedRecords& records) {
  RecordBuilder builder(records);
  std::string field;
  // The quotes met since the field's last reset; only its sign, parity and reaching 3 matter.
  std::int64_t quotes = 0;
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const std::size_t feed = bytes.find(kRecordEnd, lineStart);
    const std::size_t lineEnd = feed == std::string_view::npos ? bytes.size() : feed;
    for (std::size_t at = lineStart; at < lineEnd; ++at) {
      const char c = bytes[at];
      if (c == kQuote) ++quotes;
      if (quotes > 0 && quotes % 2 == 0 && (c == separator || at + 1 == lineEnd)) quotes = 0;
      if (c == separator && quotes <= 0) {
        builder.AddField(field);
        field.clear();
      } else if (c != kQuote || (quotes % 2 == 1 && quotes >= 3)) {
        field += c;
      }
    }
    if (quotes == 0) {
      builder.AddField(field);
      field.clear();
      builder.EndRecord();
    } else if (feed != std::string_view::npos) {
      field += kRecordEnd;
    }
    lineStart = lineEnd + 1;
  }
  // A quote that is never closed keeps its field.
  if (quotes != 0) builder.AddField(field);
}
