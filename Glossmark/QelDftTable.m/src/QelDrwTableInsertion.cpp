/*
 * Lays the lines of a bill out as tables on the sheets of a drawing, cutting a table into linked
 * pieces where height, width or a fixed row count runs out. InsertBOM reads the lines from a
 * source and hands each to InsertTable, which goes through CreateSplitTable and PlaceRows to
 * either one MakePiece or the loop of ManageMultipleTableCreation. The steps share the BOMData
 * block: its current position, view and flags say where the next piece goes, and FinishPiece moves
 * that position on after measuring the piece. Sheets and tables created on the way are noted in
 * made_, so that a line that fails can be undone before the next one starts.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "GlossmarkLimits.h"
#include "QelDftBOMSource.h"
#include "QelDrwGridAnchor.h"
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
using Anchor = QelDrwGridAnchor;

namespace {

// Used when RowEstimate is practically zero, since the height is divided by the estimate. It
// equals what RowEstimate gives for a font size of 3.5 without margins: 1.75 * 3.5.
constexpr double kEstimateFallback = 6.125;
constexpr double kPieceGap = 5.0;
constexpr double kColumnGap = 20.0;
/// Millimetres a character of a column counted in characters, for the fit test of a row of pieces.
constexpr double kCharacterWidth = 2.5;

// Rounds up, so a last row that is only partly filled still counts: 13 cells in 4 columns give (13
// + 3) / 4 = 4 rows. Without columns the answer is 0 rather than a division by zero.
int Ceiling(int count, int columns) { return columns > 0 ? (count + columns - 1) / columns : 0; }

/// The cells from `first` (from 0), `count` of them, as a list of their own.
QelIUnknownList_var Slice(QelIUnknownList* cells, int first, int count) {
  // A negative count must not reach the cast, where it would turn into a huge unsigned size to
  // reserve.
  QelListValQelBaseUnknown_var items;
  items.Items().reserve(static_cast<std::size_t>(std::max(count, 0)));
  // A null list gives an empty slice, and a range that runs past the end is cut at the last cell,
  // so the last piece may be short of cells.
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

// In mode 1 the height decides, or the fixed row count; in mode 2 the width decides and `rows` is
// not read at all. Any other mode, or a block without position checks, never asks for a sheet.
bool IsSheetToAdd(const BOMData& block, int rows) {
  if (!block.positionChecks) return false;
  if (block.splitMode == 1) {
    if (block.fixedRowsPerPiece) return rows > block.rowsPerPiece;
    return rows * RowEstimate(block) > RemaindingHeight(block);
  }
  if (block.splitMode != 2) return false;
  // A target width replaces the sum of the columns, because ManageColumnWidth scales the columns
  // to that total.
  if (block.targetWidth > 0.0) return block.targetWidth > RemaindingWith(block);
  double scale = 1.0;
  if (QelFailed(GetScaleOfViewOr1(block.table, scale))) scale = 1.0;
  double width = 0;
  // The sum is truncated after each column, not once at the end: two columns of 5 characters at
  // scale 1 give 12, then trunc(24.5) = 24, not 25.
  for (const int characters : block.recapLine ? block.recapColumnWidths : block.columnWidths)
    width = std::trunc(width + characters * kCharacterWidth * scale);
  return width > RemaindingWith(block);
}

// Asks for a new column of pieces on the same sheet, which only mode 2 knows. Its callers let a
// new sheet take precedence over it.
bool IsSplitToDo(const BOMData& block, int rows) {
  if (block.splitMode != 2 || !block.positionChecks) return false;
  if (block.fixedRowsPerPiece) return rows > block.rowsPerPiece;
  return rows * RowEstimate(block) > RemaindingHeight(block);
}

}  // namespace QelDrwTablePieces

namespace {

double WidthOf(QelIDftTable* table) {
  double width = 0.0;
  if (table)
    QelGoOn(QelDrwTableServices::GetWidthOfTable(table, width),
            "a table that cannot be measured counts as no width");
  return width;
}

/// The rows of `estimate` that a height holds, as many as a table can have at most.
int RowsIn(double height, double estimate) {
  // Both the height and the quotient are cut down, so a partial row never counts: 100.9 with an
  // estimate of 8.125 gives trunc(12.3) = 12.
  const double rows = std::trunc(std::trunc(height) / estimate);
  // The clamp comes before the cast, since converting a double beyond the range of int is
  // undefined. A negative height gives a negative count, which callers treat as no room.
  return static_cast<int>(std::clamp(rows, -double{kMaxTableLines}, double{kMaxTableLines}));
}

/// The rows that fit in the height left, two at least while none was made here.
int RowsThatFit(double height, double estimate, bool atLeastTwo) {
  const int rows = RowsIn(height, estimate);
  return rows < 2 && atLeastTwo ? 2 : rows;
}

}  // namespace

// The steps that change the block.

/// The next piece goes where the pieces started.
void QelDrwTableInsertion::Restart() {
  block_.currentPosition[0] = block_.initialPosition[0];
  block_.currentPosition[1] = block_.initialPosition[1];
}

/// The next piece goes `height` further in the direction of the insertion.
void QelDrwTableInsertion::Advance(double height) {
  // Sheet y grows upward, so pieces that follow downward lower it and those stacked upward from a
  // bottom anchor raise it.
  block_.currentPosition[1] += DirectionOf(block_) < 0 ? height : -height;
}

/// Takes the next view of the list, or a new sheet's, when a sheet is to be added.
void QelDrwTableInsertion::TakeNextView() {
  // The flag is a request that this method consumes. It stays set when no view can be had, so the
  // next piece created asks again.
  if (!block_.sheetToAdd) return;
  QelIView_var next;
  // The list counts from 1 and its first entry stays in place; the second is taken and removed, so
  // repeated calls walk through the views that remain.
  if (block_.views.Size() >= 2) {
    next = block_.views[2];
    block_.views.RemovePosition(2);
  } else {
    QelGoOn(QelDrwTableServices::NewSheetView(block_.view, next),
            "without a new sheet the pieces stay on the view they have");
    // Only a sheet created here is noted for TakeBack. A view that came from the list is not this
    // class's to delete.
    if (next) made_.emplace_back(next->GetSheet());
  }
  if (!next) return;
  block_.sheetToAdd = 0;
  Restart();
  block_.view = next;
}

/// Moves the position to a new column of pieces beside the widest so far.
void QelDrwTableInsertion::MoveToNextColumn(double widest) {
  int anchor = 1;
  if (block_.table)
    QelGoOn(block_.table->GetAnchorPoint(&anchor),
            "a table without an anchor point goes rightward");
  // The code is checked before an Anchor is built from it. Tables anchored on their right side
  // grow to the left, so their next column lies at a smaller x.
  const bool leftward =
      Anchor::IsCode(anchor) && Anchor(anchor).GetColumn() == Anchor::Column::Right;
  // With a widest piece of 80 the position moves by 100, to the left or to the right.
  block_.currentPosition[0] += leftward ? -(widest + kColumnGap) : widest + kColumnGap;
}

/// The pieces that fit are measured on the sheet of the current view.
void QelDrwTableInsertion::StayOnSheet() { block_.sheetToAdd = 0; }

/// The pieces after the first have no title rows; answers their count, 0.
int QelDrwTableInsertion::DropTitleRows() {
  // The block's count goes to zero along with the caller's, because ApplyProp reads it to decide
  // whether a piece gets merged title rows. Otherwise it would merge a data row.
  block_.titleRows = 0;
  return 0;
}

double QelDrwTableInsertion::NoteWidest(double widest) {
  block_.widestPiece = widest;
  return widest;
}

// Only raises the request; the view changes in TakeNextView, when the next piece is created. The
// position goes back at once so that the height measured in between is that of a fresh start.
void QelDrwTableInsertion::StartNewSheet() {
  block_.sheetToAdd = 1;
  Restart();
}

int QelDrwTableInsertion::StartNewColumn(double widest, double estimate, int columns,
                                         int titleRows) {
  MoveToNextColumn(widest);
  const int rows =
      block_.fixedRowsPerPiece ? block_.rowsPerPiece : RowsIn(RemaindingHeight(block_), estimate);
  // Tested after the move, so the width left is that beside the new column. In mode 2, the one
  // that leads here, the count passed is not read.
  block_.sheetToAdd = IsSheetToAdd(block_, columns);
  block_.splitToDo = IsSplitToDo(block_, rows + titleRows);
  // A new sheet wins over a new column: the split is dropped and both coordinates return to the
  // start, which also undoes the sideways move.
  if (block_.sheetToAdd) {
    block_.splitToDo = 0;
    Restart();
  } else if (block_.splitToDo) {
    block_.currentPosition[1] = block_.initialPosition[1];
  }
  return rows;
}

/// After pieces of a fixed count of rows, the next table starts a column of its own.
void QelDrwTableInsertion::EndColumnOfPieces(double widest) {
  block_.currentPosition[1] = block_.initialPosition[1];
  MoveToNextColumn(widest);
}

// No value means a mode other than 1 or 2, which PlaceRows turns into a failure. True leads to
// several pieces and false to a single one. `rows` includes the title rows.
std::optional<bool> QelDrwTableInsertion::DecideSplit(int rows, int columns) {
  if (block_.splitMode == 1) {
    block_.sheetToAdd = IsSheetToAdd(block_, rows);
    return block_.sheetToAdd != 0;
  }
  if (block_.splitMode != 2) return std::nullopt;
  block_.sheetToAdd = IsSheetToAdd(block_, columns);
  block_.splitToDo = IsSplitToDo(block_, rows);
  if (block_.sheetToAdd) block_.splitToDo = 0;
  return block_.sheetToAdd || block_.splitToDo;
}

// The pieces.

/// What both ways of making a piece end with: the anchor, the widths, the style, and the place of
/// the next piece.
QelResult QelDrwTableInsertion::FinishPiece(QelIDftTable* table) {
  // The piece's answer is that of its height: its anchor, widths and style are as they can be.
  const auto asItCan = [](QelResult step) {
    QelGoOn(step, "a piece's answer is that of its height");
  };
  // Anchor, widths and style come before the measure because they change the height, and the next
  // piece is placed by that height.
  if (block_.textProperties) asItCan(table->SetAnchorPoint(AnchorOf(block_.textProperties)));
  asItCan(QelDrwTableServices::ManageColumnWidth(table, block_));
  asItCan(QelDrwTableServices::ApplyStyle(block_, table));
  double height = 0;
  const QelResult measured = QelDrwTableServices::GetHeightOfTable(table, height);
  // A failed measure leaves the height at 0. Going downward from y = 200, a piece 40 high puts the
  // next one at 155, or at 160 in update mode, which leaves no gap.
  Advance(height);
  if (!block_.updateMode) Advance(kPieceGap);
  return measured;
}

QelResult QelDrwTableInsertion::TableCreation(const QelListValQelUnicodeString& strings,
                                              QelIUnknownList* cells, int columns,
                                              QelIDftTable_var& table) {
  // Cleared before anything can fail, so the existing table is refilled at most once and the
  // pieces after it are created by TableDrwCreation.
  block_.reuseTable = 0;
  const QelIDftAnnotationFactory_var factory = block_.view;
  if (!factory || !table) return kQelFail;
  // The old link must go before FinishPiece: ApplyStyle walks the chain from this table, and would
  // otherwise restyle the former following pieces, merging and inverting their rows again.
  QEL_TRY(ClearNextTable(*table));
  const QelIDftStringList_var head = QelMake<QelDftStringListImpl>(strings);
  QEL_TRY_OR_FAIL(factory->RefillDftTable(table.Get(), columns, head.Get(), cells));
  double position[2];
  // A table being refilled already has a place, so it keeps that when the position cannot be
  // converted. TableDrwCreation has none to fall back on and fails instead.
  if (const QelIDftAnnotation_var annotation = table;
      annotation && QelSucceeded(ToViewCoord(block_, block_.currentPosition, position))) {
    QEL_TRY(annotation->SetPosition(position));
  }
  return FinishPiece(table.Get());
}

QelResult QelDrwTableInsertion::TableDrwCreation(const QelListValQelUnicodeString& strings,
                                                 QelIUnknownList* cells, int columns,
                                                 QelIDftTable_var& table) {
  // Must come first, since it can change both the view that makes the table and the position that
  // is converted below.
  TakeNextView();
  const QelIDftAnnotationFactory_var factory = block_.view;
  if (!factory) return kQelFail;
  double position[2];
  QEL_TRY_OR_FAIL(ToViewCoord(block_, block_.currentPosition, position));
  const QelIDftStringList_var head = QelMake<QelDftStringListImpl>(strings);
  QelIDftTable_var made;
  QEL_TRY(factory->CreateDftTableFromLists(position, head.Get(), cells, columns, made.Out()));
  if (!made) return kQelFail;
  // Noted before the steps that may still fail, so that TakeBack finds the table even though
  // `table` has not been set yet.
  made_.emplace_back(made);
  QEL_TRY(ClearNextTable(*made));
  table = made;
  return FinishPiece(table.Get());
}

QelResult QelDrwTableInsertion::MakePiece(const QelListValQelUnicodeString& strings,
                                          QelIUnknownList* cells, int columns,
                                          QelIDftTable_var& table) {
  return block_.reuseTable ? TableCreation(strings, cells, columns, table)
                           : TableDrwCreation(strings, cells, columns, table);
}

// Cuts the data rows into pieces. A pass either makes one piece or, when the room left cannot hold
// the titles and one data row, moves to a new sheet or column and tries again. With 10 data rows,
// 1 title row and a fixed 4 rows per piece, the pieces hold 3, 3, 3 and 1 data rows; with titles
// on the first piece only they hold 4, 4 and 2. Without data rows the loop does not run and the
// answer is kQelFail.
QelResult QelDrwTableInsertion::ManageMultipleTableCreation(QelListValQelUnicodeString strings,
                                                            QelIUnknownList* cells, int columns,
                                                            QelIDftTable_var& output, int lineRows,
                                                            int titleRows) {
  double widest = WidthOf(block_.table), height = RemaindingHeight(block_);
  double estimate = RowEstimate(block_);
  if (std::abs(estimate) < GetDrwTolerance(QelDrwTolerance::SheetLength))
    estimate = kEstimateFallback;
  int rows = 0, done = 0;
  bool atLeastTwo = true, first = true, reset = false;
  QelIDftTable_var firstPiece;
  QelResult result = kQelFail;
  while (done < lineRows) {
    if (first) {
      // Where rows are estimated, the sheet that DecideSplit asked for is dropped, so the pieces
      // begin on the current view and use up its height first.
      if (!block_.fixedRowsPerPiece)
        StayOnSheet();
      else
        rows = block_.rowsPerPiece;
    } else if (block_.titlesOnFirstPieceOnly && !strings.IsEmpty()) {
      strings.RemoveAll();
      titleRows = DropTitleRows();
    }
    first = false;
    if (!block_.fixedRowsPerPiece) rows = RowsThatFit(height, estimate, atLeastTwo);
    // A fresh sheet or column that still has no room for a data row takes one all the same.
    if (reset && rows < titleRows + 1) rows = titleRows + 1;
    reset = false;
    if (rows < titleRows + 1) {
      if (block_.splitMode == 1) {
        StartNewSheet();
        atLeastTwo = true;
        if (block_.fixedRowsPerPiece) rows = block_.rowsPerPiece;
      } else {
        rows = StartNewColumn(widest, estimate, columns, titleRows);
        // The new column is measured on its own, so the next sideways move depends only on the
        // pieces in it.
        widest = 0.0;
      }
      reset = true;
      height = RemaindingHeight(block_);
      continue;
    }
    // Here `rows` counts either data rows alone or titles and data together, depending on whether
    // titles stay on the first piece.
    int count = block_.titlesOnFirstPieceOnly ? rows : rows - titleRows;
    count = std::min(count, lineRows - done);
    // Cells run row by row, so row `done` starts at cell done * columns: after 3 rows of 4 columns
    // the next slice begins at 12.
    const QelIUnknownList_var slice = Slice(cells, done * columns, count * columns);
    if (count > 0) atLeastTwo = false;
    // Kept because `output` is overwritten below. When the existing table is refilled, `previous`
    // and `piece` are the same table, and the comparison keeps it from being linked to itself.
    const QelIDftTable_var previous = output;
    QelIDftTable_var piece = block_.reuseTable ? output : QelIDftTable_var();
    result = MakePiece(strings, slice.Get(), columns, piece);
    if (piece && previous && piece != previous) QEL_TRY(previous->SetNextTable(piece.Get()));
    if (piece && !firstPiece) firstPiece = piece;
    if (piece) output = piece;
    height = RemaindingHeight(block_);
    widest = NoteWidest(std::max(widest, WidthOf(piece.Get())));
    // With a fixed count, zero makes the next pass fail the room test, so each further piece
    // starts on a new sheet or column. Otherwise the value is recomputed from the height.
    rows = block_.fixedRowsPerPiece ? 0 : count;
    // At least one row is counted per piece so that the loop advances, also when making the piece
    // failed.
    done += std::max(count, 1);
  }
  if (block_.fixedRowsPerPiece) EndColumnOfPieces(widest);
  // The caller gets the head of the chain; the other pieces are reached through their links.
  if (firstPiece) output = firstPiece;
  return result;
}

QelResult QelDrwTableInsertion::PlaceRows(const QelListValQelUnicodeString& strings,
                                          QelIUnknownList* cells, int columns,
                                          QelIDftTable_var& table, int lineRows, int titleRows) {
  const std::optional<bool> pieces = DecideSplit(lineRows + titleRows, columns);
  if (!pieces) return kQelFail;
  if (*pieces)
    return ManageMultipleTableCreation(strings, cells, columns, table, lineRows, titleRows);
  if (!block_.positionChecks) block_.sheetToAdd = 0;
  return MakePiece(strings, cells, columns, table);
}

namespace {

QelListValQelUnicodeString StringsOf(QelIUnknownList* titles) {
  QelListValQelUnicodeString strings;
  for (int k = 0; titles && k < titles->Count(); ++k) {
    const QelIUjoParm_var parameter = titles->Item(k);
    // A missing title still takes its place as an empty string. Leaving it out would shift the
    // later titles by a column and change the number of title rows.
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
  const auto add = [](QelResult step) {
    QelGoOn(step, "a title that the list refuses is left out");
  };
  // In update mode the header rows are left out, and ApplyProp likewise merges no title rows then.
  if (!block.updateMode && factory && header) {
    const QelBaseUnknown_var blank = factory->CreateString(u" ", QelUnicodeString());
    for (int j = 0; j < header->Count(); ++j) {
      add(parameters->Add(parameters->Count(), header->Item(j)));
      // Fills up the row behind a header cell. With 4 columns, 2 header cells and 4 titles the
      // list holds 12 entries, which CreateSplitTable counts as 3 title rows. The same blank
      // parameter serves for all fillers.
      for (int k = 1; k < columns; ++k) add(parameters->Add(parameters->Count(), blank));
    }
  }
  for (int k = 0; titles && k < titles->Count(); ++k)
    add(parameters->Add(parameters->Count(), titles->Item(k)));
  return parameters;
}

/// Links each table of the array to the next one present, and has each chain shown anew; the
/// first link that fails is answered once all are made.
QelResult ChainTables(const QelList<QelIDftTable_var>& tables, bool upward) {
  QelResult result = kQelOk;
  QelIDftTable_var previousEnd;
  const int count = tables.Size();
  for (int step = 0; step < count; ++step) {
    // Follows the order in which InsertBOM makes the tables: for 3 tables, 3, 2, 1 when going
    // upward and 1, 2, 3 otherwise.
    const QelIDftTable_var& table = tables[upward ? count - step : step + 1];
    if (!table) continue;
    if (const QelResult linked = previousEnd ? previousEnd->SetNextTable(table.Get()) : kQelOk;
        QelFailed(linked) && QelSucceeded(result)) {
      result = linked;
    }
    const QelList<QelIDftTable_var> chain = Chain(table.Get());
    for (const QelIDftTable_var& piece : chain)
      QelDfsVisuEventsToolbox::DispatchModify(piece.Get());
    // The next table is linked behind the last piece of this one, not behind its head, whose own
    // link already leads to its second piece.
    previousEnd = chain[chain.Size()];
  }
  return result;
}

}  // namespace

BOMData::BOMData() : initialPosition(new double[2]{0, 0}), currentPosition(new double[2]{0, 0}) {}

// The block owns its template text and both arrays. Destroying it deletes the text from the model,
// so nothing may rely on that text afterwards.
BOMData::~BOMData() {
  if (templateText) QelDftModelToolbox::DeleteSpec(templateText);
  delete[] initialPosition;
  delete[] currentPosition;
}

// Makes a table per line and links them. A line that fails is undone and skipped, and the call
// fails only when no table results, when the tables cannot be linked, or when the last line could
// not be read.
QelResult QelDrwTableInsertion::InsertBOM() {
  if (!IsAdmissiblePlace(block_)) return kQelInvalidArg;
  QelDftBOMSource source(block_.document, block_.sourceValue, block_.table, block_.fileName);
  if (block_.textProperties) {
    // A middle anchor becomes the top anchor of its column.
    const Anchor anchor(AnchorOf(block_.textProperties));
    if (anchor.GetRow() == Anchor::Row::Middle)
      QEL_TRY(block_.textProperties->SetAnchorPoint(anchor.WithRow(Anchor::Row::Top).Code()));
  }
  const bool upward = DirectionOf(block_) < 0;
  QEL_TRY_OR_FAIL(source.SetOrder(upward ? -1 : 1));
  int count = 0;
  if (QelFailed(source.GetNbLines(&count)) || count < 1) return kQelFail;
  const bool skipRecap = block_.updateMode && source.HasRecapitulation();
  if (skipRecap) --count;
  if (count < 1) return kQelFail;
  // InsertTable needs this count to tell which line is made first when going upward, so it must be
  // set before the loop.
  block_.numberOfLines = count;
  QelList<QelIDftTable_var> tables;
  tables.Items().resize(static_cast<std::size_t>(count));
  QEL_TRY(source.GetColumnWidths(block_.columnWidths));
  QEL_TRY(source.GetRecapColumnWidths(block_.recapColumnWidths));
  // A source's widths are held to the bound of the caller's before a table is made of them.
  if (!IsAdmissibleBlock(block_)) return kQelInvalidArg;
  QelResult read = kQelOk;
  bool made = false;
  for (int step = 0; step < count; ++step) {
    const int index = upward ? count - 1 - step : step;
    const int line = upward && skipRecap ? index + 1 : index;
    int columns = 0;
    QelIUnknownList_var header, titles, data;
    // The source notes in the block whether the line is the recapitulation.
    read = block_.dataOnly
               ? source.GetLine(line, &columns, nullptr, nullptr, &data, nullptr, true)
               : source.GetLine(line, &columns, &header, &titles, &data, &block_.recapLine, false);
    if (QelFailed(read)) continue;
    const QelIUnknownList_var parameters =
        block_.dataOnly ? QelIUnknownList_var() : TitleParameters(block_, columns, header, titles);
    // A line that fails leaves no piece and no sheet of its own, and its table goes.
    const Place place = PlaceOf();
    // Emptied for each line, so that TakeBack deletes only what this line created.
    made_.clear();
    if (QelFailed(InsertTable(index, columns, parameters.Get(), data.Get(), tables))) {
      TakeBack(place);
      // A refilled table is not in made_, so it is removed here. A created one may already be
      // gone, which RemoveTable checks before deleting.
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

// Holds what one line hands on to the next. The reuse and sheet flags are not kept, since
// InsertTable clears them at the start of each line.
QelDrwTableInsertion::Place QelDrwTableInsertion::PlaceOf() const {
  return {.view = block_.view,
          .views = block_.views,
          .position = {block_.currentPosition[0], block_.currentPosition[1]},
          .widest = block_.widestPiece};
}

void QelDrwTableInsertion::TakeBack(const Place& place) {
  // Goes backward so that tables are deleted before the sheet that was created for them. An
  // element that no longer lives is passed over.
  for (auto made = made_.rbegin(); made != made_.rend(); ++made)
    if (QelSucceeded(QelLiving(made->Get()))) QelDftModelToolbox::DeleteSpec(*made);
  made_.clear();
  block_.view = place.view;
  block_.views = place.views;
  block_.currentPosition[0] = place.position[0];
  block_.currentPosition[1] = place.position[1];
  block_.widestPiece = place.widest;
}

QelResult QelDrwTableInsertion::InsertTable(int line, int columns, QelIUnknownList* titles,
                                            QelIUnknownList* cells,
                                            QelList<QelIDftTable_var>& tables) {
  if (!IsAdmissiblePlace(block_)) return kQelInvalidArg;
  // The recapitulation is not redone in an update; this succeeds and leaves its slot empty.
  if (block_.updateMode && block_.recapLine) return kQelOk;
  block_.reuseTable = 0;
  block_.sheetToAdd = 0;
  if (!tables.HasPosition(line + 1)) return kQelFail;
  // The line made first refills the block's table.
  const int firstMade = DirectionOf(block_) < 0 ? block_.numberOfLines - 1 : 0;
  if (!block_.dataOnly && line == firstMade && block_.table) {
    tables[line + 1] = block_.table;
    block_.reuseTable = 1;
  }
  return CreateSplitTable(titles, cells, columns, tables[line + 1]);
}

QelResult QelDrwTableInsertion::CreateSplitTable(QelIUnknownList* titles, QelIUnknownList* cells,
                                                 int columns, QelIDftTable_var& table) {
  if (!IsAdmissiblePlace(block_)) return kQelInvalidArg;
  const int cellCount = cells ? cells->Count() : 0;
  // Titles alone or cells alone are enough, but a table with neither, or without a column, is
  // refused.
  if (columns < 1 || (cellCount == 0 && (!titles || titles->Count() == 0))) return kQelFail;
  const QelListValQelUnicodeString strings = StringsOf(titles);
  const int titleRows = Ceiling(strings.Size(), columns);
  block_.titleRows = titleRows;
  return PlaceRows(strings, cells, columns, table, Ceiling(cellCount, columns), titleRows);
}

QelResult QelDrwTableServices::InsertBOM(BOMData& block) {
  return QelDrwTableInsertion(block).InsertBOM();
}

// A direct call does not undo a failure: only InsertBOM takes back the pieces and sheets of a
// failed line.
QelResult QelDrwTableServices::InsertTable(int line, BOMData& block, int columns,
                                           QelIUnknownList* titles, QelIUnknownList* cells,
                                           QelList<QelIDftTable_var>& tables) {
  return QelDrwTableInsertion(block).InsertTable(line, columns, titles, cells, tables);
}

QelResult QelDrwTableServices::CreateSplitTable(QelIUnknownList* titles, QelIUnknownList* cells,
                                                int columns, QelIDftTable_var& table,
                                                BOMData& block) {
  return QelDrwTableInsertion(block).CreateSplitTable(titles, cells, columns, table);
}

QelResult QelDrwTableServices::NewSheetView(const QelIView_var& view, QelIView_var& newView) {
  // `newView` must come in empty, so that a view the caller already holds is not overwritten.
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
  // Main and background views belong to the sheet and are only fetched; any other type gets a new
  // view, placed where the old one lay. TakeNextView tests the view itself and not just the
  // answer.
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
  // The upper left corner of the sheet stands in for a position outside it: on a 297 by 210 sheet,
  // (300, 50) becomes (0, 210).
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
  // Field 5 is cleared on a copy whatever the caller passes, so bit 6 of the packed value is never
  // set here.
  fields.fields[5] = 0;
  // The table already exists in the model at this point, so it is deleted when it cannot be linked
  // or configured.
  if (QelFailed(made->AddPSLink(association)) || !model ||
      QelFailed(model->SetSplitParameters(EncodeSplitParam(fields)))) {
    QelDftModelToolbox::DeleteSpec(made);
    return kQelFail;
  }
  // Handed over before the update, so the caller holds the table even if updating it fails.
  table = made;
  QEL_TRY(QelISpecObject_var(made)->Update());
  return kQelOk;
}

// Field 9 goes to bit 0 and field k to bit k + 1. Fields 0 and 9 together give 3, and field 8
// alone gives 512. Any nonzero field is packed as 1.
int QelDrwTableServices::EncodeSplitParam(const QelDrwTableSplitParam& split) {
  int packed = split.fields[9] ? 1 : 0;
  for (int k = 0; k <= 8; ++k) packed |= split.fields[k] ? 1 << (k + 1) : 0;
  return packed;
}

// Reverses EncodeSplitParam bit by bit: 513 sets fields 8 and 9. Bits above 9 are ignored. The two
// must change together, because the packed value is what the table model receives.
QelDrwTableSplitParam QelDrwTableServices::DecodeSplitParam(int packed) {
  QelDrwTableSplitParam split;
  split.fields[9] = packed & 1;
  for (int k = 0; k <= 8; ++k) split.fields[k] = (packed >> (k + 1)) & 1;
  return split;
}
