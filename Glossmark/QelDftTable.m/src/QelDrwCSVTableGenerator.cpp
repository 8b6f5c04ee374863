#include "QelDrwCSVTableGenerator.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "QelDftSeparatedValues.h"
#include "QelDftTableFactoryImpl.h"
#include "QelDftTableToolBox.h"
#include "QelDrwTableNotifications.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwCoordConverter.h"
#include "platform/drafting/QelDrwError.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelCheck.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

constexpr char kCatalog[] = "QelAnnCsvImportError";
constexpr int kShowBehaviour = 1;

void ShowError(const char* key) {
  QelDrwError::ThrowOrShow(QelAnnError(key, kCatalog, kShowBehaviour), __FILE__, __LINE__);
}

QelResult ReadCSVFile(QelDftSeparatedRecords& records, const QelUnicodeString& path) {
  std::string bytes;
  QEL_TRY(QelDftSeparatedValues::ReadFile(path, "rt", bytes));
  if (bytes.empty()) {
    ShowError("Error_Empty_File");
    return kQelInvalidArg;
  }
  QelDftSeparatedValues::Parse(bytes, QelDftSeparatedValues::GetLocaleSeparator(), records);
  return kQelOk;
}

QelMathPoint2D ToSheet(const QelIView_var& view, QelMathPoint2D point) {
  const double inView[2] = {point.x, point.y};
  double sheet[2] = {point.x, point.y};
  QelGoOn(QelDrwCoordConverter::ViewToSheet(view, inView, sheet),
          "a point that cannot be converted stays as in the view");
  return {sheet[0], sheet[1]};
}

/// The height of the table as drawn, on the sheet, once its rep has the rows added.
double DrawnHeight(const QelIView_var& view, const QelIDftTable_var& table) {
  QelDfsVisuEventsToolbox::DispatchNotification(table.Get(), QelModifyRowAdded(table.Get()));
  QelMathPoint2D corners[4];
  QelIDrwAnnotationComponent_var(table)->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  return ToSheet(view, corners[0]).DistanceTo(ToSheet(view, corners[2]));
}

/// The widest text of each column of a piece so far. A piece's columns are fitted to their texts
/// once its rows are in, so each row is wrapped at those widths as it comes and measured as it
/// will be drawn: a text that fits stays on its own lines.
class FittedColumns {
 public:
  explicit FittedColumns(int columns) : widest_(static_cast<std::size_t>(columns) + 1, 0.0f) {}

  /// Wraps the texts of the piece's row `row` at the widths that the row leaves its columns. An
  /// imported piece merges no cells.
  QelResult Fit(QelIDftTable& piece, int row) {
    const QelIDrwTableModel_var model = &piece;
    QEL_REQUIRE_HANDLE(model);
    int rows = 0;
    int columns = 0;
    QEL_TRY(piece.GetNbRows(&rows));
    QEL_TRY(piece.GetNbColumns(&columns));
    float margin = 0;
    float columnMargin = 0;
    QEL_TRY(piece.GetMargins(&margin, &columnMargin));
    for (int column = 1; column < static_cast<int>(widest_.size()) && column <= columns; ++column) {
      QEL_REQUIRE(QelSucceeded(
          model->ApplyColumnWrapping(rows, row, columns, column, 0.0f, margin, false)));
      float& widest = widest_[static_cast<std::size_t>(column)];
      widest = std::max(widest, TextWidth(piece, row, column));
      QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(rows, row, columns, column,
                                                          2 * margin + widest, margin, false)));
    }
    return kQelOk;
  }

 private:
  /// The width of a cell's text as it stands, 0 for a cell without text.
  static float TextWidth(QelIDftTable& piece, int row, int column) {
    QelIDrwText_var text;
    QelGoOn(piece.GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out())),
            "a cell that cannot be had has no text to measure");
    if (!text) return 0;
    QelMathPoint2D corners[4];
    text->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
    return static_cast<float>(corners[0].DistanceTo(corners[1]));
  }

  std::vector<float> widest_;
};

/// A one-row table whose cells show the fields, the next table of `previous`.
QelResult CreatePiece(const QelIView_var& view, const double position[2], int columns,
                      const QelListValQelUnicodeString& fields, QelIDftTable* previous,
                      QelIDftTable_var& piece) {
  QelDftTableFactoryImpl factory(view);
  QEL_TRY(factory.CreateTable(position, 1, columns, 0.0, 0.0, piece.Out()));
  QEL_REQUIRE_HANDLE(piece && QelIDrwAnnotationComponent_var(piece));
  if (previous) QEL_TRY(previous->SetNextTable(piece.Get()));
  for (int column = 1; column <= std::min(columns, fields.Size()); ++column) {
    QelIDrwText_var text;
    QEL_TRY(piece->GetCell(1, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out())));
    if (text) QEL_TRY(text->SetString(fields[column], 0, 1));
  }
  return kQelOk;
}

/// The view on a new sheet that stands for `view`: the sheet's own main or background view, or a
/// view placed as `view` is.
QelResult CreateNextSheetView(const QelIView_var& view, QelIView_var& next) {
  const QelISpecObject_var feature = view;
  const QelIDrwFactory_var factory = feature ? feature->GetFeatContainer() : nullptr;
  QEL_REQUIRE_HANDLE(factory);
  const QelISheet_var sheet = view->GetSheet();
  const QelIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
  QEL_REQUIRE_HANDLE(drawing);
  const QelISheet_var created =
      factory->CreateSheet(sheet->GetFormatWidth(), sheet->GetFormatHeight());
  QEL_REQUIRE_HANDLE(created && QelSucceeded(drawing->AddSheet(created)));
  switch (view->GetViewType()) {
    case QelViewType::Main:
      next = created->GetMainView();
      return kQelOk;
    case QelViewType::Background:
      next = created->GetBackgroundView();
      return kQelOk;
    default:
      break;
  }
  QelMathPoint2D position;
  double scale = 1.0;
  double angle = 0.0;
  if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view)) {
    position = makeUp->GetPosition();
    scale = makeUp->GetScale();
    angle = makeUp->GetAngle();
  }
  const QelIView_var placed = factory->CreateView(DfView);
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(placed);
  QEL_REQUIRE_POINTER_MSG(makeUp, "");
  QEL_REQUIRE(QelSucceeded(created->AddView(placed)));
  makeUp->SetPosition(position);
  makeUp->SetScale(scale);
  makeUp->SetAngle(angle);
  next = placed;
  return kQelOk;
}

/// One table of every record from `row` on, made at once: each record fills a row from its first
/// column, as far as it goes.
QelResult CreateWholeTable(const QelIView_var& view, const double position[2],
                           const QelDftSeparatedRecords& records, int& row,
                           QelIDftTable_var& table) {
  const int columns = records.largestFieldCount;
  const int rows = records.rows.Size() - row + 1;
  QelListValQelUnicodeString cells;
  cells.Items().reserve(static_cast<std::size_t>(rows) * columns);
  for (; row <= records.rows.Size(); ++row) {
    const QelListValQelUnicodeString& fields = records.rows[row];
    for (int column = 1; column <= columns; ++column) {
      cells.Append(column <= fields.Size() ? fields[column] : QelUnicodeString());
    }
  }
  QelDftTableFactoryImpl factory(view);
  QEL_TRY(factory.CreateTableFromStrings(position, rows, columns, cells, table));
  QEL_REQUIRE_HANDLE(table && QelIDrwAnnotationComponent_var(table));
  return kQelOk;
}

/// Fills one piece from record `row` on, while it is not taller than `maxHeight`, and
/// leaves `row` on the first record that it does not hold.
QelResult FillPiece(const QelIView_var& view, const double position[2], double maxHeight,
                    const QelDftSeparatedRecords& records, QelIDftTable* previous, int& row,
                    QelIDftTable_var& piece) {
  const int columns = records.largestFieldCount;
  const double limit = maxHeight - GetDrwTolerance(QelDrwTolerance::SheetLength);
  int pieceRows = 0;
  FittedColumns fitted(columns);
  while (row <= records.rows.Size()) {
    if (!piece) {
      QEL_TRY(CreatePiece(view, position, columns, records.rows[row], previous, piece));
    } else {
      QEL_REQUIRE(QelSucceeded(piece->AddRow(0, records.rows[row])));
    }
    ++pieceRows;
    QEL_TRY(fitted.Fit(*piece, pieceRows));
    const bool tooTall = DrawnHeight(view, piece) > limit;
    if (tooTall && pieceRows > 1) {
      QEL_TRY(piece->RemoveRow(0));
      QelDfsVisuEventsToolbox::DispatchNotification(piece.Get(), QelModifyRowAdded(piece.Get()));
      return kQelOk;
    }
    ++row;
    // A row too tall on its own stays a piece of its own.
    if (tooTall) return kQelOk;
  }
  return kQelOk;
}

}  // namespace

QelResult QelDrwCSVTableGenerator::CreateTableFromCSVFile(
    QelIView_var& view, const QelMathPoint2D& position, const double& maxHeight,
    const QelUnicodeString& path, QelIDrwTextProperties* /*textProperties*/) {
  QEL_REQUIRE_HANDLE(view);
  QEL_TRY(QelLiving(view));
  // A height of 0 or less asks for one piece; one that is no number asks for nothing.
  if (!QelAreAdmissible(position.x, position.y, maxHeight)) return kQelInvalidArg;
  QelDftSeparatedRecords records;
  QEL_TRY(ReadCSVFile(records, path));
  const std::int64_t cells =
      static_cast<std::int64_t>(records.rows.Size()) * records.largestFieldCount;
  if (cells > QelDftTableToolBox::GetCellsMaxNumber()) {
    ShowError("Error_TooLargefile");
    return kQelInvalidArg;
  }
  const double sheet[2] = {position.x, position.y};
  double inView[2] = {position.x, position.y};
  QEL_TRY(QelDrwCoordConverter::SheetToView(view, sheet, inView));

  QelIView_var current = view;
  QelIDftTable_var previous;
  int row = 1;
  while (row <= records.rows.Size()) {
    QelIDftTable_var piece;
    if (maxHeight > 0) {
      QEL_TRY(FillPiece(current, inView, maxHeight, records, previous.Get(), row, piece));
    } else {
      // Without a height there is one piece, and nothing to measure while it grows.
      QEL_TRY(CreateWholeTable(current, inView, records, row, piece));
      QelDfsVisuEventsToolbox::DispatchNotification(piece.Get(), QelModifyRowAdded(piece.Get()));
    }
    QEL_REQUIRE(QelSucceeded(piece->SetColumnWidth(0.0f, 1, records.largestFieldCount)));
    QelDfsVisuEventsToolbox::DispatchModify(piece.Get());
    if (row <= records.rows.Size()) QEL_TRY(CreateNextSheetView(current, current));
    previous = piece;
  }
  return kQelOk;
}
