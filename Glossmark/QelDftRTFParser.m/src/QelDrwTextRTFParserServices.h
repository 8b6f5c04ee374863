#pragma once

#include "QelDrwHeaderGroup.h"
#include "QelListPtrQelDrwTextGroup.h"

/// Reads and writes the stored form of a rich text, a subset of RTF.
class GLOSSMARK_API QelDrwTextRTFParserServices {
 public:
  enum class EncodeMode : int { Header = 0, Runs = 1, HeaderAndRuns = 2 };

  /// Fills `list` with at least one run, and adds the tables of the text to the shared header
  /// group, which the caller cleans first. A string that cannot be read gives one default run, and
  /// so does `headerOnly`, which stops after both tables. Always answers `kQelOk`.
  static QelResult Parse(const QelUnicodeString* text, QelListPtrQelDrwTextGroup* list,
                         bool headerOnly = false);
  /// Replaces `out`. The header written is that of the shared header group.
  static void EncodeString(const QelListPtrQelDrwTextGroup* list, QelUnicodeString& out,
                           EncodeMode mode = EncodeMode::HeaderAndRuns);

  /// Never null: the shared header group is made when needed.
  static QelDrwHeaderGroup* GetHeaderGroup();
  static void DeleteHeaderGroup();
};
