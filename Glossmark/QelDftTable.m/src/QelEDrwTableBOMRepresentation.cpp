#include <algorithm>

#include "QelIAnnBOMRepresentation.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

constexpr char kAssociatedBOM[] = "AssociatedBOM";
constexpr char kRowIDs[] = "RowIDs";
constexpr char kColumnIDs[] = "ColumnIDs";
constexpr char kFirstBOMItem[] = "FirstBOMItem";
constexpr char kLastBOMItem[] = "LastBOMItem";
constexpr char kRepType[] = "RepType";
constexpr int kTitleID = -1;
/// The display transforms that keep the rows in a line: as stored, or upside down.
constexpr int kUpright = 0;
constexpr int kUpsideDown = 2;
constexpr int kLastRepType = 1;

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

  QelResult SetAssociatedBOM(QelBaseUnknown* bomObject, int first, int last) override {
    const QelIAnnBOM_var bom = bomObject;
    if (!QEL_CHECK_HANDLE(bom)) return kQelInvalidArg;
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
    QEL_REQUIRE(QelSucceeded(attributes->SetSpecObject(key, bomFeature)));
    QEL_REQUIRE(QelSucceeded(SetFirstBOMItem(first)));
    QEL_REQUIRE(QelSucceeded(SetLastBOMItem(last)));
    QEL_REQUIRE(QelSucceeded(SetRepType(0)));
    QEL_REQUIRE(report->AddRepresentation(table.Get()) == kQelOk);
    return kQelOk;
  }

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
    QEL_REQUIRE(report->RemoveRepresentation(QelISpecObject_var(this).Get()) == kQelOk);
    subscriber->RemoveConnection();
    attributes->Unset(key);
    subscriber->DoConnection();
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    for (const char* name : {kRowIDs, kColumnIDs, kFirstBOMItem, kLastBOMItem, kRepType}) {
      properties->RemoveProperty(name);
    }
    return kQelOk;
  }

  QelResult GetRowOfItem(int item, int& row) override {
    row = 0;
    if (!HasAssociatedBOM()) return kQelFalse;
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
    if (transform == kUpsideDown) row = rows - row + 1;
    return kQelOk;
  }

  QelResult GetItemOfRow(int row, int& item) override {
    item = 0;
    if (!HasAssociatedBOM()) return kQelFalse;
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
    if (!HasAssociatedBOM()) return kQelFalse;
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    ids = IntegersOf(properties->GetProperty(kRowIDs));
    if (transform == kUpsideDown) std::reverse(ids.begin(), ids.end());
    return kQelOk;
  }

  QelResult SetRowIDs(const QelRawCollint& ids) override {
    int rows = 0, transform = 0;
    QEL_TRY(ReadRowOrder(rows, transform));
    const QelIProperty_var properties = this;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(properties);
    QEL_REQUIRE_HANDLE(table);
    int publicRows = 0;
    table->GetNbRows(&publicRows);
    if (!QEL_CHECK(ids.Size() == publicRows)) return kQelInvalidArg;
    QelRawCollint stored = ids;
    if (transform == kUpsideDown) std::reverse(stored.begin(), stored.end());
    return properties->SetProperty(kRowIDs, SequenceOf(stored));
  }

  QelResult GetColumnID(int column, QelUnicodeString& id) override {
    id = QelUnicodeString();
    if (!HasAssociatedBOM()) return kQelFalse;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const QelListValQelUnicodeString ids = StringsOf(properties->GetProperty(kColumnIDs));
    if (!ids.HasPosition(column)) return kQelFalse;
    id = ids[column];
    return kQelOk;
  }

  QelResult GetColumnIDs(QelListValQelUnicodeString& ids) override {
    ids.RemoveAll();
    if (!HasAssociatedBOM()) return kQelFalse;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    ids = StringsOf(properties->GetProperty(kColumnIDs));
    return kQelOk;
  }

  QelResult SetColumnIDs(const QelListValQelUnicodeString& ids) override {
    const QelIProperty_var properties = this;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(properties);
    QEL_REQUIRE_HANDLE(table);
    int columns = 0;
    table->GetNbColumns(&columns);
    if (!QEL_CHECK(ids.Size() == columns)) return kQelInvalidArg;
    return properties->SetProperty(kColumnIDs, SequenceOf(ids));
  }

  QelResult GetTitleRow(int& row) override { return FindRow(kTitleID, row); }

  QelResult IsTitleAfterItems(bool& after) override {
    after = false;
    QelRawCollint ids;
    if (GetRowIDs(ids) != kQelOk) return kQelUnexpected;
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
    if (!HasAssociatedBOM() || static_cast<unsigned>(kind) > kLastRepType) return kQelInvalidArg;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    return properties->SetProperty(kRepType, CORBAAny(static_cast<std::int16_t>(kind)));
  }

  QelResult GetRepType(int& kind) override {
    kind = 0;
    if (!HasAssociatedBOM()) return kQelFalse;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const CORBAAny* value = properties->GetProperty(kRepType);
    std::int16_t stored = 0;
    if (value) value->Extract(stored);
    kind = stored;
    return kind >= 0 && kind <= kLastRepType ? kQelOk : kQelUnexpected;
  }

  QelResult ShiftItemIDs(int) override { return kQelNotImplemented; }
  QelResult InsertItem(int) override { return kQelNotImplemented; }
  QelResult RemoveItem(int) override { return kQelNotImplemented; }
  QelResult MoveItem(int, int) override { return kQelNotImplemented; }
  QelResult SynchronizeColumns() override { return kQelNotImplemented; }
  QelResult ApplyColumnWidths() override { return kQelNotImplemented; }

  int GetNbRowIDs() override {
    const QelIProperty_var properties = this;
    if (!QEL_CHECK_HANDLE(properties)) return kQelUnexpected;
    return IntegersOf(properties->GetProperty(kRowIDs)).Size();
  }

 private:
  /// The displayed row count and a display transform that keeps the rows in a line.
  QelResult ReadRowOrder(int& rows, int& transform) {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_REQUIRE(QelSucceeded(model->GetSize(rows, 'r', false)));
    transform = model->GetInvertAtt();
    QEL_REQUIRE(transform == kUpright || transform == kUpsideDown);
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    return kQelOk;
  }

  QelResult ReadItem(const char* name, int& item) {
    item = 0;
    if (!HasAssociatedBOM()) return kQelFalse;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const CORBAAny* value = properties->GetProperty(name);
    std::int32_t stored = 0;
    if (value) value->Extract(stored);
    item = stored;
    return kQelOk;
  }

  QelResult WriteItem(const char* name, int item) {
    if (!HasAssociatedBOM()) return kQelInvalidArg;
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    if (item == 0) {
      properties->RemoveProperty(name);
      return kQelOk;
    }
    return properties->SetProperty(name, CORBAAny(static_cast<std::int32_t>(item)));
  }

  QelResult FindItemRow(const char* name, int& row) {
    row = 1;
    // An unlinked table has no rows of ids to look in.
    if (!HasAssociatedBOM()) return kQelFalse;
    int item = 0;
    if (QelFailed(ReadItem(name, item)) || item < 1) return kQelUnexpected;
    return FindRow(item, row);
  }

  /// The row where an id first stands, which must lie in the table.
  QelResult FindRow(int id, int& row) {
    row = 1;
    QelRawCollint ids;
    const QelResult read = GetRowIDs(ids);
    if (read == kQelFalse) return kQelFalse;
    if (read != kQelOk) return kQelUnexpected;
    const int found = ids.Locate(id);
    const QelIDrwTableModel_var model = this;
    int rows = 0;
    if (!model || QelFailed(model->GetSize(rows, 'r', false)) || found < 1 || found > rows) {
      return kQelUnexpected;
    }
    row = found;
    return kQelOk;
  }
};

QEL_BIND(DfDrwTable, QelIAnnBOMRepresentation, QelEDrwTableBOMRepresentation);
