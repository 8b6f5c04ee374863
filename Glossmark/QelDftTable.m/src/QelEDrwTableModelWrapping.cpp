// The sizes of a table as drawn, and the wrapping of its cell texts at the widths of their
// columns.

#include <algorithm>
#include <optional>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDftTextToolbox1.h"
#include "QelDrwStoredTable.h"
#include "QelDrwTable2DBagRep.h"
#include "QelDrwTableBlocks.h"
#include "QelDrwTableTexts.h"
#include "QelEDrwTableModel.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelVisManager.h"

namespace {

using Keys = QelKeySetDraftCatalog;

const float kTolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
/// From this version on, a wrapped text keeps the margins clear on both sides.
constexpr int kFirstVersionWithWrappingMargins = 2;
constexpr int kVersionWithOptionalMargins = 1;
constexpr int kWrappingApplied = 1;

/// What the wrapping of many cells shares, each read once when first needed: the stored cells,
/// their blocks, the column widths and the widest text of each column. A call that wraps one
/// cell reads no more than that cell.
class Wrapping {
 public:
  Wrapping(const QelISpecAttrAccess& attributes, QelIDftTable& table)
      : attributes_(attributes), table_(table), shape_(QelDrwStoredTable::Read(attributes)) {}

  int Rows() const { return shape_.DisplayedRows(); }
  int Columns() const { return shape_.DisplayedColumns(); }
  /// The last of the first `rows` rows that the table has: a row beyond it holds no text.
  int LastRow(int rows) const { return std::min(rows, Rows()); }

  const QelDrwTableBlocks& Blocks() {
    if (!blocks_) {
      const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
      blocks_.emplace(shape_, attributes_.HasValue(key) ? &attributes_.GetIntegers(key) : nullptr);
    }
    return *blocks_;
  }

  /// The text of a displayed cell, or none after a report.
  QelIDrwText_var Text(int row, int column) const { return texts_.Text(row, column); }

  float Width(int column) {
    if (widths_.IsEmpty()) {
      QelRawColldouble heights;
      if (QelFailed(table_.GetSizes(heights, widths_))) widths_.RemoveAll();
    }
    return widths_.HasPosition(column) ? static_cast<float>(widths_[column]) : 0.0f;
  }

  /// The widest text of the column, over `rows` rows, leaving out those that `skipMerged` skips.
  float WidestText(int rows, int column, bool skipMerged) {
    const bool cached = skipMerged && rows == Rows() && column >= 1 && column <= Columns();
    if (cached && widest_.empty()) widest_.assign(static_cast<std::size_t>(Columns()) + 1, -1);
    if (cached && widest_[static_cast<std::size_t>(column)] >= 0) {
      return widest_[static_cast<std::size_t>(column)];
    }
    if (column < 1 || column > Columns()) return 0;
    const float widest = texts_.Widest(column, 1, LastRow(rows), [&](int r) {
      const QelDrwTableBlocks::Block* block = skipMerged ? Blocks().Find(r, column) : nullptr;
      return block && block->columns > 1;
    });
    if (cached) widest_[static_cast<std::size_t>(column)] = widest;
    return widest;
  }

  /// The width that a column gives its texts: its own, or for a column without width its widest
  /// text and both margins.
  float WrappingWidth(int rows, int column, float margin) {
    const float width = Width(column);
    return width >= kTolerance ? width : WidestText(rows, column, true) + 2 * margin;
  }

 private:
  const QelISpecAttrAccess& attributes_;
  QelIDftTable& table_;
  QelDrwStoredTable shape_;
  QelDrwTableTexts texts_{attributes_, shape_};
  std::optional<QelDrwTableBlocks> blocks_;
  QelRawColldouble widths_;
  std::vector<float> widest_;
};

}  // namespace

// The sizes as drawn.

template <class Read>
QelResult QelEDrwTableModel::ReadFromVisu(Read read) {
  QelVisManager& manager = QelVisManager::GetVisManager();
  const QelI2DGeoVisu_var visu = this;
  QEL_REQUIRE_HANDLE(visu);
  Qel2DViewpoint viewpoint;
  if (!QEL_CHECK_MSG(QelSucceeded(manager.AttachTo(QelPathElement(GetImpl()), viewpoint)),
                     "unable to attach viewpoint.")) {
    return kQelFail;
  }
  const QelRef<Qel2DRep> rep = visu->GiveRep();
  const QelDrwTable2DBagRep* table = QelCast<QelDrwTable2DBagRep>(rep.Get());
  const QelResult result =
      QEL_CHECK_MSG(table, "The Table rep does not exists!") ? read(*table) : kQelFail;
  QEL_CHECK_MSG(QelSucceeded(manager.DetachFrom(viewpoint)), "Unable to detach the viewpoint.");
  return result;
}

namespace {

QelResult Sizes(const QelDrwTable2DBagRep& table, QelDrwTableLines lines, int& count,
                const float*& sizes) {
  return lines == QelDrwTableLines::Rows ? table.GetRowDimensionsFromVisu(count, sizes)
                                         : table.GetColumnDimensionsFromVisu(count, sizes);
}

QelResult AllSizes(const QelDrwTable2DBagRep& table, QelDrwTableLines lines,
                   QelRawColldouble& out) {
  int count = 0;
  const float* sizes = nullptr;
  QEL_TRY(Sizes(table, lines, count, sizes));
  out.RemoveAll();
  for (int i = 0; i < count; ++i) out.Append(sizes[i]);
  return kQelOk;
}

}  // namespace

QelResult QelEDrwTableModel::GetRowsDimensionsFromVisu(QelRawColldouble& heights) {
  return ReadFromVisu([&](const QelDrwTable2DBagRep& table) {
    return AllSizes(table, QelDrwTableLines::Rows, heights);
  });
}

QelResult QelEDrwTableModel::GetColumnsDimensionsFromVisu(QelRawColldouble& widths) {
  return ReadFromVisu([&](const QelDrwTable2DBagRep& table) {
    return AllSizes(table, QelDrwTableLines::Columns, widths);
  });
}

QelResult QelEDrwTableModel::SizeFromVisu(QelDrwTableLines lines, int index, double& size) {
  return ReadFromVisu([&](const QelDrwTable2DBagRep& table) {
    int count = 0;
    const float* sizes = nullptr;
    QEL_TRY(Sizes(table, lines, count, sizes));
    if (index < 1 || index > count) return kQelInvalidArg;
    size = sizes[index - 1];
    return kQelOk;
  });
}

QelResult QelEDrwTableModel::GetColumnDimensionFromVisu(int column, double& width) {
  return SizeFromVisu(QelDrwTableLines::Columns, column, width);
}

QelResult QelEDrwTableModel::GetRowDimensionFromVisu(int row, double& height) {
  return SizeFromVisu(QelDrwTableLines::Rows, row, height);
}

// Wrapping.

QelResult QelEDrwTableModel::GetColumnTextMaxWidth(int rows, int, int column, float& width,
                                                   bool skipMerged) {
  const QelIDftTable_var table = this;
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(table && attributes);
  width = rows < 1 ? 0 : Wrapping(*attributes, *table).WidestText(rows, column, skipMerged);
  return kQelOk;
}

namespace {

/// The margins that a text of this table keeps clear inside the wrapping width `width`.
float MarginDeduction(int version, int activation, QelIDrwText& text, float width, float margin) {
  if (version >= kFirstVersionWithWrappingMargins) return 2 * margin;
  if (version != kVersionWithOptionalMargins || activation != kWrappingApplied) return 0;
  double current = 0;
  if (QelFailed(text.GetWrappingWidth(current))) return 0;
  return width - current > kTolerance ? 2 * margin : 0;
}

/// Wraps the texts of one column: one row, or every row for `row` 0. A merged cell is wrapped at
/// its block's width, on the block's content cell.
QelResult WrapColumn(Wrapping& wrapping, QelIDrwTableModel& model, int rows, int row, int column,
                     float width, float margin, bool merged) {
  int version = 0;
  int activation = 0;
  QEL_TRY(model.GetVersion(version));
  model.GetWrappingActivation(activation);
  const int first = row == 0 ? 1 : row;
  const int last = row == 0 ? wrapping.LastRow(rows) : row;
  for (int r = first; r <= last; ++r) {
    float w = width;
    int target = r;
    int c = column;
    bool fixed = width >= kTolerance;
    const QelDrwTableBlocks::Block* block = merged ? wrapping.Blocks().Find(r, column) : nullptr;
    if (block) {
      w = 0;
      for (int i = block->firstColumn; i < block->firstColumn + block->columns; ++i) {
        w += wrapping.WrappingWidth(rows, i, margin);
      }
      target = block->contentRow;
      c = block->contentColumn;
      fixed = true;
    }
    const QelIDrwText_var text = wrapping.Text(target, c);
    if (!text) continue;
    const float d = MarginDeduction(version, activation, *text, w, margin);
    const QelDrwWrappingMode mode = fixed ? QelDrwWrappingMode::Fixed : QelDrwWrappingMode::None;
    if (!QEL_CHECK(
            QelSucceeded(QelDftTextToolbox1::ValuateWrappingWidth(text.Get(), mode, w - d)))) {
      return kQelUnexpected;
    }
  }
  return kQelOk;
}

}  // namespace

QelResult QelEDrwTableModel::ApplyColumnWrapping(int rows, int row, int columns, int column,
                                                 float width, float margin, bool merged) {
  const QelISpecAttrAccess_var attributes = this;
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(attributes && table);
  if (rows == 0 || columns == 0 || column == 0) return kQelInvalidArg;
  // Counts and indices beyond those of any table name no cell, and would run past the ints.
  if (rows < 0 || rows > kMaxTableLines || columns < 0 || columns > kMaxTableLines || column < 1 ||
      column > kMaxTableLines || row < 0 || row > rows || !QelAreAdmissible(width, margin)) {
    return kQelInvalidArg;
  }
  Wrapping wrapping(*attributes, *table);
  return WrapColumn(wrapping, *this, rows, row, column, width, margin, merged);
}

QelResult QelEDrwTableModel::ApplyWrapping() {
  const QelISpecAttrAccess_var attributes = this;
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(attributes && table);
  float margin = 0;
  float columnMargin = 0;
  QEL_TRY(table->GetMargins(&margin, &columnMargin));
  Wrapping wrapping(*attributes, *table);
  const int rows = wrapping.Rows();
  const int columns = wrapping.Columns();
  std::vector<float> widths;
  for (int c = 1; c <= columns; ++c) widths.push_back(wrapping.WrappingWidth(rows, c, margin));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const QelResult wrapped = WrapColumn(wrapping, *this, rows, r, c,
                                           widths[static_cast<std::size_t>(c) - 1], margin, true);
      if (!QEL_CHECK(QelSucceeded(wrapped))) return kQelUnexpected;
    }
  }
  return ActivateWrapping();
}
