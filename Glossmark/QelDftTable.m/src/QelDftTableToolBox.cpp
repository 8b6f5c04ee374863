#include "QelDftTableToolBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwTableBOMDirection.h"
#include "QelDrwTableLines.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIDftTableEditor.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelCheck.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

const double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);
/// The mode of an associative position that follows its element while the split moves pieces.
constexpr int kFollowingMode = 2;
constexpr int kHeldMode = 1;
using Anchor = QelDrwGridAnchor;
constexpr int kTopLeft = Anchor(Anchor::Column::Left, Anchor::Row::Top).Code();
constexpr int kBottomLeft = Anchor(Anchor::Column::Left, Anchor::Row::Bottom).Code();

bool IsAnchor(int anchor) { return Anchor::IsCode(anchor); }

struct Box {
  double width = 0;
  double height = 0;
};

Box BoxOf(QelIDrwAnnotationComponent& component) {
  QelMathPoint2D corners[4];
  component.GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  return {std::abs(corners[0].x - corners[1].x), std::abs(corners[0].y - corners[3].y)};
}

QelResult ComputeAnchorShift(QelIDrwAnnotationComponent* component, int from, int to,
                             QelMathVector2D& shift) {
  shift = {0, 0};
  if (!QEL_CHECK_POINTER(component)) return kQelInvalidArg;
  QEL_REQUIRE(IsAnchor(from) && IsAnchor(to));
  if (from == to) return kQelOk;
  const Box box = BoxOf(*component);
  const auto column = [](int anchor) { return static_cast<int>(Anchor(anchor).GetColumn()); };
  const auto row = [](int anchor) { return static_cast<int>(Anchor(anchor).GetRow()); };
  shift = {box.width * 0.5 * (column(to) - column(from)), box.height * 0.5 * (row(from) - row(to))};
  return kQelOk;
}

/// Gives the table another anchor point and moves it so that it stays in place on the sheet.
QelResult ReanchorInPlace(QelBaseUnknown* table, int anchor) {
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelIDftTable_var publicTable = table;
  const QelIDrwAnnotationComponent_var component = table;
  QEL_REQUIRE_HANDLE(publicTable && component);
  int current = 0;
  QEL_REQUIRE(QelSucceeded(publicTable->GetAnchorPoint(&current)) && IsAnchor(current));
  QelMathVector2D shift;
  QEL_REQUIRE(QelSucceeded(ComputeAnchorShift(component.Get(), current, anchor, shift)));
  QEL_TRY(publicTable->SetAnchorPoint(anchor));
  component->Move(shift.x, shift.y);
  return kQelOk;
}

QelResult SynchronizeColumnWidths(QelBaseUnknown* table) {
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelIDrwTableModel_var model = table;
  const QelIDftTable_var publicTable = table;
  QEL_REQUIRE_HANDLE(model && publicTable);
  QelRawColldouble widths;
  int columns = 0;
  QEL_TRY(publicTable->GetNbColumns(&columns));
  if (QelFailed(model->GetColumnsDimensionsFromVisu(widths)) ||
      !QEL_CHECK(widths.Size() == columns)) {
    return kQelOk;
  }
  for (int column = 1; column <= columns; ++column) {
    float stored = 0;
    QEL_TRY(publicTable->GetColumnWidth(column, &stored));
    if (std::abs(stored - widths[column]) > kLengthTolerance) {
      QEL_TRY(publicTable->SetColumnWidth(static_cast<float>(widths[column]), column, 1));
    }
  }
  return kQelOk;
}

/// The row heights as drawn, one a row.
QelResult DrawnHeights(QelIDrwTableModel& model, int rows, QelRawColldouble& heights) {
  QEL_REQUIRE(QelSucceeded(model.GetRowsDimensionsFromVisu(heights)) && heights.Size() == rows);
  return kQelOk;
}

double SumOfHeights(const QelRawColldouble& heights, int first, int last) {
  double sum = 0;
  for (int row = first; row <= last; ++row) sum += std::abs(heights[row]);
  return sum;
}

/// How many of the `body` rows from `first` on, walking by `step`, fit under `limit` beside rows
/// of height `fixed`.
int RowsThatFit(const QelRawColldouble& heights, double fixed, double limit, int first, int step,
                int body) {
  int fitting = 0;
  for (int row = first; fitting < body; row += step, ++fitting) {
    if (fixed + std::abs(heights[row]) > limit) break;
    fixed += std::abs(heights[row]);
  }
  return fitting;
}

/// The first row of the rest, or 0 when the table fits as it is.
QelResult ChooseSplitRow(QelBaseUnknown* table, const QelAnnSplitOptions& options, int rows,
                         int columns, int& split) {
  split = 0;
  const QelIDftTableEditor_var editor = table;
  const int top = options.TopCount();
  const int bottom = options.BottomCount();
  switch (options.criterion) {
    case 1: {
      if (!QEL_CHECK(editor->HasSelection())) return kQelInvalidArg;
      int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
      QEL_TRY(editor->GetSelection(&row1, &column1, &row2, &column2));
      QEL_REQUIRE(row1 == row2);
      if (row1 <= top || row1 > rows - bottom) return kQelInvalidArg;
      QEL_REQUIRE(column1 == 1 && column2 == columns);
      QEL_TRY(editor->UnselectAll());
      split = row1;
      return kQelOk;
    }
    case 2: {
      QelRawColldouble heights;
      QEL_TRY(DrawnHeights(*QelIDrwTableModel_var(table), rows, heights));
      if (static_cast<long long>(top) + bottom >= rows) return kQelInvalidArg;
      const double limit = options.maxHeight + kLengthTolerance;
      double sum = SumOfHeights(heights, 1, top) + SumOfHeights(heights, rows - bottom + 1, rows);
      if (sum >= limit) return kQelInvalidArg;
      const int body = rows - top - bottom;
      const int fitting = options.invertedMode
                              ? RowsThatFit(heights, sum, limit, rows - bottom, -1, body)
                              : RowsThatFit(heights, sum, limit, top + 1, 1, body);
      if (fitting == 0) return kQelInvalidArg;
      if (fitting < body) {
        split = options.invertedMode ? rows - bottom - fitting + 1 : top + fitting + 1;
      }
      return kQelOk;
    }
    case 3:
      if (static_cast<long long>(options.maxRows) - options.footerRows - options.headerRows < 1)
        return kQelInvalidArg;
      if (rows > options.maxRows) {
        split = options.invertedMode ? rows - options.maxRows + options.footerRows + 1
                                     : options.maxRows - options.footerRows + 1;
      }
      return kQelOk;
    default:
      QEL_CHECK_MSG(false, "Invalid situation");
      return kQelUnexpected;
  }
}

/// The pieces below and above the cut repeat the top and bottom rows of the table.
QelResult RepeatRows(QelBaseUnknown* table, QelBaseUnknown* created,
                     const QelAnnSplitOptions& options) {
  const QelIDrwTableModel_var model = table;
  const QelIDrwTableModel_var createdModel = created;
  QEL_REQUIRE_HANDLE(model && createdModel);
  const int top = options.TopCount();
  const int bottom = options.BottomCount();
  int rows = 0;
  QEL_TRY(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows));
  if (QEL_CHECK(top >= 0 && top <= rows) && top > 0) {
    QEL_REQUIRE(QelSucceeded(createdModel->CopyRows(table, 1, 1, top)));
  }
  int createdRows = 0;
  QEL_TRY(GetDisplayedCount(*createdModel, QelDrwTableLines::Rows, createdRows));
  if (QEL_CHECK(bottom >= 0 && bottom <= createdRows) && bottom > 0) {
    QEL_REQUIRE(QelSucceeded(model->CopyRows(created, createdRows - bottom + 1, 0, bottom)));
  }
  return kQelOk;
}

/// The gap from a piece to the next one.
QelMathVector2D ShiftAfter(QelIDrwAnnotationComponent& piece, const QelAnnSplitOptions& options) {
  const Box box = BoxOf(piece);
  if (options.direction != 0) return {box.width + options.newTableOffset, 0};
  const double down = box.height + options.newTableOffset;
  return {0, options.invertedMode ? down : -down};
}

/// Moves the rows of `table` from `split` on into a new table, which repeats the top rows of
/// `table` while `table` repeats its bottom ones.
QelResult CutAt(QelBaseUnknown* table, int split, const QelAnnSplitOptions& options,
                std::vector<QelBaseUnknown_var>& made, QelBaseUnknown_var& created) {
  QEL_REQUIRE(QelSucceeded(QelIDrwTableModel_var(table)->SplitTable(split, created)));
  QEL_REQUIRE_HANDLE(QelIDftTable_var(created));
  made.push_back(created);
  if (options.TopCount() != 0 || options.BottomCount() != 0) {
    QEL_TRY(RepeatRows(table, created.Get(), options));
  }
  QelDfsVisuEventsToolbox::DispatchModify(table);
  QelDfsVisuEventsToolbox::DispatchModify(created.Get());
  return kQelOk;
}

/// One cut of `table`: the rows from the split row on go to a new table, laid out after the kept
/// piece. `rest` is the piece left to cut further, null when the table fits.
QelResult CutOnce(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                  QelListValQelBaseUnknown_var& pieces, std::vector<QelBaseUnknown_var>& made,
                  QelBaseUnknown_var& rest) {
  rest = nullptr;
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelIDftTableEditor_var editor = table;
  const QelIDftTable_var publicTable = table;
  const QelIDrwTableModel_var model = table;
  QEL_REQUIRE_HANDLE(editor && publicTable && model);
  int rows = 0;
  int columns = 0;
  QEL_TRY(publicTable->GetNbRows(&rows));
  QEL_TRY(publicTable->GetNbColumns(&columns));
  QEL_REQUIRE(rows >= 1 && columns >= 1);
  int split = 0;
  QEL_TRY(ChooseSplitRow(table, options, rows, columns, split));
  if (split == 0) {
    pieces.Append(table);
    return kQelOk;
  }

  QEL_TRY(editor->UnselectAll());
  QelBaseUnknown_var created;
  QEL_TRY(CutAt(table, split, options, made, created));
  const QelBaseUnknown_var kept = options.invertedMode ? created : QelBaseUnknown_var(table);
  const QelBaseUnknown_var moved = options.invertedMode ? QelBaseUnknown_var(table) : created;
  const QelIDrwAnnotationComponent_var keptComponent = kept;
  const QelIDrwAnnotationComponent_var movedComponent = moved;
  QEL_REQUIRE_HANDLE(keptComponent && movedComponent);
  const QelMathVector2D shift = ShiftAfter(*keptComponent, options);
  movedComponent->Move(shift.x, shift.y);
  pieces.Append(kept);
  if (options.criterion != 1) rest = moved;
  return kQelOk;
}

/// The body rows of each piece of a cut from the top by height or by rows, in order. Every piece
/// repeats the same top and bottom rows, so the table's row heights tell them all beforehand.
QelResult PlanPieces(QelBaseUnknown* table, const QelAnnSplitOptions& options, int rows,
                     std::vector<int>& counts) {
  // Repeated rows may be counted past any table.
  const int top = options.TopCount();
  const int bottom = options.BottomCount();
  if (options.criterion == 3) {
    const long long each =
        static_cast<long long>(options.maxRows) - options.footerRows - options.headerRows;
    if (each < 1) return kQelInvalidArg;
    long long body = static_cast<long long>(rows) - top - bottom;
    for (; top + body + bottom > options.maxRows; body -= each) {
      counts.push_back(static_cast<int>(each));
    }
    counts.push_back(static_cast<int>(body));
    return kQelOk;
  }
  QelRawColldouble heights;
  QEL_TRY(DrawnHeights(*QelIDrwTableModel_var(table), rows, heights));
  if (static_cast<long long>(top) + bottom >= rows) return kQelInvalidArg;
  int body = rows - top - bottom;
  const double limit = options.maxHeight + kLengthTolerance;
  const double fixed =
      SumOfHeights(heights, 1, top) + SumOfHeights(heights, rows - bottom + 1, rows);
  if (fixed >= limit) return kQelInvalidArg;
  for (int first = top + 1;;) {
    const int fitting = RowsThatFit(heights, fixed, limit, first, 1, body);
    if (fitting == 0) return kQelInvalidArg;
    counts.push_back(fitting);
    if (fitting == body) return kQelOk;
    first += fitting;
    body -= fitting;
  }
}

/// Cuts a table from the top by height or by rows, halves after halves, and lays the pieces out one
/// after the other.
QelResult CutInHalves(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                      QelListValQelBaseUnknown_var& pieces, std::vector<QelBaseUnknown_var>& made) {
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelIDftTableEditor_var editor = table;
  const QelIDftTable_var publicTable = table;
  QEL_REQUIRE_HANDLE(editor && publicTable && QelIDrwTableModel_var(table));
  int rows = 0;
  int columns = 0;
  QEL_TRY(publicTable->GetNbRows(&rows));
  QEL_TRY(publicTable->GetNbColumns(&columns));
  QEL_REQUIRE(rows >= 1 && columns >= 1);
  std::vector<int> counts;
  QEL_TRY(PlanPieces(table, options, rows, counts));
  std::vector<int> starts{options.TopCount() + 1};
  for (std::size_t k = 1; k < counts.size(); ++k) starts.push_back(starts.back() + counts[k - 1]);

  if (counts.size() > 1) QEL_TRY(editor->UnselectAll());
  // Each table is cut at the first row of its middle piece, so that a row moves a few times only.
  struct Span {
    std::size_t first, last;
  };
  std::vector<QelBaseUnknown_var> order(counts.size());
  order.front() = table;
  for (std::vector<Span> spans{{0, counts.size() - 1}}; !spans.empty();) {
    const Span span = spans.back();
    spans.pop_back();
    if (span.first == span.last) continue;
    const std::size_t middle = (span.first + span.last + 1) / 2;
    const int split = starts[middle] - starts[span.first] + options.TopCount() + 1;
    QEL_TRY(CutAt(order[span.first].Get(), split, options, made, order[middle]));
    spans.push_back({span.first, middle - 1});
    spans.push_back({middle, span.last});
  }
  QelMathVector2D shift{0, 0};
  for (std::size_t k = 0; k < order.size(); ++k) {
    const QelIDrwAnnotationComponent_var piece = order[k];
    QEL_REQUIRE_HANDLE(piece);
    if (k > 0) piece->Move(shift.x, shift.y);
    const QelMathVector2D next = ShiftAfter(*piece, options);
    shift = {shift.x + next.x, shift.y + next.y};
    pieces.Append(order[k]);
  }
  return kQelOk;
}

/// Cuts until every piece fits, one piece after the other.
QelResult SplitTable(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                     QelListValQelBaseUnknown_var& pieces, std::vector<QelBaseUnknown_var>& made) {
  // An inverted table is cut from its end, and a selection cuts once. The pieces of a bill of
  // material learn at each cut whether they hold its last item, so they are cut in order.
  const QelIAnnBOMRepresentation_var items = table;
  const bool showsBOM = items && items->HasAssociatedBOM();
  if (!showsBOM && !options.invertedMode && (options.criterion == 2 || options.criterion == 3)) {
    return CutInHalves(table, options, pieces, made);
  }
  QelBaseUnknown_var current = table;
  while (current) {
    QelBaseUnknown_var rest;
    QEL_TRY(CutOnce(current.Get(), options, pieces, made, rest));
    current = rest;
  }
  return kQelOk;
}

/// A bill of material shown by the table repeats its title row, which comes after the items in
/// an inverted table. A piece of a cut bill that holds no title row has none to repeat: it repeats
/// no row, and is cut the way its items run, so that every piece shows its items once, in order.
QelResult ApplyBOMRows(QelIAnnBOMRepresentation& items, QelAnnSplitOptions& options) {
  if (!items.HasAssociatedBOM()) return kQelOk;
  QelRawCollint ids;
  QEL_REQUIRE(QelSucceeded(items.GetRowIDs(ids)));
  options.footerRows = 0;
  // A table that shows neither the title nor an item repeats its first row, in the caller's
  // direction.
  const bool shows = std::any_of(ids.begin(), ids.end(), [](int id) { return id != 0; });
  options.headerRows = !shows || HoldsTitleRow(ids) ? 1 : 0;
  if (!shows) return kQelOk;
  bool upward = false;
  QEL_REQUIRE(QelSucceeded(ReadItemDirection(items, upward)));
  options.invertedMode = upward;
  return kQelOk;
}

/// Connects the bill of material's report to the table again, now that its rows moved.
QelResult ReconnectBOM(QelIAnnBOMRepresentation& items) {
  const QelIAnnBOM_var bom = items.GetAssociatedBOM();
  if (!bom) return kQelOk;
  QelIAnnBOMReportRepresentation_var report;
  QEL_TRY(bom->GetReportRepresentation(report));
  const QelIDrwSubscriber_var subscriber = report;
  QEL_REQUIRE_HANDLE(subscriber);
  QEL_TRY(subscriber->RemoveConnection());
  QEL_TRY(subscriber->DoConnection());
  return kQelOk;
}

/// Sets the associative position's mode, when there is a position.
void SetAssociativeMode(const QelIDrwAssociativePosition_var& position, int mode) {
  if (!position) return;
  QelIDrwAssociativePosition::Codes codes = position->GetCodes();
  codes.behavior = mode;
  position->SetCodes(codes);
}

}  // namespace

QelResult QelAnnSplitOptions::ActivateCurrentSelectionCriteria() {
  criterion = 1;
  return kQelOk;
}

QelResult QelAnnSplitOptions::ActivateMaxHeightCriteria(double height) {
  if (!QEL_CHECK(height > kLengthTolerance)) return kQelInvalidArg;
  maxHeight = height;
  criterion = 2;
  return kQelOk;
}

QelResult QelAnnSplitOptions::ActivateMaxNumberOfRowsCriteria(int rows) {
  if (!QEL_CHECK(rows > 0)) return kQelInvalidArg;
  maxRows = rows;
  criterion = 3;
  return kQelOk;
}

QelResult QelAnnSplitOptions::SetNumberOfHeaderRowsToRepeat(int rows) {
  if (!QEL_CHECK(rows >= 0)) return kQelInvalidArg;
  headerRows = rows;
  return kQelOk;
}

QelResult QelAnnSplitOptions::SetNumberOfFooterRowsToRepeat(int rows) {
  if (!QEL_CHECK(rows >= 0)) return kQelInvalidArg;
  footerRows = rows;
  return kQelOk;
}

QelResult QelAnnSplitOptions::SetNewTableOffset(PropagationDirection newDirection, double offset) {
  direction = newDirection;
  newTableOffset = offset;
  return kQelOk;
}

QelResult QelAnnSplitOptions::SetInvertedMode(bool inverted) {
  invertedMode = inverted;
  return kQelOk;
}

QelResult QelDftTableToolBox::Split(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                                    QelListValQelBaseUnknown_var& pieces) {
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  const QelIDftTable_var publicTable = table;
  const QelIDrwAnnotationComponent_var component = table;
  QEL_REQUIRE_HANDLE(publicTable && component);
  QEL_TRY(publicTable->MergeCells(1, 1, 1, 1));
  QelAnnSplitOptions choices = options;
  const QelIAnnBOMRepresentation_var items = table;
  QEL_REQUIRE_HANDLE(items);
  QEL_TRY(ApplyBOMRows(*items, choices));
  QEL_TRY(SynchronizeColumnWidths(table));

  int anchor = 0;
  QEL_REQUIRE(QelSucceeded(publicTable->GetAnchorPoint(&anchor)) && IsAnchor(anchor));
  QelIDrwAssociativePosition_var position;
  QEL_REQUIRE(QelSucceeded(component->GetAssociativePosition(position)));
  const bool following = position && position->GetCodes().behavior == kFollowingMode;
  if (following) SetAssociativeMode(position, kHeldMode);

  // Every piece made gets the anchor point back, on every path.
  std::vector<QelBaseUnknown_var> made{table};
  QelResult result = ReanchorInPlace(table, choices.invertedMode ? kBottomLeft : kTopLeft);
  if (QelSucceeded(result)) result = SplitTable(table, choices, pieces, made);
  for (const QelBaseUnknown_var& piece : made) {
    if (!QEL_CHECK_HANDLE(QelIDftTable_var(piece))) continue;
    QEL_TRY(ReanchorInPlace(piece.Get(), anchor));
    QelDfsVisuEventsToolbox::DispatchModify(piece.Get());
  }
  if (following) SetAssociativeMode(position, kFollowingMode);
  QEL_TRY(result);
  return ReconnectBOM(*items);
}

bool QelDftTableToolBox::IsSplitAllowed(QelBaseUnknown* table) {
  if (!QEL_CHECK_POINTER(table)) return false;
  const QelIDftTable_var publicTable = table;
  if (!QEL_CHECK_HANDLE(publicTable)) return false;
  int rows = 0;
  int columns = 0;
  if (QelFailed(publicTable->GetNbRows(&rows)) || QelFailed(publicTable->GetNbColumns(&columns))) {
    return false;
  }
  QEL_CHECK(columns > 0);
  if (columns < 1 || rows < 2) return false;
  const QelIDftTableEditor_var editor = table;
  if (!QEL_CHECK_HANDLE(editor)) return false;
  if (!editor->HasSelection()) return true;
  int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
  if (QelFailed(editor->GetSelection(&row1, &column1, &row2, &column2))) return false;
  return row1 == row2 && row1 != 1 && column2 - column1 == columns - 1;
}

QelResult QelDftTableToolBox::GetMinSizeForSplit(QelBaseUnknown* table,
                                                 const QelAnnSplitOptions& options, double& size) {
  if (!QEL_CHECK_POINTER(table)) return kQelInvalidArg;
  if (!QEL_CHECK(options.criterion == 2)) return kQelInvalidArg;
  const QelIDrwTableModel_var model = table;
  QEL_REQUIRE_HANDLE(model);
  QelRawColldouble heights;
  QEL_REQUIRE(QelSucceeded(model->GetRowsDimensionsFromVisu(heights)));
  size = 0;
  const QelIDftTable_var publicTable = table;
  QEL_REQUIRE_HANDLE(publicTable);
  int rows = 0;
  QEL_TRY(publicTable->GetNbRows(&rows));
  QEL_REQUIRE(rows == heights.Size());
  const int top = options.TopCount();
  const int bottom = options.BottomCount();
  QEL_REQUIRE(top <= rows && bottom <= rows && top + bottom < rows);
  double tallest = 0;
  for (int row = top + 1; row <= rows - bottom; ++row) {
    tallest = std::max(tallest, std::abs(heights[row]));
  }
  size = SumOfHeights(heights, 1, top) + SumOfHeights(heights, rows - bottom + 1, rows) + tallest;
  return kQelOk;
}

int QelDftTableToolBox::GetCellsMaxNumber() {
  static const std::string setting = [] {
    const char* value = QelGetEnvironmentValue("Qel_Table_Max_Cells_Number");
    return std::string(value ? value : "");
  }();
  int value = 0;
  if (std::sscanf(setting.c_str(), "%d", &value) == 1 && value > kDefaultImportCells &&
      value <= kMaxImportCells) {
    return value;
  }
  return kDefaultImportCells;
}
