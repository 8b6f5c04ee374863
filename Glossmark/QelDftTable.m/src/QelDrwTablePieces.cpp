#include "QelDrwTablePieces.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "GlossmarkLimits.h"
#include "QelDrwGridAnchor.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwCoordConverter.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Anchor = QelDrwGridAnchor;

constexpr double kFontSize = 3.5;
/// A text's anchor points 11 to 19 are those of 1 to 9, less this.
constexpr int kFramedAnchorOffset = 10;
constexpr float kRowMargin = 0.5f;
constexpr float kColumnMargin = 1.0f;
constexpr int kRecapTitleRows = 3;
constexpr int kBorderBottom = 8;

/// The corners p1, p2 (across the width) and p3 (across the height) of an annotation's box.
bool BoxOf(QelBaseUnknown* element, QelMathPoint2D& p1, QelMathPoint2D& p2, QelMathPoint2D& p3) {
  const QelIDrwAnnotationComponent_var component = element;
  if (!component) return false;
  QelMathPoint2D p4;
  component->GetTextBox(p1, p2, p3, p4);
  return true;
}

/// The first row's alignment of merged title rows: that of the template's anchor row.
int TitleAlignment(QelIDrwTextProperties* properties) {
  return Anchor(QelDrwTablePieces::AnchorOf(properties)).WithRow(Anchor::Row::Top).Code();
}

/// Merges a row over all columns and, when that works, gives its cells a border and its first
/// cell the alignment.
void MergeTitleRow(QelIDftTable& table, int row, int columns, int border, int alignment) {
  if (QelFailed(table.MergeCells(row, 1, 1, columns))) return;
  const auto titleLook = [](QelResult step) {
    QelGoOn(step, "a cell of the title row that refuses its look keeps its own");
  };
  for (int column = 1; column <= columns; ++column)
    titleLook(table.SetCellBorder(row, column, border));
  titleLook(table.SetCellAlignment(row, 1, alignment));
}

QelResult ApplyProp(const BOMData& block, QelIDftTable* table) {
  if (!block.table || !block.textProperties) return kQelFail;
  QelVisPropertiesValues look;
  if (const QelIVisProperties_var properties = block.table)
    QEL_TRY(properties->GetPropertiesAtt(look, QelVisPropertyType::All, QelVisGeometry::Lines));
  float rowMargin = kRowMargin, columnMargin = kColumnMargin;
  QEL_TRY(block.table->GetMargins(&rowMargin, &columnMargin));
  const int alignment = TitleAlignment(block.textProperties);
  // Every piece takes each step that it can; the first failure is the answer.
  QelResult result = kQelOk;
  for (const QelIDftTable_var& piece : QelDrwTablePieces::Chain(table)) {
    result = QelFirstFailure(result, piece->SetMargins(rowMargin, columnMargin));
    if (const QelIVisProperties_var properties = piece) {
      result = QelFirstFailure(result, properties->SetPropertiesAtt(look, QelVisPropertyType::All,
                                                                    QelVisGeometry::Lines));
    }
    // The copy of the text properties anchors every cell alike: the title rows come after it.
    if (const QelIDrwTextProperties_var text = piece) {
      result = QelFirstFailure(result, text->SetValue(block.textProperties));
    }
    int columns = 0;
    result = QelFirstFailure(result, piece->GetNbColumns(&columns));
    if (!block.updateMode && block.titleRows > 0) {
      if (block.recapLine) {
        for (int row = 1; row <= kRecapTitleRows; ++row)
          MergeTitleRow(*piece, row, columns, row < kRecapTitleRows ? 0 : kBorderBottom, alignment);
      } else if (!block.dataOnly) {
        MergeTitleRow(*piece, 1, columns, kBorderBottom, alignment);
      }
    }
    // Last, while the title rows are still the first: they go with the rows that the inversion
    // turns, their merges, borders and alignment with them, and every data row keeps its cells.
    if (QelDrwTablePieces::DirectionOf(block) < 0)
      QelGoOn(piece->Invert(2), "a piece whose rows do not turn keeps them as they stand");
  }
  return result;
}

/// In update mode, each piece takes the angle of the updated table and lies where turning it
/// about that table puts it.
QelResult ApplyAngle(const BOMData& block, QelIDftTable* table) {
  if (!block.updateMode) return kQelOk;
  double origin[2] = {0, 0};
  if (const QelIDftAnnotation_var reference = block.table) QEL_TRY(reference->GetPosition(origin));
  const double degrees = block.angle * QelRadianToDegree;
  for (const QelIDftTable_var& piece : QelDrwTablePieces::Chain(table)) {
    const QelIDrwAnnotationComponent_var component = piece;
    const QelIDftAnnotation_var annotation = piece;
    if (!component || !annotation) continue;
    QEL_TRY(annotation->SetOrientation(degrees));
    component->SetOrientationReference(DftOrientationReference::View);
    double at[2] = {0, 0};
    QEL_TRY(annotation->GetPosition(at));
    const QelMathVector2D d{origin[0] - at[0], origin[1] - at[1]};
    if (d.x == 0 && d.y == 0) continue;
    const double c = std::cos(block.angle), s = std::sin(block.angle);
    const QelMathVector2D turned{c * d.x - s * d.y, s * d.x + c * d.y};
    const double move[2] = {d.x - turned.x, d.y - turned.y};
    QEL_TRY(annotation->Move(move));
  }
  return kQelOk;
}

/// A side of the table's box on the sheet; a view without make-up counts as of scale 1.
template <class Side>
QelResult MeasureTable(QelIDftTable* table, double& length, Side side) {
  if (!table) return kQelFail;
  double scale = 1.0;
  const QelResult read = QelDrwTableServices::GetScaleOfView(table, scale);
  if (QelFailed(read) && read != kQelFail) return read;
  QelMathPoint2D p1, p2, p3;
  if (BoxOf(table, p1, p2, p3)) length = side(p1, p2, p3) * scale;
  return kQelOk;
}

}  // namespace

namespace QelDrwTablePieces {

bool IsAdmissibleBlock(const BOMData& block) {
  const auto counted = [](const QelRawCollint& widths) {
    return std::ranges::all_of(widths,
                               [](int characters) { return characters <= kMaxColumnCharacters; });
  };
  // Each element that the block names, when it names one, is still there.
  const auto alive = [](const QelBaseUnknown* element) {
    return !element || QelSucceeded(QelLiving(element));
  };
  return counted(block.columnWidths) && counted(block.recapColumnWidths) &&
         QelAreAdmissible(block.targetWidth, block.angle, block.widestPiece, block.titleRows) &&
         alive(block.view.Get()) && alive(block.table) && alive(block.templateText.Get()) &&
         alive(block.textProperties);
}

bool IsAdmissiblePlace(const BOMData& block) {
  return IsAdmissibleBlock(block) &&
         QelAreAdmissible(static_cast<const double*>(block.initialPosition),
                          static_cast<const double*>(block.currentPosition));
}

int AnchorOf(QelIDrwTextProperties* properties) {
  int anchor = 1;
  if (properties)
    QelGoOn(properties->GetAnchorPoint(anchor), "a text without an anchor point takes the first");
  if (Anchor::IsCode(anchor - kFramedAnchorOffset)) anchor -= kFramedAnchorOffset;
  return Anchor::IsCode(anchor) ? anchor : Anchor::kFirstCode;
}

int DirectionOf(const BOMData& block) {
  if (!block.textProperties) return 1;
  return Anchor(AnchorOf(block.textProperties)).GetRow() == Anchor::Row::Bottom ? -1 : 1;
}

double RowEstimate(const BOMData& block) {
  double size = kFontSize;
  if (block.textProperties)
    QelGoOn(block.textProperties->GetFontSize(size),
            "an estimate without a font size takes the standard one");
  float rowMargin = kRowMargin, columnMargin = kColumnMargin;
  if (block.table)
    QelGoOn(block.table->GetMargins(&rowMargin, &columnMargin),
            "an estimate without margins takes the standard ones");
  return 2 * columnMargin + 1.75 * size;
}

double RemaindingHeight(const BOMData& block) {
  const double y = block.currentPosition[1];
  const QelISheet_var sheet = block.view ? block.view->GetSheet() : QelISheet_var();
  if (DirectionOf(block) < 0 && sheet) return sheet->GetFormatHeight() - y;
  return y;
}

double RemaindingWith(const BOMData& block) {
  const double x = block.currentPosition[0];
  const QelISheet_var sheet = block.view ? block.view->GetSheet() : QelISheet_var();
  const bool fromLeft = Anchor(AnchorOf(block.textProperties)).GetColumn() == Anchor::Column::Left;
  if (fromLeft && sheet) return sheet->GetFormatWidth() - x;
  return x;
}

bool IsValidPosition(const BOMData& block) {
  if (!block.positionChecks) return true;
  return RemaindingHeight(block) > (block.dataOnly ? 1 : 5) * RowEstimate(block);
}

QelResult ToViewCoord(const BOMData& block, const double sheet[2], double inView[2]) {
  return QelDrwCoordConverter::SheetToView(block.view, sheet, inView);
}

QelResult ToSheetCoord(const BOMData& block, const double inView[2], double sheet[2]) {
  return QelDrwCoordConverter::ViewToSheet(block.view, inView, sheet);
}

QelResult ClearNextTable(QelIDftTable& table) {
  const QelISpecAttrAccess_var access = &table;
  const QelAttrKey next = QelKeySetDraftCatalog::GetKeyDrwTableNextTable();
  // A table that never had a next one has none to clear.
  if (!access || !access->HasValue(next)) return kQelOk;
  return access->Unset(next);
}

QelList<QelIDftTable_var> Chain(QelIDftTable* table) {
  QelList<QelIDftTable_var> chain;
  std::set<QelBaseUnknown*> seen;
  QelIDftTable_var current = table;
  while (current && seen.insert(current->GetImpl()).second) {
    chain.Append(current);
    QelIDftTable_var next;
    QelGoOn(current->GetNextTable(next.Out()), "a table without a next one ends the chain");
    current = next;
  }
  return chain;
}

void RemoveTable(QelIDftTable* table) {
  if (table && QelSucceeded(QelLiving(table)))
    QelDftModelToolbox::DeleteSpec(QelBaseUnknown_var(table));
}

}  // namespace QelDrwTablePieces

QelResult QelDrwTableServices::ManageColumnWidth(QelIDftTable* table, BOMData& block) {
  QEL_TRY(QelLiving(table));
  if (!QelDrwTablePieces::IsAdmissibleBlock(block)) return kQelInvalidArg;
  if (block.dataOnly) return kQelOk;
  int columns = 0;
  QEL_TRY(table->GetNbColumns(&columns));
  // Measured with the margins that the piece's style gives it next, so that every piece of a
  // bill has the same columns.
  float rowMargin = kRowMargin, columnMargin = kColumnMargin;
  QEL_TRY((block.table ? block.table : table)->GetMargins(&rowMargin, &columnMargin));
  const QelRawCollint& characters = block.recapLine ? block.recapColumnWidths : block.columnWidths;
  if (characters.Size() != columns || !block.templateText) return kQelFail;
  const QelIDrwTextProperties_var wrapping = block.templateText;
  // Unwrapped, as far as the text goes: only a string that it refuses ends the measure.
  const auto unwrap = [&wrapping] {
    if (wrapping)
      QelGoOn(wrapping->SetWrappingWidth(QelDrwWrappingMode::OwnWidth, 0.0),
              "only a refused string ends the measure");
  };
  unwrap();
  QelRawColldouble widths;
  double sum = 0;
  for (const int count : characters) {
    QEL_TRY(block.templateText->SetString(QelUnicodeString(std::string(std::max(count, 0), 'W')), 0,
                                          1));
    unwrap();
    QelMathPoint2D p1, p2, p3;
    if (!BoxOf(block.templateText.Get(), p1, p2, p3)) return kQelFail;
    const double width = p1.DistanceTo(p2) + 2 * rowMargin;
    widths.Append(width);
    sum += width;
  }
  if (sum <= 0.0) return kQelFail;
  const double factor = block.targetWidth > 0.0 ? block.targetWidth / sum : 1.0;
  for (int column = 1; column <= columns; ++column)
    QEL_TRY(table->SetColumnWidth(static_cast<float>(widths[column] * factor), column, 1));
  QelDfsVisuEventsToolbox::DispatchModify(table);
  return kQelOk;
}

QelResult QelDrwTableServices::ApplyStyle(BOMData& block, QelIDftTable* table) {
  QEL_TRY(QelLiving(table));
  // The angle is checked with the rest before the style is written.
  if (!QelDrwTablePieces::IsAdmissibleBlock(block)) return kQelInvalidArg;
  QelGoOn(ApplyProp(block, table), "a piece's style answers what its angle gives");
  const QelResult angled = ApplyAngle(block, table);
  QelDfsVisuEventsToolbox::DispatchModify(table);
  return angled;
}

QelResult QelDrwTableServices::GetScaleOfView(QelIDftTable* table, double& scale) {
  scale = 1.0;
  if (!table) return kQelFail;
  const QelIDrwEltInView_var inView = table;
  if (!inView) return kQelFail;
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(inView->GetView());
  if (!makeUp) return kQelFail;
  scale = makeUp->GetScale();
  return kQelOk;
}

QelResult QelDrwTableServices::GetHeightOfTable(QelIDftTable* table, double& height) {
  return MeasureTable(table, height, [](QelMathPoint2D p1, QelMathPoint2D, QelMathPoint2D p3) {
    return p1.DistanceTo(p3);
  });
}

QelResult QelDrwTableServices::GetWidthOfTable(QelIDftTable* table, double& width) {
  return MeasureTable(table, width, [](QelMathPoint2D p1, QelMathPoint2D p2, QelMathPoint2D) {
    return p1.DistanceTo(p2);
  });
}
