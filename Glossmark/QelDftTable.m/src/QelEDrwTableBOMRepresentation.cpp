/*
 * Ties a drafting table to a bill of material and keeps the two in step as items and columns come,
 * go or move. The link is an attribute; row ids, column ids, item bounds and kind are properties.
 * Row ids are stored in upright order, and GetRowIDs and SetRowIDs turn them round for a table
 * shown upside down, so InsertItem, RemoveItem and MoveItem work on rows as they are seen. Those
 * three change the table first, then read the ids again, correct them and store them whole.
 * Positions in the lists count from 1.
 */
#include <algorithm>
#include <limits>

#include "QelDrwTableBOMDirection.h"
#include "QelDrwTableBOMKeys.h"
#include "QelDrwTableBOMTie.h"
#include "QelDrwTableCellAccess.h"
#include "QelDrwTableLines.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

// A null value, or one that does not hold a sequence, gives an empty list, so a caller cannot tell
// a property that is not there from one stored empty. Every item of the sequence is appended,
// which keeps list positions equal to row positions.
QelRawCollint IntegersOf(const CORBAAny* value) {
  QelRawCollint ids;
  const CORBAAnySequence* items = value ? value->As<CORBAAnySequence>() : nullptr;
  if (!items) return ids;
  ids.Items().reserve(items->size());
  for (const CORBAAny& item : *items) {
    std::int32_t id = 0;
    item.Extract(id);
    ids.Append(id);
  }
  return ids;
}

// Follows the same rules as IntegersOf, but for column ids, where an empty string marks a column
// that is tied to no property.
QelListValQelUnicodeString StringsOf(const CORBAAny* value) {
  QelListValQelUnicodeString ids;
  const CORBAAnySequence* items = value ? value->As<CORBAAnySequence>() : nullptr;
  if (!items) return ids;
  for (const CORBAAny& item : *items) {
    QelUnicodeString id;
    item.Extract(id);
    ids.Append(std::move(id));
  }
  return ids;
}

template <class List>
CORBAAny SequenceOf(const List& ids) {
  CORBAAnySequence items;
  items.reserve(ids.Items().size());
  for (const auto& id : ids) {
    using Item = std::decay_t<decltype(id)>;
    // Integers are stored explicitly as std::int32_t because IntegersOf extracts that type; the
    // two must change together or the stored row ids could no longer be read back.
    if constexpr (std::is_same_v<Item, int>) {
      items.emplace_back(static_cast<std::int32_t>(id));
    } else {
      items.emplace_back(id);
    }
  }
  return CORBAAny(std::move(items));
}

}  // namespace

/// A table that shows a bill of material. It keeps nothing itself: the link is an attribute of
/// the table, and the ids are its properties.
class QelEDrwTableBOMRepresentation : public virtual QelIAnnBOMRepresentation {
  GLOSSMARK_CLASS(QelEDrwTableBOMRepresentation, QelBaseUnknown);

 public:
  bool HasAssociatedBOM() override {
    const QelISpecAttrAccess_var attributes = this;
    if (!QEL_CHECK_HANDLE(attributes)) return false;
    // The attribute is added to a table when it is first linked, so a table without the key counts
    // as unlinked, just like one whose key has no value.
    const QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
    return key && attributes->HasValue(key);
  }

  QelBaseUnknown_var GetAssociatedBOM() override {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return {};
    const QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
    if (!key || !attributes->HasValue(key)) return {};
    return attributes->GetSpecObject(key);
  }

  // Links the table to a bill and records which items it shows. The bill, its father and its
  // report are checked before the table is touched, so a bill that fails there leaves the table as
  // it was.
  QelResult SetAssociatedBOM(QelBaseUnknown* bomObject, int first, int last) override {
    const QelIAnnBOM_var bom = bomObject;
    if (!QEL_CHECK_HANDLE(bom)) return kQelInvalidArg;
    // Items are numbered from 1 and 0 means none: the range is checked before anything is linked.
    if (!QEL_CHECK(first >= 0 && last >= 0)) return kQelInvalidArg;
    const QelISpecObject_var bomFeature = bom;
    if (!QEL_CHECK_HANDLE(bomFeature) || !QEL_CHECK(bomFeature->GetFather())) {
      return kQelUnexpected;
    }
    QelIAnnBOMReportRepresentation_var report;
    if (QelFailed(bom->GetReportRepresentation(report)) || !QEL_CHECK_HANDLE(report)) {
      return kQelUnexpected;
    }
    const QelISpecAttrAccess_var attributes = this;
    const QelISpecObject_var table = this;
    QEL_REQUIRE_HANDLE(attributes);
    QEL_REQUIRE_HANDLE(table);
    QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
    if (!key) key = table->AddAttribute(QelKeySetDraftCatalog::GetKeyDrwTableAssociatedBOM());
    QEL_REQUIRE(key);
    // A table shows one bill at most.
    QEL_REQUIRE(!attributes->HasValue(key));
    // The link has to come before the bounds and the kind: WriteItem and SetRepType both refuse a
    // table without an associated bill.
    QEL_REQUIRE(QelSucceeded(attributes->SetSpecObject(key, bomFeature)));
    QEL_REQUIRE(QelSucceeded(SetFirstBOMItem(first)));
    QEL_REQUIRE(QelSucceeded(SetLastBOMItem(last)));
    QEL_REQUIRE(QelSucceeded(SetRepType(kEndingRepType)));
    // The report learns of the table last, when the link, the bounds and the kind are already
    // stored.
    QEL_REQUIRE(QelSucceeded(report->AddRepresentation(table.Get())));
    return kQelOk;
  }

  // A table without a link returns kQelOk with nothing done, so the call can be repeated. The
  // report is told first, because it is reached through the attribute that QelDropBOMTie then
  // unsets.
  QelResult RemoveAssociatedBOM() override {
    const QelISpecAttrAccess_var attributes = this;
    const QelIDrwSubscriber_var subscriber = this;
    QEL_REQUIRE_HANDLE(attributes);
    QEL_REQUIRE_HANDLE(subscriber);
    const QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
    if (!key || !attributes->HasValue(key)) return kQelOk;
    const QelIAnnBOM_var bom = attributes->GetSpecObject(key);
    QEL_REQUIRE_HANDLE(bom);
    QelIAnnBOMReportRepresentation_var report;
    if (QelFailed(bom->GetReportRepresentation(report)) || !QEL_CHECK_HANDLE(report)) {
      return kQelUnexpected;
    }
    QEL_REQUIRE(QelSucceeded(report->RemoveRepresentation(QelISpecObject_var(this).Get())));
    return QelDropBOMTie(QelBaseUnknown_var(this), subscriber.Get());
  }

  // Looks the item up in the stored ids and converts the position to the row as shown. The result
  // is kQelFalse when no ids are stored. An item that is not among the ids still returns kQelOk,
  // with row 0 or, upside down, rows + 1, so a caller must check the row against the table's
  // range.
  QelResult GetRowOfItem(int item, int& row) override {
    row = 0;
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    int first = 0, last = 0;
    QEL_TRY(GetFirstBOMItem(first));
    QEL_TRY(GetLastBOMItem(last));
    QEL_REQUIRE(last >= first);
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const QelRawCollint stored = IntegersOf(properties->GetProperty(kRowIDs));
    if (stored.IsEmpty()) return kQelFalse;
    row = stored.Locate(item);
    // Stored position 1 of 4 rows is shown as row 4 when the table is upside down, and position 4
    // as row 1.
    if (transform == kUpsideDown) row = rows - row + 1;
    return kQelOk;
  }

  // The inverse of GetRowOfItem: a shown row is first turned into a stored position, then read. An
  // untied row succeeds with item 0, and a row outside the stored ids gives kQelFalse.
  QelResult GetItemOfRow(int row, int& item) override {
    item = 0;
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    QEL_REQUIRE(row >= 1);
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    if (transform == kUpsideDown) {
      if (!QEL_CHECK(row <= rows)) return kQelFalse;
      row = rows - row + 1;
    }
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const CORBAAny* value = properties->GetProperty(kRowIDs);
    if (!value) return kQelFalse;
    const QelRawCollint stored = IntegersOf(value);
    if (!QEL_CHECK(stored.HasPosition(row))) return kQelFalse;
    item = stored[row];
    return kQelOk;
  }

  QelResult GetRowIDs(QelRawCollint& ids) override {
    ids.RemoveAll();
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    ids = IntegersOf(properties->GetProperty(kRowIDs));
    // Reversing is its own inverse, so SetRowIDs applies the same step and a list that is read and
    // written back under one transform is stored unchanged.
    if (transform == kUpsideDown) std::reverse(ids.begin(), ids.end());
    return kQelOk;
  }

  // Takes the ids in shown order, one for each row of the table. A list of another length is
  // refused, since a shorter or longer one would put ids against the wrong rows. Callers that add
  // or remove rows must therefore do so before they store the ids.
  QelResult SetRowIDs(const QelRawCollint& ids) override {
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    const QelIProperty_var properties = this;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(properties);
    QEL_REQUIRE_HANDLE(table);
    int publicRows = 0;
    QEL_TRY(table->GetNbRows(&publicRows));
    if (!QEL_CHECK(ids.Size() == publicRows)) return kQelInvalidArg;
    QelRawCollint stored = ids;
    if (transform == kUpsideDown) std::reverse(stored.begin(), stored.end());
    return properties->SetProperty(kRowIDs, SequenceOf(stored));
  }

  // Column ids are read in stored order whatever the display transform is; the upside-down turn
  // applies to rows alone. A column outside the list gives kQelFalse, while an untied column
  // succeeds with an empty id.
  QelResult GetColumnID(int column, QelUnicodeString& id) override {
    id = QelUnicodeString();
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const QelListValQelUnicodeString ids = StringsOf(properties->GetProperty(kColumnIDs));
    if (!ids.HasPosition(column)) return kQelFalse;
    id = ids[column];
    return kQelOk;
  }

  QelResult GetColumnIDs(QelListValQelUnicodeString& ids) override {
    ids.RemoveAll();
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    ids = StringsOf(properties->GetProperty(kColumnIDs));
    return kQelOk;
  }

  // The list must hold one id for each current column, with an empty string for an untied one.
  // SynchronizeColumns relies on this check to catch a table whose columns did not end up as
  // planned.
  QelResult SetColumnIDs(const QelListValQelUnicodeString& ids) override {
    const QelIProperty_var properties = this;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(properties);
    QEL_REQUIRE_HANDLE(table);
    int columns = 0;
    QEL_TRY(table->GetNbColumns(&columns));
    if (!QEL_CHECK(ids.Size() == columns)) return kQelInvalidArg;
    return properties->SetProperty(kColumnIDs, SequenceOf(ids));
  }

  QelResult GetTitleRow(int& row) override { return FindRow(kTitleID, row); }

  QelResult IsTitleAfterItems(bool& after) override {
    after = false;
    QelRawCollint ids;
    if (!Found(GetRowIDs(ids))) return kQelUnexpected;
    // Untied rows hold 0 and are passed over, so the first tied row decides. Ids 0, 1, 2 give true
    // because an item comes first; a list that starts with kTitleID gives false, and so does one
    // with no tied row.
    const auto first = std::find_if(ids.begin(), ids.end(), [](int id) { return id != 0; });
    after = first != ids.end() && *first != kTitleID;
    return kQelOk;
  }

  QelResult GetFirstBOMItem(int& item) override { return ReadItem(kFirstBOMItem, item); }
  QelResult SetFirstBOMItem(int item) override { return WriteItem(kFirstBOMItem, item); }
  QelResult GetFirstItemRow(int& row) override { return FindItemRow(kFirstBOMItem, row); }
  QelResult GetLastBOMItem(int& item) override { return ReadItem(kLastBOMItem, item); }
  QelResult SetLastBOMItem(int item) override { return WriteItem(kLastBOMItem, item); }
  QelResult GetLastItemRow(int& row) override { return FindItemRow(kLastBOMItem, row); }

  QelResult SetRepType(int kind) override {
    // The cast folds the lower bound into the same comparison: a negative kind such as -1 becomes
    // a huge unsigned value and is refused.
    if (!HasAssociatedBOM() || static_cast<unsigned>(kind) > kContinuedRepType)
      return kQelInvalidArg;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    // Stored as std::int16_t, the type that GetRepType extracts.
    return properties->SetProperty(kRepType, CORBAAny(static_cast<std::int16_t>(kind)));
  }

  // A missing property reads as 0. The kind is handed out even when it is neither of the two known
  // ones, so the caller must look at the result before using it.
  QelResult GetRepType(int& kind) override {
    kind = 0;
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const CORBAAny* value = properties->GetProperty(kRepType);
    std::int16_t stored = 0;
    if (value) value->Extract(stored);
    kind = stored;
    return kind == kEndingRepType || kind == kContinuedRepType ? kQelOk : kQelUnexpected;
  }

  // Renumbers the items of the table by a fixed amount without moving rows. Everything is checked
  // before anything is written: with items 3 to 5, a delta of -3 would turn 3 into 0 and is
  // refused, while -2 gives 1 to 3.
  QelResult ShiftItemIDs(int delta) override {
    if (!QEL_CHECK(HasAssociatedBOM())) return kQelInvalidArg;
    int first = 0, last = 0;
    QEL_TRY(GetFirstBOMItem(first));
    QEL_TRY(GetLastBOMItem(last));
    QEL_REQUIRE(last >= first);
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    // The stored order is used as it is, because adding the same amount to each item id gives the
    // same result whichever way up the table is shown.
    QelRawCollint ids = IntegersOf(properties->GetProperty(kRowIDs));
    if (ids.IsEmpty()) return kQelFalse;
    // An item number stays a number from 1: a shift that takes one out of that range is refused.
    const auto shifts = [delta](int id) {
      // The sum is made in long long so that an id near the limit of int is compared instead of
      // overflowing.
      const long long shifted = static_cast<long long>(id) + delta;
      return shifted >= 1 && shifted <= std::numeric_limits<int>::max();
    };
    // A bound of 0 means none and is exempt from the range from 1; it is checked only so that
    // adding delta to it later cannot overflow.
    for (const int bound : {first, last}) {
      const long long shifted = static_cast<long long>(bound) + delta;
      if (bound > 0 ? !shifts(bound) : shifted < std::numeric_limits<int>::min()) {
        return kQelInvalidArg;
      }
    }
    for (const int id : ids) {
      if (id > 0 && !shifts(id)) return kQelInvalidArg;
    }
    // Ids of 0 or below belong to no item, so they stay as they are.
    for (int& id : ids) {
      if (id > 0) id += delta;
    }
    QEL_REQUIRE(QelSucceeded(properties->SetProperty(kRowIDs, SequenceOf(ids))));
    // The shifted ids are stored: the bounds follow them as they can.
    for (const QelResult bound : {SetFirstBOMItem(first + delta), SetLastBOMItem(last + delta)})
      QelGoOn(bound, "the shifted ids hold, the bounds follow as they can");
    return kQelOk;
  }

  // Makes room for an item that the bill already holds and fills its row. An item just after the
  // last one goes to AppendNextItem, which needs no renumbering, but only when the table is of the
  // ending kind; otherwise the item must lie between the first and last shown.
  QelResult InsertItem(int item) override {
    if (!QEL_CHECK(HasAssociatedBOM() && item >= 1)) return kQelInvalidArg;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    int first = 0, last = 0, kind = 0;
    QEL_REQUIRE(Found(GetFirstBOMItem(first)) && Found(GetLastBOMItem(last)));
    QEL_REQUIRE(Found(GetRepType(kind)));
    // Item numbers are at least 1, so `item - 1` holds even where `last + 1` would not.
    const bool appended = item - 1 == last && kind == kEndingRepType;
    if (!QEL_CHECK(appended || (item >= first && item <= last))) return kQelInvalidArg;
    // The new row shows one item more than the table does: a bill that holds no more takes none.
    const QelIAnnBOM_var bom = GetAssociatedBOM();
    QEL_REQUIRE_HANDLE(bom);
    if (last >= bom->GetItemCount()) return kQelInvalidArg;
    bool upward = false;
    QEL_REQUIRE(QelSucceeded(ReadItemDirection(*this, upward)));
    if (appended) return AppendNextItem(upward);
    QEL_REQUIRE(first > 0);
    int row = 0, rows = 0;
    QEL_TRY(GetRowOfItem(item, row));
    QEL_TRY(table->GetNbRows(&rows));
    // The new item goes on the side of the old one where the lower numbers are. With items 1, 2, 3
    // downward, inserting 2 adds a row at row 2; upward, as 3, 2, 1, item 2 stands in row 2 and
    // the new row is 3.
    const int at = upward ? row + 1 : row;
    QEL_REQUIRE(at >= 1 && at <= rows);
    QEL_REQUIRE(QelSucceeded(table->AddRow(at, {})));
    QEL_TRY(SetLastBOMItem(last + 1));
    // The ids are read after AddRow because the list must already have one entry for each row, the
    // new one included; ReadIDsOfRows fails otherwise.
    QelRawCollint ids;
    QEL_REQUIRE(QelSucceeded(ReadIDsOfRows(*table, ids)));
    ids[at] = item;
    // The items that the new row pushes on, below it or above it.
    const auto shifted = [&](int from, int to) {
      // Downward, ids 1, 2, 3 with a new 2 in row 2 read 1, 2, 2, 3 here, and rows 3 to 4 go up to
      // give 1, 2, 3, 4. Upward, 3, 2, 2, 1 has rows 1 to 2 raised and becomes 4, 3, 2, 1.
      for (int r = from; r <= to; ++r) {
        if (ids[r] != 0) ++ids[r];
      }
    };
    if (upward)
      shifted(1, at - 1);
    else
      shifted(at + 1, ids.Size());
    QEL_REQUIRE(QelSucceeded(SetRowIDs(ids)));
    // The cells are linked last, and the known row is passed on so that FillItemRow need not
    // search for it.
    QEL_REQUIRE(QelSucceeded(FillItemRow(item, at)));
    return kQelOk;
  }

  // Takes the item's row out and closes the gap in the numbering. The row must be found before the
  // last bound is lowered and the row removed, since the lookup uses both the bounds and the ids
  // as they stand.
  QelResult RemoveItem(int item) override {
    if (!QEL_CHECK(HasAssociatedBOM())) return kQelInvalidArg;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    int first = 0, last = 0;
    QEL_REQUIRE(Found(GetFirstBOMItem(first)) && Found(GetLastBOMItem(last)));
    // Item numbers start at 1: the title row and untied rows carry none, and a bill without
    // items (first and last 0) has nothing to remove.
    if (!QEL_CHECK(item >= 1 && item >= first && item <= last)) return kQelInvalidArg;
    int row = 0, rows = 0;
    bool upward = false;
    QEL_REQUIRE(Found(GetRowOfItem(item, row)) && QelSucceeded(ReadItemDirection(*this, upward)));
    QEL_TRY(table->GetNbRows(&rows));
    QEL_REQUIRE(row >= 1 && row <= rows);
    QEL_REQUIRE(QelSucceeded(table->RemoveRow(row)));
    QEL_REQUIRE(QelSucceeded(SetLastBOMItem(last - 1)));
    QelRawCollint ids;
    QEL_REQUIRE(QelSucceeded(ReadIDsOfRows(*table, ids)));
    // The row after the removed one has taken its place, so downward the range starts at that same
    // row. Removing 2 from 1, 2, 3 leaves 1, 3, and row 2 drops to 2; upward, 3, 1 has row 1
    // lowered to give 2, 1.
    const int from = upward ? 1 : row, to = upward ? row - 1 : ids.Size();
    for (int r = from; r <= to; ++r) {
      if (ids[r] != 0) --ids[r];
    }
    QEL_REQUIRE(QelSucceeded(SetRowIDs(ids)));
    return kQelOk;
  }

  // Moves the row of one item to the place of another. The numbers keep their order on the table,
  // so the moved row takes the number that belongs to its new place. The bounds are untouched
  // because the same items are shown.
  QelResult MoveItem(int item, int target) override {
    if (!QEL_CHECK(HasAssociatedBOM())) return kQelInvalidArg;
    // The title row and untied rows carry no item number.
    if (item < 1 || target < 1) return kQelInvalidArg;
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    int rows = 0;
    QEL_REQUIRE(QelSucceeded(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows)));
    QelRawCollint before;
    QEL_REQUIRE(Found(GetRowIDs(before)));
    // Both items are located in shown order, and the range check also stops an item that the table
    // does not show, for which Locate gives 0.
    const int from = before.Locate(item), to = before.Locate(target);
    QEL_REQUIRE(from >= 1 && from <= rows && to >= 1 && to <= rows);
    QEL_REQUIRE(QelSucceeded(model->MoveRow(from, to)));
    int after = 0;
    QEL_REQUIRE(QelSucceeded(GetDisplayedCount(*model, QelDrwTableLines::Rows, after)) &&
                after == rows);
    QelRawCollint ids;
    QEL_REQUIRE(Found(GetRowIDs(ids)) && ids.Size() == rows);
    // The rows keep their places in the numbering: the item numbers are dealt out again in the
    // order that the item rows had, whichever rows moved.
    QelRawCollint numbers;
    for (const int id : before) {
      if (id > 0) numbers.Append(id);
    }
    // With rows 1, 2, 3 and item 1 moved to the place of 3, the ids may read 2, 3, 1 after the
    // move; dealing out 1, 2, 3 in order restores 1, 2, 3. Title and untied rows take no number.
    int next = 1;
    for (int& id : ids) {
      if (id > 0) id = numbers[next++];
    }
    QEL_REQUIRE(QelSucceeded(SetRowIDs(ids)));
    return kQelOk;
  }

  // Brings the tied columns in line with the bill's properties and their order. The local list
  // `ids` mirrors the table's columns through each removal, move and addition, so a change to one
  // must be matched in the other. The new ids are stored once the columns stand, and the added
  // columns are filled after that.
  QelResult SynchronizeColumns() override {
    const QelIAnnBOM_var bom = GetAssociatedBOM();
    QEL_REQUIRE_HANDLE(bom);
    QelListValQelUnicodeString properties, titles;
    QEL_REQUIRE(QelSucceeded(bom->GetProperties(properties, titles)));
    QEL_REQUIRE(properties.Size() == titles.Size());
    const QelIDrwTableModel_var model = this;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_REQUIRE_HANDLE(table);
    QelListValQelUnicodeString ids;
    QEL_TRY(ReadColumnIDs(*table, ids));
    const QelListValQelUnicodeString target = TargetColumns(ids, properties);
    QEL_REQUIRE(QelSucceeded(RemoveStrayColumns(*table, ids, target)));
    QelRawCollint added;
    QEL_REQUIRE(QelSucceeded(PlaceColumns(*model, *table, ids, target, added)));
    // When every column was to go, the last one waited for the new ones.
    for (int column = ids.Size(); column >= 1 && ids.Size() > 1; --column) {
      if (ids[column].IsEmpty() || target.Locate(ids[column]) != 0) continue;
      if (!QEL_CHECK(QelSucceeded(table->RemoveColumn(column)))) continue;
      ids.RemovePosition(column);
      // A column to the right of the removed one slides left by one, so its noted position must
      // follow or the wrong column would be filled.
      for (int& at : added) at -= at > column ? 1 : 0;
    }
    // FillColumn reads a column's id from the stored property, so the ids must be written before
    // any column is filled.
    QEL_REQUIRE(QelSucceeded(SetColumnIDs(target)));
    // A column that cannot be filled does not hold back the others or change the result.
    for (const int column : added) QEL_CHECK(QelSucceeded(FillColumn(column)));
    return kQelOk;
  }

  // The bill's widths are taken in turn by the tied columns. With ids P, empty, Q and widths 30
  // and 50, column 1 gets 30 and column 3 gets 50. Running out of widths before the tied columns
  // end is an error, but a width that the table refuses is passed over.
  QelResult ApplyColumnWidths() override {
    const QelIAnnBOM_var bom = GetAssociatedBOM();
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(bom);
    QEL_REQUIRE_HANDLE(table);
    QelListValQelUnicodeString ids;
    QEL_TRY(ReadColumnIDs(*table, ids));
    const int columns = ids.Size();
    QelRawColldouble widths;
    QEL_REQUIRE(QelSucceeded(bom->GetColumnWidths(widths)) && widths.Size() <= columns);
    int k = 1;
    for (int column = 1; column <= columns; ++column) {
      if (ids[column].IsEmpty()) continue;
      QEL_REQUIRE(widths.HasPosition(k));
      QEL_CHECK(QelSucceeded(table->SetColumnWidth(static_cast<float>(widths[k++]), column, 1)));
    }
    return kQelOk;
  }

  // Counts the stored ids directly, without asking whether a bill is linked or how many rows are
  // displayed.
  int GetNbRowIDs() override {
    const QelIProperty_var properties = this;
    if (!QEL_CHECK_HANDLE(properties)) return kQelUnexpected;
    return IntegersOf(properties->GetProperty(kRowIDs)).Size();
  }

 private:
  /// The ids of the columns, one a column, of a table that has some.
  QelResult ReadColumnIDs(QelIDftTable& table, QelListValQelUnicodeString& ids) {
    int columns = 0;
    QEL_TRY(table.GetNbColumns(&columns));
    QEL_REQUIRE(columns >= 1);
    QEL_REQUIRE(Found(GetColumnIDs(ids)) && ids.Size() == columns);
    return kQelOk;
  }

  /// The ids of the rows as shown, one a row.
  QelResult ReadIDsOfRows(QelIDftTable& table, QelRawCollint& ids) {
    int rows = 0;
    QEL_REQUIRE(Found(GetRowIDs(ids)) && QelSucceeded(table.GetNbRows(&rows)));
    QEL_REQUIRE(ids.Size() == rows);
    return kQelOk;
  }

  /// Links a cell's text to an object of the bill, and shows its value at once.
  static QelResult FillCell(QelIDftTable& table, int row, int column,
                            const QelBaseUnknown_var& object) {
    const QelIDrwText_var text = QelTableCellAs<QelIDrwText>(table, row, column);
    const QelIDrwPrivateText_var privateText = text;
    const QelISpecObject_var feature = text;
    QEL_REQUIRE_HANDLE(text);
    QEL_REQUIRE_HANDLE(privateText);
    QEL_REQUIRE_HANDLE(feature);
    // The link alone is not enough for the value to show: the text feature is updated right after
    // it.
    QEL_TRY(text->AddLink(0, object, QelUnicodeString()));
    return feature->Update();
  }

  // Goes down the rows and links each tied cell to the title or value of the column's property. An
  // untied column or a table without rows succeeds with nothing done.
  QelResult FillColumn(int column) {
    if (!QEL_CHECK(column >= 1)) return kQelInvalidArg;
    const QelIAnnBOM_var bom = GetAssociatedBOM();
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(bom);
    QEL_REQUIRE_HANDLE(table);
    int rows = 0, columns = 0;
    QEL_REQUIRE(QelSucceeded(table->GetNbRows(&rows)) &&
                QelSucceeded(table->GetNbColumns(&columns)));
    if (!QEL_CHECK(column <= columns)) return kQelInvalidArg;
    QelUnicodeString id;
    QEL_REQUIRE(Found(GetColumnID(column, id)));
    if (id.IsEmpty() || rows == 0) return kQelOk;
    QelRawCollint items;
    QEL_REQUIRE(Found(GetRowIDs(items)));
    for (int row = 1; row <= rows; ++row) {
      if (!QEL_CHECK(items.HasPosition(row))) continue;
      const int item = items[row];
      // Untied rows and ids below the title's have no object in the bill, so they are skipped and
      // keep their text.
      if (item == 0 || item < kTitleID) continue;
      QelBaseUnknown_var object;
      const QelResult found = item == kTitleID ? bom->GetPropertyTitle(id, object)
                                               : bom->GetPropertyValue(item, id, object);
      // A row whose title or value the bill cannot give is passed over; a cell that then fails to
      // fill ends the whole column.
      if (!QEL_CHECK(QelSucceeded(found))) continue;
      QEL_REQUIRE_HANDLE(object);
      QEL_TRY(FillCell(*table, row, column, object));
    }
    return kQelOk;
  }

  /// Fills the item's row, `row` when the caller knows it.
  QelResult FillItemRow(int item, int row = 0) {
    if (!QEL_CHECK(item >= 1)) return kQelInvalidArg;
    const QelIAnnBOM_var bom = GetAssociatedBOM();
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(bom);
    QEL_REQUIRE_HANDLE(table);
    QelListValQelUnicodeString ids;
    QEL_TRY(GetColumnIDs(ids));
    if (ids.IsEmpty()) return kQelOk;
    if (row == 0) QEL_TRY(GetRowOfItem(item, row));
    QEL_REQUIRE(row >= 1);
    for (int column = 1; column <= ids.Size(); ++column) {
      if (ids[column].IsEmpty()) continue;
      QelBaseUnknown_var object;
      QEL_TRY(bom->GetPropertyValue(item, ids[column], object));
      QEL_REQUIRE_HANDLE(object);
      QEL_TRY(FillCell(*table, row, column, object));
    }
    return kQelOk;
  }

  // Adds a row for the item after the last one, next to it on the side where the numbers grow. No
  // other item changes its number, so no ids are shifted.
  QelResult AppendNextItem(bool upward) {
    int kind = 0, first = 0, last = 0;
    QEL_REQUIRE(Found(GetRepType(kind)));
    if (!QEL_CHECK(kind == kEndingRepType)) return kQelInvalidArg;
    QEL_REQUIRE(Found(GetFirstBOMItem(first)) && Found(GetLastBOMItem(last)));
    const int item = last + 1;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    QelRawCollint ids;
    int rows = 0;
    QEL_REQUIRE(Found(GetRowIDs(ids)) && QelSucceeded(table->GetNbRows(&rows)));
    QEL_REQUIRE(ids.Size() <= rows);
    int at = rows + 1;
    // Upward, with 2 in row 1, the new row is 1 and pushes 2 down. Downward, with 2 in row 2, it
    // is row 3. While no item is shown, `at` stays at rows + 1.
    if (last != 0) at = ids.Locate(last) + (upward ? 0 : 1);
    // A position outside the present rows is passed as 0, which puts the row at the end; `at` is
    // set to that last row once the longer list of ids has been read.
    QEL_REQUIRE(QelSucceeded(table->AddRow(at >= 1 && at <= rows ? at : 0, {})));
    // The first item of an empty table is also its first bound.
    if (first == 0) QEL_REQUIRE(QelSucceeded(SetFirstBOMItem(item)));
    QEL_REQUIRE(QelSucceeded(SetLastBOMItem(item)));
    QEL_REQUIRE(QelSucceeded(ReadIDsOfRows(*table, ids)));
    if (at < 1 || at > rows) at = ids.Size();
    ids[at] = item;
    QEL_REQUIRE(QelSucceeded(SetRowIDs(ids)));
    QEL_REQUIRE(QelSucceeded(FillItemRow(item, at)));
    return kQelOk;
  }

  /// Untied columns keep their place; the tied ones take the bill's properties in its order, and
  /// the properties left over follow.
  static QelListValQelUnicodeString TargetColumns(const QelListValQelUnicodeString& ids,
                                                  const QelListValQelUnicodeString& properties) {
    // With columns A, untied, B and properties B, C, D, the target is B, untied, C, D. With B as
    // the sole property it is B, untied, and the third column gets no place.
    QelListValQelUnicodeString target;
    int k = 1;
    for (const QelUnicodeString& id : ids) {
      if (id.IsEmpty())
        target.Append(QelUnicodeString());
      else if (k <= properties.Size())
        target.Append(properties[k++]);
    }
    for (; k <= properties.Size(); ++k) target.Append(properties[k]);
    return target;
  }

  /// Removes the tied columns whose property is gone, from the last; the last column of all stays
  /// until the new ones are in.
  static QelResult RemoveStrayColumns(QelIDftTable& table, QelListValQelUnicodeString& ids,
                                      const QelListValQelUnicodeString& target) {
    for (int column = ids.Size(); column >= 1; --column) {
      // A stray column is one whose id is not in the target at all; a tied column that is merely
      // in the wrong place is left for PlaceColumns to move.
      if (ids[column].IsEmpty() || target.Locate(ids[column]) != 0) continue;
      if (ids.Size() == 1) break;
      if (QEL_CHECK(QelSucceeded(table.RemoveColumn(column)))) ids.RemovePosition(column);
    }
    int columns = 0;
    QEL_TRY(table.GetNbColumns(&columns));
    QEL_REQUIRE(columns >= 1 && columns == ids.Size());
    return kQelOk;
  }

  static QelResult PlaceColumns(QelIDrwTableModel& model, QelIDftTable& table,
                                QelListValQelUnicodeString& ids,
                                const QelListValQelUnicodeString& target, QelRawCollint& added) {
    // Walks the target from the left, so the columns before `p` are already settled. A known id is
    // moved there and a new one inserted; untied columns are not touched but fall into place as
    // the tied ones around them move.
    for (int p = 1; p <= target.Size(); ++p) {
      const QelUnicodeString& id = target[p];
      if (id.IsEmpty()) continue;
      const int q = ids.Locate(id);
      if (q == p) continue;
      if (q != 0) {
        ids.RemovePosition(q);
        ids.InsertAt(std::min(p, ids.Size() + 1), id);
        QEL_CHECK(QelSucceeded(model.MoveColumn(q, p)));
        continue;
      }
      const int at = std::min(p, ids.Size() + 1);
      ids.InsertAt(at, id);
      // `ids` already holds the new column, so `at` past its old size means the end, passed as 0.
      // With two columns and a new third, 3 is greater than 2 and the column is appended.
      if (QEL_CHECK(QelSucceeded(table.AddColumn(at > ids.Size() - 1 ? 0 : at, {})))) {
        added.Append(at);
      }
    }
    return kQelOk;
  }

  /// The displayed row count and a display transform that keeps the rows in a line.
  QelResult ReadRowOrder(int& rows, int& transform) {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_REQUIRE(QelSucceeded(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows)));
    transform = model->GetInvertAtt();
    // Other transforms are refused, because the conversions between stored and shown rows know
    // only the straight and the reversed order.
    QEL_REQUIRE(transform == kUpright || transform == kUpsideDown);
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    return kQelOk;
  }

  /// `kQelOk` while the table shows a bill, `kQelFalse` when it shows none, and `kQelFail` once
  /// it is deleted.
  QelResult ShownBOM() {
    QEL_TRY(QelLiving(this));
    return HasAssociatedBOM() ? kQelOk : kQelFalse;
  }

  // A bound that was never set, or was set to 0, has no property and reads as 0 with kQelOk, so
  // success alone does not mean that there is an item.
  QelResult ReadItem(const char* name, int& item) {
    item = 0;
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const CORBAAny* value = properties->GetProperty(name);
    std::int32_t stored = 0;
    if (value) value->Extract(stored);
    item = stored;
    return kQelOk;
  }

  QelResult WriteItem(const char* name, int item) {
    // Items are numbered from 1; 0 forgets the bound.
    if (!HasAssociatedBOM() || item < 0) return kQelInvalidArg;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    if (item == 0) {
      QEL_TRY(properties->RemoveProperty(name));
      return kQelOk;
    }
    return properties->SetProperty(name, CORBAAny(static_cast<std::int32_t>(item)));
  }

  // Unlike ReadItem, a missing bound is an error here, since there is no item whose row could be
  // found.
  QelResult FindItemRow(const char* name, int& row) {
    row = 1;
    // An unlinked table has no rows of ids to look in.
    if (const QelResult shown = ShownBOM(); shown != kQelOk) return shown;
    int item = 0;
    if (QelFailed(ReadItem(name, item)) || item < 1) return kQelUnexpected;
    return FindRow(item, row);
  }

  /// The row where an id first stands, which must lie in the table.
  QelResult FindRow(int id, int& row) {
    // The row is 1 even when the search fails, so the result must be checked before the row is
    // used.
    row = 1;
    QEL_TRY(QelLiving(this));
    QelRawCollint ids;
    const QelResult read = GetRowIDs(ids);
    if (read == kQelFalse) return kQelFalse;
    if (QelFailed(read)) return kQelUnexpected;
    // GetRowIDs has already put the ids in shown order, so the position is the shown row and must
    // not be turned again.
    const int found = ids.Locate(id);
    const QelIDrwTableModel_var model = this;
    int rows = 0;
    if (!model || QelFailed(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows)) || found < 1 ||
        found > rows) {
      return kQelUnexpected;
    }
    row = found;
    return kQelOk;
  }
};

// Removes the link and then the properties that go with it. The properties are cleared even when
// no link is set, so leftovers go too. The report is not told; RemoveAssociatedBOM does that
// beforehand.
QelResult QelDropBOMTie(const QelBaseUnknown_var& table, QelIDrwSubscriber* subscriber) {
  const QelISpecAttrAccess_var attributes = table;
  QEL_REQUIRE_HANDLE(attributes);
  if (const QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
      key && attributes->HasValue(key)) {
    // The subscriber, which may be null, is disconnected while the link attribute is unset and
    // connected again afterwards; the order of these three steps matters.
    if (subscriber) QEL_TRY(subscriber->RemoveConnection());
    QEL_TRY(attributes->Unset(key));
    if (subscriber) QEL_TRY(subscriber->DoConnection());
  }
  const QelIProperty_var properties = table;
  QEL_REQUIRE_HANDLE(properties);
  for (const char* name : kBOMTieProperties) QEL_TRY(properties->RemoveProperty(name));
  return kQelOk;
}

QEL_BIND(DfDrwTable, QelIAnnBOMRepresentation, QelEDrwTableBOMRepresentation);
