// The structural edits of a table's model: the split, the moves of rows and columns, and rows
// taken or copied from another table. Each builds the in-memory tables, edits and writes them back.

#include "QelEDrwTableModel.h"
#include "QelIAnnBOMRepresentation.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Keys = QelKeySetDraftCatalog;

constexpr char kUpdateFailed[] = "Update Table Model failed";
constexpr char kBadItemRange[] = "Problem detected in Row assoc ID";

/// A write-back that fails is reported and the edit goes on; it fails at the end.
void WriteBack(QelBaseUnknown* feature, QelAnnTable* table, bool moveForeignTexts,
               QelResult& result) {
  const bool written =
      QelSucceeded(QelEDrwTableModel::UpdateTableModel(feature, table, moveForeignTexts));
  if (!QEL_CHECK_MSG(written, kUpdateFailed)) result = kQelUnexpected;
}

void CheckItemRange(const QelAnnTable& table) {
  QEL_CHECK_MSG(table.GetFirstItemID() <= table.GetLastItemID(), kBadItemRange);
}

int DisplayedCount(QelIDrwTableModel& model, char which) {
  int count = 0;
  QelIgnoreResult(model.GetSize(count, which, false));
  return count;
}

/// The rows from `row` on, with their cells, moved into a new in-memory table; none for a row
/// outside 2 to the row count.
QelRef<QelAnnTable> SplitAnnTable(QelAnnTable* table, int row) {
  if (!QEL_CHECK_POINTER(table)) return nullptr;
  const int rows = table->GetNbRows();
  if (!QEL_CHECK(row >= 2 && row <= rows)) return nullptr;
  auto lower = QelMake<QelAnnTable>();
  const int columns = table->GetNbColumns();
  if (QelFailed(lower->AddColumn(columns))) return nullptr;
  if (QelFailed(lower->ImportRows(table, row, 1, rows - row + 1))) return nullptr;
  for (int c = 1; c <= columns; ++c) {
    QelRef<QelAnnTableColumn> from;
    QelRef<QelAnnTableColumn> to;
    *from.Out() = table->GetColumn(c);
    *to.Out() = lower->GetColumn(c);
    if (!QEL_CHECK_POINTER(from && to)) continue;
    if (QelFailed(to->SetWidth(from->GetWidth())) ||
        QelFailed(to->SetAssociatedProperty(from->GetAssociatedProperty()))) {
      return nullptr;
    }
  }
  return lower;
}

/// The settings that the lower piece of a split takes from the table: anchor, position, angle,
/// orientation reference, graphic properties and blanking.
QelResult CopyTableProperties(QelBaseUnknown* from, QelBaseUnknown* to) {
  if (!QEL_CHECK_POINTER(from) || !QEL_CHECK_POINTER(to)) return kQelUnexpected;
  const QelIDftTable_var fromTable = from;
  const QelIDftTable_var toTable = to;
  QEL_REQUIRE_HANDLE(fromTable && toTable);
  int anchor = 1;
  QEL_TRY(fromTable->GetAnchorPoint(&anchor));
  QEL_TRY(toTable->SetAnchorPoint(anchor));

  const QelIDrwAnnotationComponent_var fromAnnotation = from;
  const QelIDrwAnnotationComponent_var toAnnotation = to;
  QEL_REQUIRE_HANDLE(fromAnnotation && toAnnotation);
  double x = 0;
  double y = 0;
  fromAnnotation->GetPosition(x, y);
  toAnnotation->SetPosition(x, y);
  toAnnotation->SetOrientation(fromAnnotation->GetOrientation());
  toAnnotation->SetOrientationReference(fromAnnotation->GetOrientationReference());

  const QelIVisProperties_var fromLook = from;
  const QelIVisProperties_var toLook = to;
  QEL_REQUIRE_HANDLE(fromLook && toLook);
  // The table's own lines: its cells keep their texts' looks.
  QelVisPropertiesValues values;
  QEL_TRY(fromLook->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                     QelVisSubElement::Shapes));
  QEL_TRY(toLook->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                   QelVisSubElement::Shapes));

  const QelIDrwTableModel_var fromModel = from;
  const QelIDrwTableModel_var toModel = to;
  QEL_REQUIRE_HANDLE(fromModel && toModel);
  int blanking = 0;
  QEL_TRY(fromModel->GetBlanking(blanking));
  return toModel->SetBlanking(blanking);
}

/// A piece of a bill-of-material table: its range of items, as its rows show them.
struct Items {
  int first;
  int last;
};

Items ItemsOf(const QelAnnTable& table) { return {table.GetFirstItemID(), table.GetLastItemID()}; }

#define QEL_BOM_STEP(call) QEL_REQUIRE(QelSucceeded(call))

/// What a split of a bill-of-material table needs of the bill and of the table's items: asked
/// before the cut, so that a refused split leaves the table whole.
QelResult CheckSplitItems(QelIAnnBOMRepresentation& upper, QelBaseUnknown* bom, Items whole) {
  const QelIAnnBOM_var bill = bom;
  QEL_REQUIRE_HANDLE(bill);
  QelIAnnBOMReportRepresentation_var report;
  QEL_REQUIRE(QelSucceeded(bill->GetReportRepresentation(report)) && report);
  int kind = -1;
  QEL_REQUIRE(QelSucceeded(upper.GetRepType(kind)) && (kind == 0 || kind == 1));
  QEL_REQUIRE(whole.first >= 1 && whole.first <= whole.last);
  return kQelOk;
}

/// Keeps the links of both pieces of a split bill-of-material table with the bill in step.
QelResult SplitItems(QelIAnnBOMRepresentation& upper, QelIAnnBOMRepresentation& lower,
                     QelBaseUnknown* bom, Items whole, Items kept, Items moved) {
  if (kept.last < whole.last && kept.last < 1) {
    // The upper piece keeps no item: the lower one shows them all, and the upper one leaves the
    // bill and its report.
    QEL_BOM_STEP(lower.SetAssociatedBOM(bom, moved.first, moved.last));
    QEL_BOM_STEP(upper.SetRepType(0));
    QEL_BOM_STEP(upper.RemoveAssociatedBOM());
  } else if (kept.last < whole.last) {
    QEL_BOM_STEP(upper.SetRepType(1));
    QEL_BOM_STEP(upper.SetFirstBOMItem(kept.first));
    QEL_BOM_STEP(upper.SetLastBOMItem(kept.last));
    QEL_BOM_STEP(lower.SetAssociatedBOM(bom, moved.first, moved.last));
    QEL_BOM_STEP(lower.SetRepType(moved.last != whole.last ? 1 : 0));
  } else if (kept.first > whole.first) {
    QEL_BOM_STEP(upper.SetRepType(0));
    QEL_BOM_STEP(upper.SetFirstBOMItem(kept.first));
    QEL_BOM_STEP(upper.SetLastBOMItem(kept.last));
    QEL_BOM_STEP(lower.SetAssociatedBOM(bom, moved.first, moved.last));
    QEL_BOM_STEP(lower.SetRepType(1));
  }
  return kQelOk;
}

#undef QEL_BOM_STEP

}  // namespace

QelResult QelEDrwTableModel::MoveLine(char which, int from, int to) {
  QEL_TRY(QelLiving(this));
  if (!QEL_CHECK(from != to)) return kQelOk;
  const int count = DisplayedCount(*this, which);
  QEL_REQUIRE(from >= 1 && from <= count && to >= 1 && to <= count);
  QelBaseUnknown* const feature = GetImpl();
  const QelRef<QelAnnTable> table = BuildAnnTable(feature);
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelResult moved = which == 'r' ? table->MoveRow(from, to) : table->MoveColumn(from, to);
  QEL_REQUIRE(QelSucceeded(moved));
  QelResult result = kQelOk;
  WriteBack(feature, table.Get(), true, result);
  return result;
}

QelResult QelEDrwTableModel::MoveRow(int from, int to) { return MoveLine('r', from, to); }

QelResult QelEDrwTableModel::MoveColumn(int from, int to) { return MoveLine('c', from, to); }

QelResult QelEDrwTableModel::ImportRow(QelBaseUnknown* source, int sourceRow, int at) {
  if (!QEL_CHECK_POINTER(source)) return kQelInvalidArg;
  QelBaseUnknown* const feature = GetImpl();
  if (!QEL_CHECK(!source->IsEqual(feature))) return kQelInvalidArg;
  const QelIDrwTableModel_var sourceModel = source;
  const QelIAnnBOMRepresentation_var sourceItems = source;
  const QelIAnnBOMRepresentation_var items = this;
  if (!QEL_CHECK_HANDLE(sourceModel && sourceItems && items)) return kQelInvalidArg;
  const QelBaseUnknown_var bom = items->GetAssociatedBOM();
  const int sourceRows = DisplayedCount(*sourceModel, 'r');
  // The source keeps a row: a table has one at least.
  if (!QEL_CHECK(sourceRow >= 1 && sourceRow <= sourceRows && sourceRows > 1 && at >= 1 &&
                 at <= DisplayedCount(*this, 'r') + 1)) {
    return kQelInvalidArg;
  }
  const QelRef<QelAnnTable> sourceTable = BuildAnnTable(source);
  const QelRef<QelAnnTable> table = BuildAnnTable(feature);
  if (!QEL_CHECK_POINTER(sourceTable && table)) return kQelInvalidArg;
  QEL_REQUIRE(QelSucceeded(table->ImportRows(sourceTable.Get(), sourceRow, at, 1)));
  const Items sourceRange = ItemsOf(*sourceTable);
  const Items range = ItemsOf(*table);
  // What either table or its bill cannot take refuses the move before either table is written.
  QEL_REQUIRE(CanWriteBack(*sourceTable) && CanWriteBack(*table));
  if (bom) {
    QEL_REQUIRE(sourceRange.first >= 1 && sourceRange.first <= sourceRange.last);
    QEL_REQUIRE(range.first >= 1 && range.first <= range.last);
  }
  QelResult result = kQelOk;
  WriteBack(feature, table.Get(), true, result);
  WriteBack(source, sourceTable.Get(), true, result);
  CheckItemRange(*sourceTable);
  CheckItemRange(*table);
  if (!bom) return result;
  QEL_REQUIRE(QelSucceeded(sourceItems->SetFirstBOMItem(sourceRange.first)));
  QEL_REQUIRE(QelSucceeded(sourceItems->SetLastBOMItem(sourceRange.last)));
  QEL_REQUIRE(QelSucceeded(items->SetFirstBOMItem(range.first)));
  QEL_REQUIRE(QelSucceeded(items->SetLastBOMItem(range.last)));
  return result;
}

QelResult QelEDrwTableModel::CopyRows(QelBaseUnknown* source, int first, int at, int count) {
  const QelIDrwTableModel_var sourceModel = source;
  if (!QEL_CHECK(count > 0) || !QEL_CHECK_HANDLE(sourceModel)) return kQelInvalidArg;
  QelBaseUnknown* const feature = GetImpl();
  // Copying a table into itself would write back the copy and then undo it.
  if (!QEL_CHECK(!source->IsEqual(feature))) return kQelInvalidArg;
  QEL_REQUIRE(sourceModel->GetInvertAtt() == 0 && GetInvertAtt() == 0);
  // Counted from the end, so that no count overflows.
  if (!QEL_CHECK(first >= 1 && count <= DisplayedCount(*sourceModel, 'r') - first + 1)) {
    return kQelInvalidArg;
  }
  const int rows = DisplayedCount(*this, 'r');
  if (at == 0) at = rows + 1;
  if (!QEL_CHECK(at >= 1 && at <= rows + 1)) return kQelInvalidArg;
  const QelRef<QelAnnTable> sourceTable = BuildAnnTable(source);
  const QelRef<QelAnnTable> table = BuildAnnTable(feature);
  if (!QEL_CHECK_POINTER(sourceTable && table)) return kQelInvalidArg;
  QEL_REQUIRE(QelSucceeded(table->CopyRows(sourceTable.Get(), first, at, count)));
  // The source first: a source that cannot be written back leaves this table as it was.
  QelResult result = kQelOk;
  WriteBack(source, sourceTable.Get(), false, result);
  QEL_TRY(result);
  WriteBack(feature, table.Get(), false, result);
  return result;
}

QelResult QelEDrwTableModel::SplitTable(int row, QelBaseUnknown_var& out) {
  out = nullptr;
  QelBaseUnknown* const feature = GetImpl();
  const QelIDftAnnotationFactory_var factory = QelDftModelToolbox::FindView(feature);
  const QelIDrwAnnotation_var annotation = this;
  const QelIAnnBOMRepresentation_var items = this;
  QEL_REQUIRE_HANDLE(factory && annotation && items);
  const QelBaseUnknown_var bom = items->GetAssociatedBOM();
  const QelRef<QelAnnTable> table = BuildAnnTable(feature);
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const Items whole = ItemsOf(*table);
  QEL_REQUIRE(whole.first <= whole.last);
  if (bom) QEL_TRY(CheckSplitItems(*items, bom.Get(), whole));
  // The table as it was, to write back should the bill refuse the pieces.
  const QelRef<QelAnnTable> original = bom ? BuildAnnTable(feature) : nullptr;
  const QelRef<QelAnnTable> lower = SplitAnnTable(table.Get(), row);
  if (!lower) return kQelFail;

  double position[2] = {};
  annotation->GetPosition(position[0], position[1]);
  QelIDftTable_var created;
  QEL_TRY(factory->CreateDftTable(position, 1, 1, {QelUnicodeString()}, created.Out()));
  const QelISpecAttrAccess_var attributes = created;
  const QelIAnnBOMRepresentation_var createdItems = created;
  QEL_REQUIRE_MSG(attributes && createdItems, "New Table creation failed");
  QEL_TRY(attributes->Unset(Keys::GetKeyDrwTableCellList()));
  QEL_TRY(attributes->Unset(Keys::GetKeyDrwTableCellAttributeList()));

  QelResult result = kQelOk;
  WriteBack(created.Get(), lower.Get(), true, result);
  WriteBack(feature, table.Get(), true, result);
  const Items kept = ItemsOf(*table);
  const Items moved = ItemsOf(*lower);
  CheckItemRange(*table);
  CheckItemRange(*lower);
  QEL_TRY(CopyTableProperties(feature, created.Get()));
  out = created;
  if (bom && QelFailed(SplitItems(*items, *createdItems, bom.Get(), whole, kept, moved))) {
    // The bill refused a piece: the table takes its rows back, as they were, and the piece goes.
    WriteBack(feature, original.Get(), true, result);
    QelDeleteFeature(created);
    out = nullptr;
    return kQelUnexpected;
  }
  return result;
}
