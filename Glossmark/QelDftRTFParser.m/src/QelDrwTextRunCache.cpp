#include "QelDrwTextRunCache.h"

#include <algorithm>
#include <array>

#include "QelDrwTextRTFParserServices.h"

using Codec = QelDrwTextRTFParserServices;

namespace {

// The copies of a text share its stored string until they are edited: that very string, when it
// was the last parsed, gives its runs and tables again without a second reading. Only a
// string held elsewhere too can come back, so no other is kept.
struct LastParse {
  QelDrwTextRunCache::Shared stored;
  QelListPtrQelDrwTextGroup runs;
  QelDrwHeaderGroup header;
  std::shared_ptr<const QelDrwHeaderGroup::Tables> tables;
};

LastParse& Last() {
  static LastParse last;
  return last;
}

bool IsLastParsed(const QelDrwTextRunCache::Shared& stored) {
  return stored && Last().stored.get() == stored.get();
}

}  // namespace

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Load(const QelUnicodeString& stored) {
  LoadRuns(stored);
  return Resume();
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Load(const Shared& stored) {
  LoadRuns(stored);
  return Resume();
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Resume() {
  if (IsLoaded()) Codec::GetHeaderGroup()->Refill(*tables_, stamp_);
  return runs_;
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::LoadRuns(const QelUnicodeString& stored) {
  return IsLoaded() && (Mirrors(stored) || stored == *mirrored_) ? runs_ : Reload(stored);
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::LoadRuns(const Shared& stored) {
  if (!stored) return LoadRuns(QelUnicodeString());
  if (!IsLoaded() || (!Mirrors(*stored) && *stored != *mirrored_)) return Reload(stored);
  // An equal string takes the place of the mirrored one, so that the next look is quick.
  mirrored_ = stored;
  return runs_;
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Reload(const QelUnicodeString& stored) {
  mirrored_ = Shared::Make(stored);
  Parse();
  return runs_;
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Reload(const Shared& stored) {
  if (!stored) return Reload(QelUnicodeString());
  mirrored_ = stored;
  Parse();
  return runs_;
}

const QelUnicodeString& QelDrwTextRunCache::Encode() {
  if (!QEL_CHECK(IsLoaded())) {
    static const QelUnicodeString kNothing;
    return mirrored_ ? *mirrored_ : kNothing;
  }
  QelDrwHeaderGroup& header = *Codec::GetHeaderGroup();
  header.Refill(*tables_, stamp_);
  // Written where the last one was, the string then takes only the room it needs.
  static QelUnicodeString encoded;
  Codec::EncodeString(&runs_, encoded);
  mirrored_ = QelShared<QelUnicodeString>::Make(encoded);
  header.MatchStoredForm();
  KeepTables(header);
  return *mirrored_;
}

void QelDrwTextRunCache::KeepAddedEntries() {
  Resume();
  KeepTables(*Codec::GetHeaderGroup());
}

void QelDrwTextRunCache::Parse() {
  QelDrwHeaderGroup& header = *Codec::GetHeaderGroup();
  LastParse& last = Last();
  if (IsLastParsed(mirrored_)) {
    runs_ = last.runs;
    header = last.header;
    tables_ = last.tables;
    stamp_ = header.NewStamp();
    return;
  }
  header.Clean();
  // What cannot be read stays out of the runs; a stored text is never refused.
  QelGoOn(Codec::Parse(mirrored_.get(), &runs_), "a stored text is never refused");
  KeepTables(header);
  if (mirrored_.UseCount() > 1) last = {mirrored_, runs_, header, tables_};
}

void QelDrwTextRunCache::KeepTables(QelDrwHeaderGroup& header) {
  using Tables = QelDrwHeaderGroup::Tables;
  // The tables kept last; most texts have one of a few.
  static std::array<std::shared_ptr<const Tables>, 4> recent;
  const Tables& tables = header.GetTables();
  // Tables that did not change since they were kept need no search.
  if (!tables_ || tables_->version != tables.version) {
    const auto alike = std::ranges::find_if(recent, [&](const auto& kept) {
      return kept &&
             (kept->version == tables.version || (kept->fonts.Items() == tables.fonts.Items() &&
                                                  kept->colors.Items() == tables.colors.Items()));
    });
    std::shared_ptr<const Tables> found =
        alike != recent.end() ? *alike : std::make_shared<const Tables>(tables);
    std::shift_right(recent.begin(), alike != recent.end() ? alike + 1 : recent.end(), 1);
    recent.front() = found;
    header.ShareVersion(*found);
    tables_ = std::move(found);
  }
  stamp_ = header.NewStamp();
}
