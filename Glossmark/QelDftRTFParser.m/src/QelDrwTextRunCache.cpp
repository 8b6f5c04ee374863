#include "QelDrwTextRunCache.h"

#include "QelDrwTextRTFParserServices.h"

using Codec = QelDrwTextRTFParserServices;

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Load(const QelUnicodeString& stored) {
  LoadRuns(stored);
  return Resume();
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Resume() {
  Codec::GetHeaderGroup()->Refill(tables_, stamp_);
  return runs_;
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::LoadRuns(const QelUnicodeString& stored) {
  return IsLoaded() && stored == mirrored_ ? runs_ : Reload(stored);
}

QelListPtrQelDrwTextGroup& QelDrwTextRunCache::Reload(const QelUnicodeString& stored) {
  QelDrwHeaderGroup& header = *Codec::GetHeaderGroup();
  mirrored_ = stored;
  header.Clean();
  Codec::Parse(&mirrored_, &runs_);
  KeepTables(header);
  return runs_;
}

const QelUnicodeString& QelDrwTextRunCache::Encode() {
  if (!QEL_CHECK(IsLoaded())) return mirrored_;
  QelDrwHeaderGroup& header = *Codec::GetHeaderGroup();
  header.Refill(tables_, stamp_);
  Codec::EncodeString(&runs_, mirrored_);
  header.MatchStoredForm();
  KeepTables(header);
  return mirrored_;
}

void QelDrwTextRunCache::KeepAddedEntries() {
  Resume();
  KeepTables(*Codec::GetHeaderGroup());
}

void QelDrwTextRunCache::KeepTables(QelDrwHeaderGroup& header) {
  tables_ = header.GetTables();
  stamp_ = header.NewStamp();
}
