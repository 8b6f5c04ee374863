/*
 * Turns stored text into runs and back, around one header group for the whole process. Parsing
 * adds a text's tables to that group and encoding writes whatever tables it then holds, so they
 * must be those of the runs being encoded.
 */
#include "QelDrwTextRTFParserServices.h"

#include <optional>

#include "QelDrwRTFReader.h"
#include "QelDrwRTFWriter.h"

namespace {

std::optional<QelDrwHeaderGroup>& SharedHeader() {
  static std::optional<QelDrwHeaderGroup> header;
  return header;
}

}  // namespace

QelResult QelDrwTextRTFParserServices::Parse(const QelUnicodeString* text,
                                             QelListPtrQelDrwTextGroup* list, bool headerOnly) {
  if (!text || !list) return kQelOk;
  QelDrwHeaderGroup& header = *GetHeaderGroup();
  header.DropStamp();
  QelDrwRTFReader(*list, header, headerOnly).Read(text->View());
  return kQelOk;
}

void QelDrwTextRTFParserServices::EncodeString(const QelListPtrQelDrwTextGroup* list,
                                               QelUnicodeString& out, EncodeMode mode) {
  out.Clear();
  out += u'{';
  if (mode == EncodeMode::Header || mode == EncodeMode::HeaderAndRuns) {
    QelDrwRTFWriter(out).WriteHeader(*GetHeaderGroup());
  }
  // A null list still gets its braces, so Runs then gives just {}.
  if (mode > EncodeMode::Header && list) {
    for (const QelDrwTextGroup& run : *list) run.EncodeGroup(out);
  }
  out += u'}';
}

QelDrwHeaderGroup* QelDrwTextRTFParserServices::GetHeaderGroup() {
  auto& header = SharedHeader();
  return header ? &*header : &header.emplace();
}

// Pointers from GetHeaderGroup end here; its next call makes a fresh group.
void QelDrwTextRTFParserServices::DeleteHeaderGroup() { SharedHeader().reset(); }
