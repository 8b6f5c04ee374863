#pragma once

#include <memory>

#include "QelDrwHeaderGroup.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/system/QelShared.h"

/// The runs and tables that mirror a stored rich-text string. An edit goes:
///
///   QelDrwParserGroup::SetString(&cache.Load(stored), start, end, text);
///   Store(cache.Encode());
///
/// The string is parsed again only when it is not the one last loaded or encoded, so a change by
/// another path is noticed, and edits that were not encoded yet last until then. A string that is
/// shared (`Shared`) is mirrored without a copy; once it is, telling that the same string is still
/// stored takes no look at its characters.
class GLOSSMARK_API QelDrwTextRunCache {
 public:
  using Shared = QelShared<const QelUnicodeString>;

  /// The runs of `stored`, at least one, with the shared header group holding their tables.
  QelListPtrQelDrwTextGroup& Load(const QelUnicodeString& stored);
  QelListPtrQelDrwTextGroup& Load(const Shared& stored);
  /// The same for who needs no font or colour: the header group changes only if there is a parse.
  QelListPtrQelDrwTextGroup& LoadRuns(const QelUnicodeString& stored);
  QelListPtrQelDrwTextGroup& LoadRuns(const Shared& stored);
  /// Parses whatever is cached.
  QelListPtrQelDrwTextGroup& Reload(const QelUnicodeString& stored);
  QelListPtrQelDrwTextGroup& Reload(const Shared& stored);
  /// The runs as they were left, whatever is stored by now, with their tables. They must be loaded.
  QelListPtrQelDrwTextGroup& Resume();
  /// Takes over the fonts and colours that an edit has just added, when it is not encoded at once.
  void KeepAddedEntries();

  /// The string to store for the runs, which must be loaded. It includes the fonts and colours
  /// added to the header group since `Load`, unless another text has filled the group in between.
  const QelUnicodeString& Encode();
  /// The string last loaded or encoded, to be stored as it is; null until the runs are loaded.
  const Shared& Mirrored() const { return mirrored_; }
  /// Whether `stored` is that very string, not merely an equal one.
  bool Mirrors(const QelUnicodeString& stored) const {
    return IsLoaded() && &stored == mirrored_.get();
  }

  bool IsLoaded() const { return stamp_ != QelDrwHeaderGroup::Stamp::None; }
  /// Frees everything; the list stays where it is, empty.
  void Clear() { *this = {}; }

 private:
  void Parse();
  void KeepTables(QelDrwHeaderGroup& header);

  Shared mirrored_;
  QelListPtrQelDrwTextGroup runs_;
  // Texts whose tables are alike share one copy.
  std::shared_ptr<const QelDrwHeaderGroup::Tables> tables_;
  QelDrwHeaderGroup::Stamp stamp_ = QelDrwHeaderGroup::Stamp::None;
};
