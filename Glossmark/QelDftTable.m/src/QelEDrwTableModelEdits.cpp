// The structural edits of a table's model: the split, the moves of rows and columns, and rows
// taken or copied from another table. Each reads the tables as they show, arranges their rows and
// writes the arrangements into their stored lists.

#include "QelDftCreationGuard.h"
#include "QelDrwTableBOMKeys.h"
#include "QelDrwTableLineMoves.h"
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
constexpr char kNoNewTable[] = "New Table creation failed";

using Arrangement = QelDrwTableArrangement;

/// A write that fails is reported and the edit goes on; it fails at the end.
void WriteBack(QelBaseUnknown* feature, const Arrangement& rows, bool moveForeignTexts,
               QelResult& result) {
  const bool written = QelSucceeded(QelEDrwTableModel::Write(feature, rows, moveForeignTexts));
  if (!QEL_CHECK_MSG(written, kUpdateFailed)) result = kQelUnexpected;
}

void CheckItemRange(const Arrangement& rows) {
  QEL_CHECK_MSG(rows.FirstItem() <= rows.LastItem(), kBadItemRange);
}

/// Whether `count` rows of `source` may join `rows`: as many columns, and room for them.
bool AcceptsRows(const Arrangement& rows, const Arrangement& source, int count) {
  return QEL_CHECK(source.Columns() == rows.Columns() &&
                   QelFitsTable(static_cast<long long>(rows.Rows()) + count, rows.Columns()));
}

int DisplayedCount(QelIDrwTableModel& model, QelDrwTableLines lines) {
  int count = 0;
  QelGoOn(GetDisplayedCount(model, lines, count), "a model that cannot count shows none");
  return count;
}

/// The rows from `row` on taken out of `rows` into the lower piece of a split, under the same
/// columns; none for a row outside 2 to the row count.
bool SplitRows(Arrangement& rows, int row, Arrangement& lower) {
  const int count = rows.Rows();
  if (!QEL_CHECK(row >= 2 && row <= count)) return false;
  lower = {.table = rows.table, .lines = {}, .columns = rows.columns};
  lower.SplitOff(rows, row);
  return true;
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

Items ItemsOf(const Arrangement& rows) { return {rows.FirstItem(), rows.LastItem()}; }

/// A piece's link to its bill, as a split finds it.
struct Link {
  int kind = 0;
  int first = 0;
  int last = 0;
};

Link LinkOf(QelIAnnBOMRepresentation& piece) {
  Link link;
  const auto read = [](QelResult step) {
    QelGoOn(step, "a part of the link that cannot be read counts as 0");
  };
  read(piece.GetRepType(link.kind));
  read(piece.GetFirstBOMItem(link.first));
  read(piece.GetLastBOMItem(link.last));
  return link;
}

/// Gives a piece that still shows its bill the link it had.
void RestoreLink(QelIAnnBOMRepresentation& piece, const Link& link) {
  if (!piece.HasAssociatedBOM()) return;
  QelCleanUp(piece.SetRepType(link.kind));
  QelCleanUp(piece.SetFirstBOMItem(link.first));
  QelCleanUp(piece.SetLastBOMItem(link.last));
}

#define QEL_BOM_STEP(call) QEL_REQUIRE(QelSucceeded(call))

/// What a split of a bill-of-material table needs of the bill and of the table's items: asked
/// before the cut, so that a refused split leaves the table whole.
QelResult CheckSplitItems(QelIAnnBOMRepresentation& upper, QelBaseUnknown* bom, Items whole) {
  const QelIAnnBOM_var bill = bom;
  QEL_REQUIRE_HANDLE(bill);
  QelIAnnBOMReportRepresentation_var report;
  QEL_REQUIRE(QelSucceeded(bill->GetReportRepresentation(report)) && report);
  int kind = -1;
  QEL_REQUIRE(QelSucceeded(upper.GetRepType(kind)) &&
              (kind == kEndingRepType || kind == kContinuedRepType));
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
    QEL_BOM_STEP(upper.SetRepType(kEndingRepType));
    QEL_BOM_STEP(upper.RemoveAssociatedBOM());
  } else if (kept.last < whole.last) {
    QEL_BOM_STEP(upper.SetRepType(kContinuedRepType));
    QEL_BOM_STEP(upper.SetFirstBOMItem(kept.first));
    QEL_BOM_STEP(upper.SetLastBOMItem(kept.last));
    QEL_BOM_STEP(lower.SetAssociatedBOM(bom, moved.first, moved.last));
    QEL_BOM_STEP(lower.SetRepType(moved.last != whole.last ? kContinuedRepType : kEndingRepType));
  } else if (kept.first > whole.first) {
    QEL_BOM_STEP(upper.SetRepType(kEndingRepType));
    QEL_BOM_STEP(upper.SetFirstBOMItem(kept.first));
    QEL_BOM_STEP(upper.SetLastBOMItem(kept.last));
    QEL_BOM_STEP(lower.SetAssociatedBOM(bom, moved.first, moved.last));
    QEL_BOM_STEP(lower.SetRepType(kContinuedRepType));
  }
  return kQelOk;
}

#undef QEL_BOM_STEP

}  // namespace

QelResult QelEDrwTableModel::MoveLine(QelDrwTableLines lines, int from, int to) {
  QEL_TRY(QelLiving(this));
  if (!QEL_CHECK(from != to)) return kQelOk;
  const int count = DisplayedCount(*this, lines);
  QEL_REQUIRE(from >= 1 && from <= count && to >= 1 && to <= count);
  QelBaseUnknown* const feature = GetImpl();
  QelDrwShownTable shown;
  if (!QEL_CHECK_POINTER(QelDrwShownTable::Read(feature, shown))) return kQelInvalidArg;
  Arrangement rows = Arrangement::Whole(shown);
  if (lines == QelDrwTableLines::Rows) {
    rows.MoveRow(from, to);
  } else {
    rows.MoveColumn(from, to);
  }
  QelResult result = kQelOk;
  WriteBack(feature, rows, true, result);
  return result;
}

QelResult QelEDrwTableModel::MoveRow(int from, int to) {
  return MoveLine(QelDrwTableLines::Rows, from, to);
}

QelResult QelEDrwTableModel::MoveColumn(int from, int to) {
  return MoveLine(QelDrwTableLines::Columns, from, to);
}

QelResult QelEDrwTableModel::ImportRow(QelBaseUnknown* source, int sourceRow, int at) {
  if (!QEL_CHECK_POINTER(source)) return kQelInvalidArg;
  QelBaseUnknown* const feature = GetImpl();
  if (!QEL_CHECK(!source->IsEqual(feature))) return kQelInvalidArg;
  const QelIDrwTableModel_var sourceModel = source;
  const QelIAnnBOMRepresentation_var sourceItems = source;
  const QelIAnnBOMRepresentation_var items = this;
  if (!QEL_CHECK_HANDLE(sourceModel && sourceItems && items)) return kQelInvalidArg;
  const QelBaseUnknown_var bom = items->GetAssociatedBOM();
  const int sourceCount = DisplayedCount(*sourceModel, QelDrwTableLines::Rows);
  // The source keeps a row: a table has one at least.
  if (!QEL_CHECK(sourceRow >= 1 && sourceRow <= sourceCount && sourceCount > 1 && at >= 1 &&
                 at <= DisplayedCount(*this, QelDrwTableLines::Rows) + 1)) {
    return kQelInvalidArg;
  }
  QelDrwShownTable sourceShown;
  QelDrwShownTable shown;
  const bool sourceRead = QelDrwShownTable::Read(source, sourceShown);
  const bool read = QelDrwShownTable::Read(feature, shown);
  if (!QEL_CHECK_POINTER(sourceRead && read)) return kQelInvalidArg;
  Arrangement sourceRows = Arrangement::Whole(sourceShown);
  Arrangement rows = Arrangement::Whole(shown);
  QEL_REQUIRE(AcceptsRows(rows, sourceRows, 1));
  rows.TakeRows(sourceRows, sourceRow, at, 1);
  const Items sourceRange = ItemsOf(sourceRows);
  const Items range = ItemsOf(rows);
  // What either table or its bill cannot take refuses the move before either table is written.
  QEL_REQUIRE(sourceRows.Writable() && rows.Writable());
  if (bom) {
    QEL_REQUIRE(sourceRange.first >= 1 && sourceRange.first <= sourceRange.last);
    QEL_REQUIRE(range.first >= 1 && range.first <= range.last);
  }
  QelResult result = kQelOk;
  WriteBack(feature, rows, true, result);
  WriteBack(source, sourceRows, true, result);
  CheckItemRange(sourceRows);
  CheckItemRange(rows);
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
  if (!QEL_CHECK(first >= 1 &&
                 count <= DisplayedCount(*sourceModel, QelDrwTableLines::Rows) - first + 1)) {
    return kQelInvalidArg;
  }
  const int rowCount = DisplayedCount(*this, QelDrwTableLines::Rows);
  if (at == 0) at = rowCount + 1;
  if (!QEL_CHECK(at >= 1 && at <= rowCount + 1)) return kQelInvalidArg;
  QelDrwShownTable sourceShown;
  QelDrwShownTable shown;
  const bool sourceRead = QelDrwShownTable::Read(source, sourceShown);
  const bool read = QelDrwShownTable::Read(feature, shown);
  if (!QEL_CHECK_POINTER(sourceRead && read)) return kQelInvalidArg;
  const Arrangement sourceRows = Arrangement::Whole(sourceShown);
  Arrangement rows = Arrangement::Whole(shown);
  QEL_REQUIRE(AcceptsRows(rows, sourceRows, count));
  rows.CopyRows(sourceRows, first, at, count);
  // The source first: a source that cannot be written back leaves this table as it was.
  QelResult result = kQelOk;
  WriteBack(source, sourceRows, false, result);
  QEL_TRY(result);
  WriteBack(feature, rows, false, result);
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
  QelDrwShownTable shown;
  if (!QEL_CHECK_POINTER(QelDrwShownTable::Read(feature, shown))) return kQelInvalidArg;
  Arrangement rows = Arrangement::Whole(shown);
  // A table that neither piece could be written from refuses the split while it is whole.
  QEL_REQUIRE(rows.Writable());
  const Items whole = ItemsOf(rows);
  QEL_REQUIRE(whole.first <= whole.last);
  if (bom) QEL_TRY(CheckSplitItems(*items, bom.Get(), whole));
  // The table as it was, to write back should the bill refuse the pieces.
  const Arrangement original = rows;
  Arrangement lower;
  if (!SplitRows(rows, row, lower)) return kQelFail;

  double position[2] = {};
  annotation->GetPosition(position[0], position[1]);
  QelIDftTable_var made;
  const QelResult createdResult =
      factory->CreateDftTable(position, 1, 1, {QelUnicodeString()}, made.Out());
  if (!QEL_CHECK_MSG(QelSucceeded(createdResult) && made, kNoNewTable)) return kQelUnexpected;
  QelDftCreationGuard guard(made);
  const QelISpecAttrAccess_var attributes = made;
  const QelIAnnBOMRepresentation_var createdItems = made;
  QEL_REQUIRE_MSG(attributes && createdItems, kNoNewTable);
  // The new piece takes the bill only when it shows none yet, and the table's settings before its
  // rows: what it cannot take refuses the split while the table is whole.
  if (bom) QEL_REQUIRE_MSG(!createdItems->HasAssociatedBOM(), kNoNewTable);
  QEL_TRY(attributes->Unset(Keys::GetKeyDrwTableCellList()));
  QEL_TRY(attributes->Unset(Keys::GetKeyDrwTableCellAttributeList()));
  QEL_REQUIRE(QelSucceeded(CopyTableProperties(feature, made.Get())));

  const Link link = bom ? LinkOf(*items) : Link{};
  QelResult result = kQelOk;
  WriteBack(made.Get(), lower, true, result);
  WriteBack(feature, rows, true, result);
  const Items kept = ItemsOf(rows);
  const Items moved = ItemsOf(lower);
  CheckItemRange(rows);
  CheckItemRange(lower);
  if (bom && QelFailed(SplitItems(*items, *createdItems, bom.Get(), whole, kept, moved))) {
    // The bill refused a piece: the table takes its rows and its link back, as they were, and the
    // piece goes.
    WriteBack(feature, original, true, result);
    RestoreLink(*items, link);
    return kQelUnexpected;
  }
  out = guard.Keep();
  return result;
}
