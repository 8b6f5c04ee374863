/*
 * Reads and builds the indicators of a tolerance frame, row by row, in attribute lists of the
 * frame's own feature. Rows and indicators are counted from 1, and the number of rows comes from
 * the tolerance type list, not from the list of indicator entries, which may be shorter. The
 * readers go through `EntryOf` and leave the frame as it is, while the two Add methods go through
 * `MakeEntryOf`, which extends the entry list as far as needed. `RetrieveTextRanges` walks a frame
 * through the interface and collects the caption texts.
 */
#include <algorithm>

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

using Catalog = QelKeySetDraftCatalog;
using AnnCatalog = QelKeySetAnnCatalog;

// The types that `AddAdjacentIndicator` accepts. The inline indication is not among them, because
// a row holds a single one under its own key and `AddInlineIndication` makes it.
constexpr std::string_view kAdjacentIndicatorTypes[] = {
    DfAnnIntersectionPlaneIndicator, DfAnnOrientationPlaneIndicator, DfAnnCollectionPlaneIndicator,
    DfAnnDirectionFeatureIndicator};

/// A frame keeps one entry per row in `DftGDTIndicatorRows`; the entry of a row without indicators
/// may be null or missing. Each entry holds the row's adjacent indicators in order and its inline
/// indication.
class QelEDftGDTIndicatorSet : public virtual QelIAnnIndicatorSet {
  QEL_CLASS(QelEDftGDTIndicatorSet, QelBaseUnknown);

 public:
  QelResult GetNbRows(int* count) override {
    QEL_REQUIRE_POINTER(count);
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var frame = this;
    QEL_REQUIRE_HANDLE(frame);
    *count = frame->GetListSize(Catalog::GetKeyDftGDTToleranceType());
    return kQelOk;
  }

  // A valid row without an entry has 0 indicators and succeeds; a row outside the frame fails and
  // leaves `count` untouched.
  QelResult GetNbAdjacentIndicators(int row, int* count) override {
    QEL_REQUIRE_POINTER(count);
    if (!HasRow(row)) return kQelInvalidArg;
    const QelISpecAttrAccess_var entry = EntryOf(row);
    *count = entry ? entry->GetListSize(AnnCatalog::GetKeyAnnIndicatorRowIndicators()) : 0;
    return kQelOk;
  }

  QelResult GetAdjacentIndicator(int row, int index, QelBaseUnknown_var& indicator) override {
    indicator = nullptr;
    if (!HasRow(row)) return kQelInvalidArg;
    const QelISpecAttrAccess_var entry = EntryOf(row);
    const QelAttrKey key = AnnCatalog::GetKeyAnnIndicatorRowIndicators();
    // The index is checked against the entry's own list, so with two indicators 1 and 2 pass,
    // while 0 and 3 are refused. A row without an entry refuses every index.
    if (!entry || index < 1 || index > entry->GetListSize(key)) return kQelInvalidArg;
    indicator = entry->GetSpecObject(key, index);
    return QelOkIf(indicator);
  }

  QelResult GetInlineIndication(int row, QelBaseUnknown_var& indication) override {
    indication = nullptr;
    if (!HasRow(row)) return kQelInvalidArg;
    const QelISpecAttrAccess_var entry = EntryOf(row);
    if (entry) indication = entry->GetSpecObject(AnnCatalog::GetKeyAnnIndicatorRowIndication());
    // `kQelFalse` tells a valid row that has no indication apart from a bad row, which gives
    // `kQelInvalidArg`.
    return indication ? kQelOk : kQelFalse;
  }

  QelResult AddAdjacentIndicator(int row, std::string_view lateType,
                                 QelBaseUnknown_var& indicator) override {
    indicator = nullptr;
    const bool known =
        std::ranges::find(kAdjacentIndicatorTypes, lateType) != std::end(kAdjacentIndicatorTypes);
    // Type and row are checked before `MakeEntryOf`, so a refused call does not leave a new empty
    // entry in the frame.
    if (!known || !HasRow(row)) return kQelInvalidArg;
    const QelISpecAttrAccess_var entry = MakeEntryOf(row);
    if (!entry) return kQelFail;
    const QelISpecObject_var created = NewPart(lateType);
    // No position is given, so the indicator goes to the end of the list and the order of the
    // calls is the order in the row.
    QEL_TRY(entry->SetSpecObject(AnnCatalog::GetKeyAnnIndicatorRowIndicators(), created));
    indicator = created;
    return kQelOk;
  }

  QelResult AddInlineIndication(int row, QelBaseUnknown_var& indication) override {
    indication = nullptr;
    if (!HasRow(row)) return kQelInvalidArg;
    const QelISpecAttrAccess_var entry = MakeEntryOf(row);
    if (!entry) return kQelFail;
    const QelAttrKey key = AnnCatalog::GetKeyAnnIndicatorRowIndication();
    // An indication that is already there is kept: a second call creates nothing and hands back
    // the first one.
    if (!entry->GetSpecObject(key))
      QEL_TRY(entry->SetSpecObject(key, NewPart(DfAnnInlineIndication)));
    // The indication is read back from the entry, so success means that the row really holds it.
    indication = entry->GetSpecObject(key);
    return QelOkIf(indication);
  }

 private:
  bool HasRow(int row) {
    int count = 0;
    return QelSucceeded(GetNbRows(&count)) && row >= 1 && row <= count;
  }

  // Does not compare the row with the number of rows; the callers do that with `HasRow` first. A
  // null result means that the row has no entry yet.
  QelISpecAttrAccess_var EntryOf(int row) {
    const QelISpecAttrAccess_var frame = this;
    return frame ? QelISpecAttrAccess_var(
                       frame->GetSpecObject(Catalog::GetKeyDftGDTIndicatorRows(), row))
                 : nullptr;
  }

  /// The entry of the row, made when it has none.
  QelISpecAttrAccess_var MakeEntryOf(int row) {
    if (!HasRow(row)) return nullptr;
    if (QelISpecAttrAccess_var entry = EntryOf(row)) return entry;
    const QelISpecAttrAccess_var frame = this;
    const QelAttrKey rows = Catalog::GetKeyDftGDTIndicatorRows();
    // Rows before this one need a place in the list, or the new entry would belong to the wrong
    // row. For row 3 and an empty list, two null entries are added, and the new one then becomes
    // the third.
    while (frame->GetListSize(rows) < row - 1) {
      if (QelFailed(frame->SetSpecObject(rows, nullptr))) return nullptr;
    }
    const QelISpecObject_var entry = NewPart(kIndicatorRowType);
    // Position 0 appends, which is right when the list ends just before the row. If the list
    // already reaches the row, its place holds null and is filled instead: with five places and a
    // null third, row 3 is written at position 3.
    const int position = frame->GetListSize(rows) < row ? 0 : row;
    if (!entry || QelFailed(frame->SetSpecObject(rows, entry, position))) return nullptr;
    return EntryOf(row);
  }

  QelISpecObject_var NewPart(std::string_view lateType) {
    const QelISpecObject_var frame = this;
    return QelOsmSUHandler(lateType, kQelAnnCatalog).Instanciate(frame->GetFeatContainer());
  }

  static constexpr char kIndicatorRowType[] = "AnnIndicatorRow";
};

}  // namespace

QEL_BIND("DftGDT", QelIAnnIndicatorSet, QelEDftGDTIndicatorSet);

// Appends to `ranges` without clearing it. The order is row by row, the adjacent indicators first
// and the inline indication last. Parts that cannot be read or have no caption are skipped, but a
// failure to count rows or indicators ends the walk, and the ranges found so far stay in the list.
QelResult QelAnnIndicatorServices::RetrieveTextRanges(const QelBaseUnknown_var& frame,
                                                      QelList<QelIDftTextRange_var>& ranges) {
  const QelIAnnIndicatorSet_var set = frame;
  if (!set) return kQelFail;
  int rows = 0;
  QEL_TRY(set->GetNbRows(&rows));
  for (int row = 1; row <= rows; ++row) {
    int count = 0;
    QEL_TRY(set->GetNbAdjacentIndicators(row, &count));
    QelBaseUnknown_var part;
    for (int index = 1; index <= count; ++index) {
      if (QelFailed(set->GetAdjacentIndicator(row, index, part))) continue;
      const QelIAnnInlineIndicationModel_var model = part;
      if (QelIDftTextRange_var range = model ? model->GetCaptionTextRange() : nullptr) {
        ranges.Append(std::move(range));
      }
    }
    if (QelFailed(set->GetInlineIndication(row, part))) continue;
    const QelIAnnInlineIndicationModel_var model = part;
    if (QelIDftTextRange_var range = model ? model->GetCaptionTextRange() : nullptr) {
      ranges.Append(std::move(range));
    }
  }
  return kQelOk;
}
