#include <algorithm>
#include <cmath>
#include <set>

#include "QelDftBOMSource.h"
#include "QelDrwTableAnchor.h"
#include "QelDrwTablePieces.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftStringList.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwCoordConverter.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"

using namespace QelDrwTablePieces;
using Anchor = QelDrwTableAnchor;

namespace {

constexpr double kEstimateFallback = 6.125;
constexpr double kPieceGap = 5.0;
constexpr double kColumnGap = 20.0;
/// Millimetres a character of a column counted in characters, for the fit test of a row of pieces.
constexpr double kCharacterWidth = 2.5;

int Ceiling(int count, int columns) { return columns > 0 ? (count + columns - 1) / columns : 0; }

/// The cells from `first` (from 0), `count` of them, as a list of their own.
QelIUnknownList_var Slice(QelIUnknownList* cells, int first, int count) {
  QelListValQelBaseUnknown_var items;
  items.Items().reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = first; cells && k < first + count && k < cells->Count(); ++k)
    items.Append(cells->Item(k));
  return QelMake<QelIUnknownListImpl>(std::move(items));
}

QelResult GetScaleOfViewOr1(QelIDftTable* table, double& scale) {
  scale = 1.0;
  if (!table) return kQelOk;
  return QelDrwTableServices::GetScaleOfView(table, scale);
}

}  // namespace

namespace QelDrwTablePieces {

bool IsSheetToAdd(BOMData& block, int rows) {
  if (!block.positionChecks) return false;
  if (block.splitMode == 1) {
    if (block.fixedRowsPerPiece) return rows > block.rowsPerPiece;
    return rows * RowEstimate(block) > RemaindingHeight(block);
  }
  if (block.splitMode != 2) return false;
  if (block.targetWidth > 0.0) return block.targetWidth > RemaindingWith(block);
  double scale = 1.0;
  if (QelFailed(GetScaleOfViewOr1(block.table, scale))) scale = 1.0;
  double width = 0;
  for (const int characters : block.recapLine ? block.recapColumnWidths : block.columnWidths)
    width = std::trunc(width + characters * kCharacterWidth * scale);
  return width > RemaindingWith(block);
}

bool IsSplitToDo(BOMData& block, int rows) {
  if (block.splitMode != 2 || !block.positionChecks) return false;
  if (block.fixedRowsPerPiece) return rows > block.rowsPerPiece;
  return rows * RowEstimate(block) > RemaindingHeight(block);
}

}  // namespace QelDrwTablePieces

namespace {

void MoveDown(BOMData& block, double height) {
  block.currentPosition[1] += DirectionOf(block) < 0 ? height : -height;
}

/// What both ways of making a piece end with: the anchor, the widths, the style, and the place of
/// the next piece.
QelResult FinishPiece(QelIDftTable* table, BOMData& block) {
  // The piece's answer is that of its height: its anchor, widths and style are as they can be.
  if (block.textProperties) QelIgnoreResult(table->SetAnchorPoint(AnchorOf(block.textProperties)));
  QelIgnoreResult(QelDrwTableServices::ManageColumnWidth(table, block));
  QelIgnoreResult(QelDrwTableServices::ApplyStyle(block, table));
  double height = 0;
  const QelResult measured = QelDrwTableServices::GetHeightOfTable(table, height);
  MoveDown(block, height);
  if (!block.updateMode) MoveDown(block, kPieceGap);
  return measured;
}

QelResult TableCreation(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                        int columns, QelIDftTable_var& table, BOMData& block) {
  block.reuseTable = 0;
  const QelIDftAnnotationFactory_var factory = block.view;
  if (!factory || !table) return kQelFail;
  QEL_TRY(ClearNextTable(*table));
  const QelIDftStringList_var head = QelMake<QelDftStringListImpl>(strings);
  QEL_TRY_OR_FAIL(factory->RefillDftTable(table.Get(), columns, head.Get(), cells));
  double position[2];
  if (const QelIDftAnnotation_var annotation = table;
      annotation && QelSucceeded(ToViewCoord(block, block.currentPosition, position))) {
    QEL_TRY(annotation->SetPosition(position));
  }
  return FinishPiece(table.Get(), block);
}

/// Takes the next view of the list, or a new sheet's, when a sheet is to be added.
void TakeNextView(BOMData& block) {
  if (!block.sheetToAdd) return;
  QelIView_var next;
  if (block.views.Size() >= 2) {
    next = block.views[2];
    block.views.RemovePosition(2);
  } else {
    QelIgnoreResult(QelDrwTableServices::NewSheetView(block.view, next));
  }
  if (!next) return;
  block.sheetToAdd = 0;
  block.currentPosition[0] = block.initialPosition[0];
  block.currentPosition[1] = block.initialPosition[1];
  block.view = next;
}

QelResult TableDrwCreation(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                           int columns, QelIDftTable_var& table, BOMData& block) {
  TakeNextView(block);
  const QelIDftAnnotationFactory_var factory = block.view;
  if (!factory) return kQelFail;
  double position[2];
  QEL_TRY_OR_FAIL(ToViewCoord(block, block.currentPosition, position));
  const QelIDftStringList_var head = QelMake<QelDftStringListImpl>(strings);
  QelIDftTable_var made;
  QEL_TRY(factory->CreateDftTableFromLists(position, head.Get(), cells, columns, made.Out()));
  if (!made) return kQelFail;
  QEL_TRY(ClearNextTable(*made));
  table = made;
  return FinishPiece(table.Get(), block);
}

}  // namespace

namespace QelDrwTablePieces {

QelResult MakePiece(const QelListValQelUnicodeString& strings, QelIUnknownList* cells, int columns,
                    QelIDftTable_var& table, BOMData& block) {
  return block.reuseTable ? TableCreation(strings, cells, columns, table, block)
                          : TableDrwCreation(strings, cells, columns, table, block);
}

}  // namespace QelDrwTablePieces

namespace {

double WidthOf(QelIDftTable* table) {
  double width = 0.0;
  if (table) QelIgnoreResult(QelDrwTableServices::GetWidthOfTable(table, width));
  return width;
}

/// Moves the position to a new column of pieces beside the widest so far.
void NextColumnOfPieces(BOMData& block, double widest) {
  int anchor = 1;
  if (block.table) QelIgnoreResult(block.table->GetAnchorPoint(&anchor));
  const bool leftward =
      Anchor::IsCode(anchor) && Anchor(anchor).GetColumn() == Anchor::Column::Right;
  block.currentPosition[0] += leftward ? -(widest + kColumnGap) : widest + kColumnGap;
}

/// The rows that fit in the height left, two at least while none was made here.
int RowsThatFit(double height, double estimate, bool atLeastTwo) {
  const int rows = static_cast<int>(std::trunc(std::trunc(height) / estimate));
  return rows < 2 && atLeastTwo ? 2 : rows;
}

}  // namespace

namespace QelDrwTablePieces {

QelResult ManageMultipleTableCreation(QelListValQelUnicodeString strings, QelIUnknownList* cells,
                                      int columns, QelIDftTable_var& output, BOMData& block,
                                      int lineRows, int titleRows) {
  double widest = WidthOf(block.table), height = RemaindingHeight(block);
  double estimate = RowEstimate(block);
  if (std::abs(estimate) < GetDrwTolerance(QelDrwTolerance::SheetLength))
    estimate = kEstimateFallback;
  int rows = 0, done = 0;
  bool atLeastTwo = true, first = true, reset = false;
  QelIDftTable_var firstPiece;
  QelResult result = kQelFail;
  while (done < lineRows) {
    if (first) {
      if (!block.fixedRowsPerPiece)
        block.sheetToAdd = 0;
      else
        rows = block.rowsPerPiece;
    } else if (block.titlesOnFirstPieceOnly && !strings.IsEmpty()) {
      strings.RemoveAll();
      block.titleRows = 0;
      titleRows = 0;
    }
    first = false;
    if (!block.fixedRowsPerPiece) rows = RowsThatFit(height, estimate, atLeastTwo);
    // A fresh sheet or column that still has no room for a data row takes one all the same.
    if (reset && rows < titleRows + 1) rows = titleRows + 1;
    reset = false;
    if (rows < titleRows + 1) {
      if (block.splitMode == 1) {
        block.sheetToAdd = 1;
        block.currentPosition[0] = block.initialPosition[0];
        block.currentPosition[1] = block.initialPosition[1];
        atLeastTwo = true;
        if (block.fixedRowsPerPiece) rows = block.rowsPerPiece;
        reset = true;
      } else {
        NextColumnOfPieces(block, widest);
        height = RemaindingHeight(block);
        rows = block.fixedRowsPerPiece
                   ? block.rowsPerPiece
                   : static_cast<int>(std::trunc(std::trunc(height) / estimate));
        block.sheetToAdd = IsSheetToAdd(block, columns);
        block.splitToDo = IsSplitToDo(block, rows + titleRows);
        if (block.sheetToAdd) {
          block.splitToDo = 0;
          block.currentPosition[0] = block.initialPosition[0];
          block.currentPosition[1] = block.initialPosition[1];
        } else if (block.splitToDo) {
          block.currentPosition[1] = block.initialPosition[1];
        }
        widest = 0.0;
        reset = true;
      }
      height = RemaindingHeight(block);
      continue;
    }
    int count = block.titlesOnFirstPieceOnly ? rows : rows - titleRows;
    count = std::min(count, lineRows - done);
    const QelIUnknownList_var slice = Slice(cells, done * columns, count * columns);
    if (count > 0) atLeastTwo = false;
    const QelIDftTable_var previous = output;
    QelIDftTable_var piece = block.reuseTable ? output : QelIDftTable_var();
    result = MakePiece(strings, slice.Get(), columns, piece, block);
    if (piece && previous && piece != previous) QEL_TRY(previous->SetNextTable(piece.Get()));
    if (piece && !firstPiece) firstPiece = piece;
    if (piece) output = piece;
    height = RemaindingHeight(block);
    widest = std::max(widest, WidthOf(piece.Get()));
    block.widestPiece = widest;
    rows = block.fixedRowsPerPiece ? 0 : count;
    done += std::max(count, 1);
  }
  if (block.fixedRowsPerPiece) {
    block.currentPosition[1] = block.initialPosition[1];
    NextColumnOfPieces(block, widest);
  }
  if (firstPiece) output = firstPiece;
  return result;
}

}  // namespace QelDrwTablePieces

namespace {

QelListValQelUnicodeString StringsOf(QelIUnknownList* titles) {
  QelListValQelUnicodeString strings;
  for (int k = 0; titles && k < titles->Count(); ++k) {
    const QelIUjoParm_var parameter = titles->Item(k);
    strings.Append(parameter ? parameter->Show() : QelUnicodeString());
  }
  return strings;
}

/// The header cells of a section, each on a row of its own, then the column titles.
QelIUnknownList_var TitleParameters(const BOMData& block, int columns,
                                    const QelIUnknownList_var& header,
                                    const QelIUnknownList_var& titles) {
  const QelIUnknownList_var parameters = QelMake<QelIUnknownListImpl>();
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  if (!block.updateMode && factory && header) {
    const QelBaseUnknown_var blank = factory->CreateString(u" ", QelUnicodeString());
    for (int j = 0; j < header->Count(); ++j) {
      QelIgnoreResult(parameters->Add(parameters->Count(), header->Item(j)));
      for (int k = 1; k < columns; ++k)
        QelIgnoreResult(parameters->Add(parameters->Count(), blank));
    }
  }
  for (int k = 0; titles && k < titles->Count(); ++k)
    QelIgnoreResult(parameters->Add(parameters->Count(), titles->Item(k)));
  return parameters;
}

/// Links each table of the array to the next one present, and has each chain shown anew; the
/// first link that fails is answered once all are made.
QelResult ChainTables(const QelList<QelIDftTable_var>& tables, bool upward) {
  QelResult result = kQelOk;
  QelIDftTable_var previousEnd;
  const int count = tables.Size();
  for (int step = 0; step < count; ++step) {
    const QelIDftTable_var& table = tables[upward ? count - step : step + 1];
    if (!table) continue;
    if (const QelResult linked = previousEnd ? previousEnd->SetNextTable(table.Get()) : kQelOk;
        QelFailed(linked) && QelSucceeded(result)) {
      result = linked;
    }
    const QelList<QelIDftTable_var> chain = Chain(table.Get());
    for (const QelIDftTable_var& piece : chain)
      QelDfsVisuEventsToolbox::DispatchModify(piece.Get());
    previousEnd = chain[chain.Size()];
  }
  return result;
}

}  // namespace

BOMData::BOMData() : initialPosition(new double[2]{0, 0}), currentPosition(new double[2]{0, 0}) {}

BOMData::~BOMData() {
  if (templateText) QelDftModelToolbox::DeleteSpec(templateText);
  delete[] initialPosition;
  delete[] currentPosition;
}

QelResult QelDrwTableServices::InsertBOM(BOMData& block) {
  QelDftBOMSource source(block.document, block.sourceValue, block.table, block.fileName);
  if (block.textProperties) {
    // A middle anchor becomes the top anchor of its column.
    const Anchor anchor(AnchorOf(block.textProperties));
    if (anchor.GetRow() == Anchor::Row::Middle)
      QEL_TRY(block.textProperties->SetAnchorPoint(anchor.WithRow(Anchor::Row::Top).Code()));
  }
  const bool upward = DirectionOf(block) < 0;
  QEL_TRY_OR_FAIL(source.SetOrder(upward ? -1 : 1));
  int count = 0;
  if (QelFailed(source.GetNbLines(&count)) || count < 1) return kQelFail;
  const bool skipRecap = block.updateMode && source.HasRecapitulation();
  if (skipRecap) --count;
  if (count < 1) return kQelFail;
  block.numberOfLines = count;
  QelList<QelIDftTable_var> tables;
  tables.Items().resize(static_cast<std::size_t>(count));
  QEL_TRY(source.GetColumnWidths(block.columnWidths));
  QEL_TRY(source.GetRecapColumnWidths(block.recapColumnWidths));
  QelResult read = kQelOk;
  bool made = false;
  for (int step = 0; step < count; ++step) {
    const int index = upward ? count - 1 - step : step;
    const int line = upward && skipRecap ? index + 1 : index;
    int columns = 0;
    QelIUnknownList_var header, titles, data;
    read = block.dataOnly
               ? source.GetLine(line, &columns, nullptr, nullptr, &data, nullptr, true)
               : source.GetLine(line, &columns, &header, &titles, &data, &block.recapLine, false);
    if (QelFailed(read)) continue;
    const QelIUnknownList_var parameters =
        block.dataOnly ? QelIUnknownList_var() : TitleParameters(block, columns, header, titles);
    if (QelFailed(InsertTable(index, block, columns, parameters.Get(), data.Get(), tables))) {
      RemoveTable(tables[index + 1].Get());
      tables[index + 1] = {};
    }
    made = made || tables[index + 1];
  }
  const QelResult chained = ChainTables(tables, upward);
  if (!made) return kQelFail;
  QEL_TRY(chained);
  return read;
}

QelResult QelDrwTableServices::InsertTable(int line, BOMData& block, int columns,
                                           QelIUnknownList* titles, QelIUnknownList* cells,
                                           QelList<QelIDftTable_var>& tables) {
  if (block.updateMode && block.recapLine) return kQelOk;
  block.reuseTable = 0;
  block.sheetToAdd = 0;
  if (!tables.HasPosition(line + 1)) return kQelFail;
  const int firstMade = DirectionOf(block) < 0 ? block.numberOfLines - 1 : 0;
  if (!block.dataOnly && line == firstMade && block.table) {
    tables[line + 1] = block.table;
    block.reuseTable = 1;
  }
  return CreateSplitTable(titles, cells, columns, tables[line + 1], block);
}

QelResult QelDrwTableServices::CreateSplitTable(QelIUnknownList* titles, QelIUnknownList* cells,
                                                int columns, QelIDftTable_var& table,
                                                BOMData& block) {
  const int cellCount = cells ? cells->Count() : 0;
  if (columns < 1 || (cellCount == 0 && (!titles || titles->Count() == 0))) return kQelFail;
  const QelListValQelUnicodeString strings = StringsOf(titles);
  const int titleRows = Ceiling(strings.Size(), columns);
  block.titleRows = titleRows;
  const int lineRows = Ceiling(cellCount, columns);
  bool pieces = false;
  if (block.splitMode == 1) {
    block.sheetToAdd = IsSheetToAdd(block, lineRows + titleRows);
    pieces = block.sheetToAdd;
  } else if (block.splitMode == 2) {
    block.sheetToAdd = IsSheetToAdd(block, columns);
    block.splitToDo = IsSplitToDo(block, lineRows + titleRows);
    if (block.sheetToAdd) block.splitToDo = 0;
    pieces = block.sheetToAdd || block.splitToDo;
  } else {
    return kQelFail;
  }
  if (pieces) {
    return ManageMultipleTableCreation(strings, cells, columns, table, block, lineRows, titleRows);
  }
  if (!block.positionChecks) block.sheetToAdd = 0;
  return MakePiece(strings, cells, columns, table, block);
}

QelResult QelDrwTableServices::NewSheetView(const QelIView_var& view, QelIView_var& newView) {
  if (!view || newView) return kQelFail;
  QelMathPoint2D origin{0, 0};
  if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view))
    origin = makeUp->GetPosition();
  const QelISheet_var sheet = view->GetSheet();
  const QelIDrawing_var drawing = sheet ? sheet->GetDrawing() : QelIDrawing_var();
  const QelISpecObject_var viewFeature = view;
  const QelIDrwFactory_var factory =
      viewFeature ? QelIDrwFactory_var(viewFeature->GetFeatContainer()) : QelIDrwFactory_var();
  if (!drawing || !factory) return kQelFail;
  const QelISheet_var added =
      factory->CreateSheet(sheet->GetFormatWidth(), sheet->GetFormatHeight());
  if (!added) return kQelFail;
  QEL_TRY_OR_FAIL(drawing->AddSheet(added));
  switch (view->GetViewType()) {
    case QelViewType::Main:
      newView = added->GetMainView();
      break;
    case QelViewType::Background:
      newView = added->GetBackgroundView();
      break;
    default:
      newView = factory->CreateView(DfView);
      if (!newView) return kQelFail;
      QEL_TRY_OR_FAIL(added->AddView(newView));
      if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(newView))
        makeUp->SetPosition(origin);
  }
  return kQelOk;
}

QelResult QelDrwTableServices::QelCreateSplitTable(
    int, const double position[2], QelIDrwTextProperties* textProperties, const QelIView_var& view,
    QelIDftTable_var& table, QelBaseUnknown* association, const QelDrwTableSplitParam& split) {
  if (!position || !textProperties || !view || !association || table) return kQelFail;
  const QelISheet_var sheet = view->GetSheet();
  const double width = sheet ? sheet->GetFormatWidth() : 0,
               height = sheet ? sheet->GetFormatHeight() : 0;
  const double tolerance = GetDrwTolerance(QelDrwTolerance::Length);
  double onSheet[2] = {0, height};
  if (position[0] >= 0 && position[0] < width - tolerance && position[1] > tolerance &&
      position[1] <= height) {
    onSheet[0] = position[0];
    onSheet[1] = position[1];
  }
  double inView[2];
  QEL_TRY_OR_FAIL(QelDrwCoordConverter::SheetToView(view, onSheet, inView));
  const QelIDftAnnotationFactory_var factory = view;
  if (!factory) return kQelFail;
  QelIDftTable_var made;
  QEL_TRY(factory->CreateDftTableOfSize(inView, 1, 1, 10.0, 10.0, textProperties, made.Out()));
  if (!made) return kQelFail;
  const QelIDrwTableModel_var model = made;
  QelDrwTableSplitParam fields = split;
  fields.fields[5] = 0;
  if (QelFailed(made->AddPSLink(association)) || !model ||
      QelFailed(model->SetSplitParameters(EncodeSplitParam(fields)))) {
    QelDftModelToolbox::DeleteSpec(made);
    return kQelFail;
  }
  table = made;
  QEL_TRY(QelISpecObject_var(made)->Update());
  return kQelOk;
}

int QelDrwTableServices::EncodeSplitParam(const QelDrwTableSplitParam& split) {
  int packed = split.fields[9] ? 1 : 0;
  for (int k = 0; k <= 8; ++k) packed |= split.fields[k] ? 1 << (k + 1) : 0;
  return packed;
}

QelDrwTableSplitParam QelDrwTableServices::DecodeSplitParam(int packed) {
  QelDrwTableSplitParam split;
  split.fields[9] = packed & 1;
  for (int k = 0; k <= 8; ++k) split.fields[k] = (packed >> (k + 1)) & 1;
  return split;
}
