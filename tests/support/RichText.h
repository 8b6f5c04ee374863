#pragma once

#include <string>

#include "QelDrwTextRTFParserServices.h"

inline QelDrwHeaderGroup& SharedHeader() { return *QelDrwTextRTFParserServices::GetHeaderGroup(); }

/// The runs of a stored string, whose tables the shared header group then holds.
inline QelListPtrQelDrwTextGroup ReadRuns(const QelUnicodeString& stored) {
  QelListPtrQelDrwTextGroup runs;
  SharedHeader().Clean();
  QelDrwTextRTFParserServices::Parse(&stored, &runs);
  return runs;
}

/// The texts and symbol names of the runs with "|" between them, a link as "[index:text]".
inline std::string Outline(const QelListPtrQelDrwTextGroup& runs) {
  std::string outline;
  for (const QelDrwTextGroup& run : runs) {
    if (&run != &runs[1]) outline += '|';
    const std::string content = (run.Symbol() + run.Text()).ToUtf8();
    const int field = run.RawFieldIndex();
    outline += field == 0 ? content : '[' + std::to_string(field) + ':' + content + ']';
  }
  return outline;
}
