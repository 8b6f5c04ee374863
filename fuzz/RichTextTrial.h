#pragma once

// What must hold for any stored string. The fuzzer searches for inputs that break it, and the tests
// replay those in fuzz/corpus.

#include <string_view>

#include "QelDrwComplexTextRep.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelDrwTextRunCache.h"

#include "platform/drafting/QelDftStandard.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/system/QelLog.h"

inline bool HasConsistentPositions(const QelListPtrQelDrwTextGroup& runs) {
  int end = 0;
  for (const QelDrwTextGroup& run : runs) {
    end += run.Length();
    if (run.EndPosition() != end) return false;
  }
  return !runs.IsEmpty();
}

/// The characters that are stored as themselves; symbols and glyph codes are left out.
inline std::u16string PrintedCharacters(const QelListPtrQelDrwTextGroup& runs) {
  std::u16string characters;
  for (const QelDrwTextGroup& run : runs) {
    if (run.RawFieldIndex() >= 0) characters += run.Text().View();
  }
  return characters;
}

/// Lays the runs out with settings taken from the bits of `choice`, and uses the rep.
inline bool LaysOutInLines(const QelListPtrQelDrwTextGroup& runs, std::size_t choice,
                           bool wrapped) {
  static const auto standard = QelMake<QelDftStandard>(DftStandardName_ISO);
  const auto take = [&choice](int count) {
    return static_cast<int>(std::exchange(choice, choice / count) % count);
  };
  QelDrwComplexTextVisuData data;
  data.version = take(31);
  data.wrappingActive = wrapped;
  data.wrappingWidth = static_cast<float>(take(40));
  data.lineSpacingMode = QelDrwLineSpacingMode{take(4)};
  data.annotationKind = QelDrwTextKind{take(5)};
  data.frameData.type = QelDrwFrameType{take(static_cast<int>(kQelLastFrameShape) + 1)};
  data.anchorPoint = take(32);
  data.subTextFrame = take(2);
  data.stackScripts = take(2);

  const auto bag = QelMake<QelDrwCpxText2DBagRep>();
  bag->Init(&runs, standard.Get(), {}, QelDrwTextRTFParserServices::GetHeaderGroup(), data);
  QelDrwComplexTextRep& text = *bag->GetComplexTextRep();
  text.SetEditMode();
  const int start = take(runs.TextLength() + 2);
  const bool outlined = !text.GetSelectionOutline(start, take(runs.TextLength() + 2)).empty();
  text.ResetEditMode();

  int primitives = 0;
  for (const QelDrwComplexTextLine& line : text.GetVisibleLines()) {
    if (line.firstPrimitive != primitives || line.primitiveCount == 0) return false;
    primitives += line.primitiveCount;
  }
  return outlined && text.CreateFlattenedCopy()->GetGPSize() == primitives;
}

/// Reads `input`, in UTF-8, lays it out, writes it, reads it again and writes it once more. Gives
/// what went wrong, or null.
inline const char* TryRichText(std::string_view input) {
  // Unknown symbols are logged, and rightly so.
  const QelLogRedirection silence([](std::string_view) {});
  QelDrwTextRunCache first, second;
  const QelListPtrQelDrwTextGroup& runs = first.Load(input);
  if (!HasConsistentPositions(runs)) return "the end positions do not add up";

  const std::size_t choice = std::hash<std::string_view>()(input);
  if (!LaysOutInLines(runs, choice, false)) return "the lines are inconsistent";
  if (!LaysOutInLines(runs, choice, true)) return "the wrapped lines are inconsistent";

  const QelUnicodeString& written = first.Encode();
  const QelListPtrQelDrwTextGroup& reread = second.Load(written);
  if (!HasConsistentPositions(reread)) return "the end positions do not add up after writing";
  if (PrintedCharacters(reread) != PrintedCharacters(runs)) return "writing changed the characters";
  if (second.Encode() != written) return "writing again changed the string";
  return nullptr;
}
