// The style of a table: the text properties, margins and alignments of its cells, by the whole
// table and by bands of rows and columns, and the look of the table itself.

#include <cmath>

#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftStyleChoice.h"
#include "QelDftTableKind.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwTableHeldCells.h"
#include "QelDrwTableLines.h"
#include "QelDrwTextWriteBatch.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Properties = QelIDrwTextProperties;

/// From this level on a standard styles the whole table and its bands apart.
constexpr int kFirstLevelWithBands = 100;
constexpr std::string_view kCells = "Cells";
constexpr std::string_view kWholeTable = "CellStyles.WholeTable";

constexpr WordCode<int> kSwitches[] = {{"Yes", 1}, {"No", 0}};
using Anchor = QelDrwGridAnchor;
constexpr WordCode<Anchor::Column> kHorizontalAlignments[] = {{"Left", Anchor::Column::Left},
                                                              {"Center", Anchor::Column::Centre},
                                                              {"Right", Anchor::Column::Right}};
constexpr WordCode<Anchor::Row> kVerticalAlignments[] = {
    {"Top", Anchor::Row::Top}, {"Center", Anchor::Row::Middle}, {"Bottom", Anchor::Row::Bottom}};
constexpr WordCode<QelBoolean> kMirrorings[] = {{"No flip", 0}, {"Auto flip", 1}};

/// A band of rows or of columns at one end of the table.
struct Band {
  std::string_view prefix;
  QelDrwTableLines lines;
  bool atEnd;
};
constexpr Band kBands[] = {
    {"CellStyles.LeftColumns", QelDrwTableLines::Columns, false},
    {"CellStyles.RightColumns", QelDrwTableLines::Columns, true},
    {"CellStyles.TopRows", QelDrwTableLines::Rows, false},
    {"CellStyles.BottomRows", QelDrwTableLines::Rows, true},
};

std::string Key(std::string_view prefix, std::string_view name) {
  return QelDottedKey(prefix, name).ToString();
}

float MarginOf(const QelIDftStyle& style, std::string_view prefix, std::string_view name) {
  return static_cast<float>(std::max(style.GetReal({prefix, name}).value_or(0.0), 0.0));
}

}  // namespace

class QelDftTableElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftTableElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override;
  QelResult UpdateStyle(QelIDftStyle* style) override;

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = QelUnicodeString(kTableKind.style.type);
    return kQelOk;
  }
  /// Four corners under the standard behaviour; else four points along each row and column.
  QelResult GetAnchorCount(bool standardBehavior, QelIDftElementWithLeader&, int& count) override {
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    int rows = 0;
    int columns = 0;
    QEL_TRY(table->GetNbRows(&rows));
    QEL_TRY(table->GetNbColumns(&columns));
    count = standardBehavior ? 4 : 4 * (rows + columns);
    return kQelOk;
  }
  /// What one write per anchor leaves, in one write of each stored list when it can be.
  void ApplyAnchorDeltas(QelIDftElementWithLeader& element, int count, double delta) override;

 private:
  QelResult ApplyCellStyles(const QelIDftStyle& style, DftApplyMode mode, DftApplyContext context);
  QelResult ApplyCellTextStyle(const QelIDftStyle& style, std::string_view prefix);
  QelResult ApplyCellLayout(const QelIDftStyle& style, std::string_view prefix, bool selected);
  QelResult ApplyMargins(const QelIDftStyle& style, std::string_view prefix);
  QelResult ApplyBandStyle(const QelIDftStyle& style, const Band& band);
  QelResult UpdateCellStyle(QelIDftStyle& style, std::string_view prefix);
};

namespace {

/// A step of a style that the table refuses leaves it as it was; the steps after it still apply.
void StyleStep(QelResult step) { QelGoOn(step, "each step of a style stands alone"); }

/// A group of values that cannot be read leaves only its own keys out of the style.
void StyleGroup(QelResult group) { QelGoOn(group, "each group of a style is written alone"); }

/// The selection of a table's editor, set aside while a style goes to the whole table and put
/// back afterwards.
class SetSelectionAside {
 public:
  explicit SetSelectionAside(QelBaseUnknown* table) : editor_(table) {
    if (!editor_) return;
    QelGoOn(editor_->GetSelection(&kept_[0], &kept_[1], &kept_[2], &kept_[3]),
            "a selection that cannot be read is not set aside");
    if (IsKept())
      QelGoOn(editor_->UnselectAll(),
              "a selection that cannot be cleared stays while the style goes");
  }
  ~SetSelectionAside() {
    if (editor_ && IsKept())
      QelGoOn(editor_->SelectCells(kept_[0], kept_[1], kept_[2], kept_[3]),
              "a selection that cannot be put back stays cleared");
  }
  SetSelectionAside(const SetSelectionAside&) = delete;
  SetSelectionAside& operator=(const SetSelectionAside&) = delete;

 private:
  bool IsKept() const { return kept_[0] != 0 || kept_[1] != 0 || kept_[2] != 0 || kept_[3] != 0; }

  QelIDftTableEditor_var editor_;
  int kept_[4] = {};
};

}  // namespace

QelResult QelDftTableElementWithStyle::ApplyStyle(QelIDftStyle* style, DftApplyMode mode,
                                                  DftApplyContext context) {
  if (!style) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = QelDftStandardToolbox::GetCurrentStandard(this);
  if (!QEL_CHECK_POINTER(standard)) return kQelUnexpected;
  // What the style gives the whole table goes to every cell and to the table itself.
  const SetSelectionAside aside(this);
  // Each property goes to the cells one after the other; their list is read once for all.
  const QelDrwTableHeldCells held(this);
  // The cells take what they can: a table whose rows outnumber its cell texts (rows set without
  // cells) cannot anchor those rows, and the rest of the style still applies.
  if (standard->GetLevel() >= kFirstLevelWithBands) {
    StyleStep(ApplyCellStyles(*style, mode, context));
  } else {
    const QelResult texts = ApplyCellTextStyle(*style, kCells);
    StyleStep(QelFirstFailure(texts, ApplyCellLayout(*style, kCells, false)));
  }
  // A value that the table refuses leaves it as it was, and the steps after it still apply: the
  // style answers 0 all the same.
  if (const QelIDrwTextProperties_var properties = this) {
    StyleStep(ApplyAnchorPointStyle(*style, "", *properties, mode, context));
    StyleStep(ApplyBlankingStyle(*style, "", *properties, mode, context));
    if (const auto flip = style->GetCode("Mirroring", kMirrorings))
      StyleStep(properties->SetAutoFlip(*flip));
  }
  if (const QelIDrwAnnotationComponent_var component = this) {
    StyleStep(ApplyOrientationStyle(*style, "", *component, mode, context));
  }
  if (const QelIVisProperties_var graphic = this) {
    StyleStep(SetGraphicProperties(*style, "Graphic", *graphic, QelVisSubElement::Shapes));
  }
  // With leaders or without: the deltas that the anchors answer are those of the style.
  if (const QelIDftElementWithLeader_var element = this) {
    StyleStep(ApplyLeaderStyle(*style, "Leader", *element, mode, context));
  }
  return kQelOk;
}

/// One write per anchor would read and write the list of modes whole each time, a cost that grows
/// with the square of the anchors. When the style reaches every anchor that the table counts, and
/// the stored deltas are none or one for each of them and the stored modes no more, index 0 gives
/// each the delta and the mode of a length in the view at once, as writing them one after the other
/// does; any other case is written one anchor at a time.
void QelDftTableElementWithStyle::ApplyAnchorDeltas(QelIDftElementWithLeader& element, int count,
                                                    double delta) {
  const QelIAnnLeadersAnchor_var anchors = this;
  const QelISpecAttrAccess_var attributes = this;
  const QelIProperty_var properties = this;
  int anchorCount = 0;
  if (anchors && attributes && properties && QelIsAdmissible(delta) && count > 0 &&
      QelSucceeded(anchors->GetNbLeaderAnchors(anchorCount)) && count == anchorCount) {
    const int deltas = attributes->GetListSize(
        QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
    const auto modes = QelDrwAnnotDeltaValueModesToolbox::GetDeltaValueModesProp(*properties);
    if ((deltas == 0 || deltas == count) && (!modes || std::ssize(*modes) <= count)) {
      const QelAnnLeaderAnchor every(delta,
                                     QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
                                     QelMathDirection2D(0, 0));
      QelGoOn(anchors->SetLeaderAnchor(QelAnnSpecificLeadersAnchorAdapt::kStoredAnchors, &every),
              "anchors that refuse the delta keep theirs");
      return;
    }
  }
  QelDftDressUpObjectElementWithStyle::ApplyAnchorDeltas(element, count, delta);
}

/// Every step runs; the first failure is answered.
QelResult QelDftTableElementWithStyle::ApplyCellStyles(const QelIDftStyle& style, DftApplyMode,
                                                       DftApplyContext) {
  QEL_CHECK_MSG(style.HasNode("CellStyles"), "Node CellStyles not found in the xml structure");
  QelResult result = ApplyCellTextStyle(style, kWholeTable);
  result = QelFirstFailure(result, ApplyCellLayout(style, kWholeTable, false));
  for (const Band& band : kBands) {
    if (style.HasNode(band.prefix)) result = QelFirstFailure(result, ApplyBandStyle(style, band));
  }
  return QelFirstFailure(result, ApplyMargins(style, ""));
}

QelResult QelDftTableElementWithStyle::ApplyCellTextStyle(const QelIDftStyle& style,
                                                          std::string_view prefix) {
  const QelIDrwTextProperties_var properties = this;
  if (!properties) return kQelOk;
  // Each property reaches every cell; each cell is encoded once, with all of them.
  const QelDrwTextWriteBatch batch;
  QEL_TRY(SetFontProperties(style, Key(prefix, "Font"), *properties));
  const auto mode = ReadChoice(style, {prefix, "LineSpacingMode"}, kQelLineSpacingModeWords);
  QEL_TRY(properties->SetLineSpacingMode(mode));
  QEL_TRY(properties->SetLineSpacing(style.GetReal({prefix, "LineSpacing"}).value_or(0.0)));
  QEL_TRY(properties->SetUnitDisplayMode(
      static_cast<QelDrwUnitDisplayMode>(ReadChoice(style, {prefix, "DisplayUnit"}, kSwitches))));
  QEL_TRY(properties->SetTextBackField(ReadChoice(style, {prefix, "BackField"}, kSwitches)));
  ApplyScriptFactors(style, prefix, *properties);
  // Bands and layouts that follow may set cells apart.
  QelDrwTableAlikeCells::Forget(QelIDftTable_var(this).Get());
  return kQelOk;
}

QelResult QelDftTableElementWithStyle::ApplyMargins(const QelIDftStyle& style,
                                                    std::string_view prefix) {
  const QelIDftTable_var table = this;
  if (!table) return kQelFail;
  const float horizontal = MarginOf(style, prefix, "HorizontalMargin");
  const float vertical = MarginOf(style, prefix, "VerticalMargin");
  // Margins that stay as they are would only have every cell measured and wrapped again.
  float currentHorizontal = -1.0F;
  float currentVertical = -1.0F;
  QEL_TRY(table->GetMargins(&currentHorizontal, &currentVertical));
  if (currentHorizontal != horizontal || currentVertical != vertical) {
    QEL_TRY(table->SetMargins(horizontal, vertical));
  }
  return kQelOk;
}

QelResult QelDftTableElementWithStyle::ApplyCellLayout(const QelIDftStyle& style,
                                                       std::string_view prefix, bool selected) {
  const QelIDftTable_var table = this;
  if (!table) return kQelFail;
  QEL_TRY(ApplyMargins(style, prefix));
  const int anchor =
      Anchor(ReadChoice(style, {prefix, "HorizontalAlignment"}, kHorizontalAlignments),
             ReadChoice(style, {prefix, "VerticalAlignment"}, kVerticalAlignments))
          .Code();
  int firstRow = 1, firstColumn = 1, lastRow = 0, lastColumn = 0;
  QEL_TRY(table->GetNbRows(&lastRow));
  QEL_TRY(table->GetNbColumns(&lastColumn));
  if (selected) {
    const QelIDftTableEditor_var editor = this;
    QEL_REQUIRE_HANDLE(editor);
    QEL_TRY(editor->GetSelection(&firstRow, &firstColumn, &lastRow, &lastColumn));
  }
  // A cell that has the anchor already is left alone, its text unwritten.
  int columns = 0;
  QEL_TRY(table->GetNbColumns(&columns));
  QelRawCollint anchors;
  if (QelFailed(table->GetCellAlignments(anchors))) anchors.Items().clear();
  const auto hasAnchor = [&](int row, int column) {
    const std::int64_t index = std::int64_t{row - 1} * columns + column - 1;
    return index >= 0 && index < std::ssize(anchors.Items()) &&
           anchors.Items()[static_cast<std::size_t>(index)] == anchor;
  };
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (!hasAnchor(row, column)) QEL_TRY(table->SetCellAlignment(row, column, anchor));
    }
  }
  return kQelOk;
}

/// A band that rounds to no row or column is passed over. The table's selection is set aside.
QelResult QelDftTableElementWithStyle::ApplyBandStyle(const QelIDftStyle& style, const Band& band) {
  const std::optional<double> size = style.GetReal({band.prefix, "BandSize"});
  if (!QEL_CHECK(size && *size > -GetDrwTolerance(QelDrwTolerance::Length))) return kQelOk;
  const QelIDftTable_var table = this;
  const QelIDftTableEditor_var editor = this;
  QEL_REQUIRE_HANDLE(table);
  QEL_REQUIRE_HANDLE(editor);
  const bool rows = band.lines == QelDrwTableLines::Rows;
  int count = 0;
  if (rows) {
    QEL_TRY(table->GetNbRows(&count));
  } else {
    QEL_TRY(table->GetNbColumns(&count));
  }
  if (!QEL_CHECK(count >= 1)) return kQelOk;
  const int lines = static_cast<int>(std::min(std::floor(*size + 0.5), static_cast<double>(count)));
  if (lines < 1) return kQelOk;
  const int first = band.atEnd ? std::max(1, count - lines + 1) : 1;
  const int last = band.atEnd ? count : lines;

  QEL_TRY(editor->UnselectAll());
  if (rows) {
    QEL_TRY(editor->SelectRows(first, last));
  } else {
    QEL_TRY(editor->SelectColumns(first, last));
  }
  QEL_TRY(ApplyCellTextStyle(style, band.prefix));
  QEL_TRY(ApplyCellLayout(style, band.prefix, true));
  QEL_TRY(editor->UnselectAll());
  return kQelOk;
}

QelResult QelDftTableElementWithStyle::UpdateStyle(QelIDftStyle* style) {
  if (!style) return kQelFail;
  const QelDrwTableHeldCells held(this);
  // Each group is written whatever became of the one before: a value that cannot be read leaves
  // only its own keys out.
  StyleGroup(UpdateCellStyle(*style, kCells));
  if (const QelIDrwTextProperties_var properties = this) {
    StyleGroup(UpdateAnchorPointStyle(*style, "", *properties));
    StyleGroup(UpdateBlankingStyle(*style, "", *properties));
    if (QelBoolean flip = 0; QelSucceeded(properties->GetAutoFlip(flip))) {
      WriteChoice(*style, "Mirroring", kMirrorings, QelBoolean{flip != 0});
    }
  }
  if (const QelIDrwAnnotationComponent_var component = this) {
    StyleGroup(UpdateOrientationStyle(*style, "", *component));
  }
  StyleGroup(UpdateGraphicStyle(*style, "Graphic"));
  if (const QelIDftElementWithLeader_var element = this) {
    StyleGroup(UpdateLeaderStyle(*style, "Leader", *element));
  }
  return kQelOk;
}

/// The text properties of the cells, which they share, and the alignment of the first cell.
QelResult QelDftTableElementWithStyle::UpdateCellStyle(QelIDftStyle& style,
                                                       std::string_view prefix) {
  if (const QelIDrwTextProperties_var properties = this) {
    UpdateChoice(style, {prefix, "LineSpacingMode"}, kQelLineSpacingModeWords, *properties,
                 &Properties::GetLineSpacingMode);
    style.SetReal({prefix, "LineSpacing"},
                  PropertyOr(*properties, &Properties::GetLineSpacing, 0.0));
    const auto unit =
        PropertyOr(*properties, &Properties::GetUnitDisplayMode, QelDrwUnitDisplayMode::Shown);
    WriteChoice(style, {prefix, "DisplayUnit"}, kSwitches,
                unit == QelDrwUnitDisplayMode::Hidden ? 0 : 1);
    WriteChoice(style, {prefix, "BackField"}, kSwitches,
                PropertyOr(*properties, &Properties::GetTextBackField, 1) == 0 ? 0 : 1);
    // Unlike a text's, the percentage that the factor gives must lie within 0 to 100.
    for (const QelDftScriptFactor& factor : kQelScriptFactors) {
      const double percent = PropertyOr(*properties, factor.get, -1.0) * kQelPercent;
      style.SetReal({prefix, factor.key},
                    IsPercentage(percent) ? percent : factor.defaultPercentage);
    }
  }
  const QelIDftTable_var table = this;
  float horizontal = 0.0F;
  float vertical = 0.0F;
  if (!table || QelFailed(table->GetMargins(&horizontal, &vertical))) horizontal = vertical = 0.0F;
  style.SetReal({prefix, "HorizontalMargin"}, std::max(horizontal, 0.0F));
  style.SetReal({prefix, "VerticalMargin"}, std::max(vertical, 0.0F));
  int anchor = 1;
  if (!table || QelFailed(table->GetCellAlignment(1, 1, &anchor))) anchor = 1;
  WriteChoice(style, {prefix, "HorizontalAlignment"}, kHorizontalAlignments,
              Anchor(anchor).GetColumn());
  WriteChoice(style, {prefix, "VerticalAlignment"}, kVerticalAlignments, Anchor(anchor).GetRow());
  return kQelOk;
}

QEL_BIND_BOA(DfDrwTable, QelIDftElementWithStyle, QelDftTableElementWithStyle);
