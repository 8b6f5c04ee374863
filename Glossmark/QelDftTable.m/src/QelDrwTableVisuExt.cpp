/*
 * Builds the 2D rep of a drawing table for the screen, for print and inside a ditto, and keeps it
 * in step with later changes. A build reads the sizes, texts, merges and borders into one input,
 * gets a rep for each cell row by row, fills the table rep from that input and then adds the
 * leaders. In a merged block one text stands for all its cells, and the covered ones stay empty.
 * The cell lists share one numbering from 1, so every cell needs an entry, even when it shows
 * nothing.
 */
#include "QelDrwTableVisuExt.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "QelAnnTable.h"
#include "QelDrwBlankBackground.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTableBlocks.h"
#include "QelDrwTableNotifications.h"
#include "QelDrwTableRepRules.h"
#include "QelDrwTextModify.h"
#include "QelDrwTextVisuExt.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIDrwPrintable.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Rules = QelDrwTableRepRules;

/// From it, merged widths are narrowed by the margins rather than widened.
constexpr int kFirstVersionWithInnerWidths = 2;
/// From it, a ditto turns the table with its own orientation.
constexpr int kFirstVersionTurnedInDitto = 18;
/// From it, a ditto places the table before turning it.
constexpr int kFirstVersionPlacedInDitto = 20;
// From it, a ditto works out a matrix of its own for the table; an earlier table keeps the matrix
// that its build gave it.
constexpr int kFirstVersionScaledInDitto = 10;
/// "OrientInDittoActivation" of a table made by a factory.
constexpr int kOrientedInDitto = 2;

// Modes other than 1 and 2 blank nothing, so an unknown mode is drawn like no blanking at all.
QelDrwBlankingDisplay BlankingOf(int mode) {
  if (mode == 1) return QelDrwBlankingDisplay::Background;
  if (mode == 2) return QelDrwBlankingDisplay::OverGeometry;
  return QelDrwBlankingDisplay::None;
}

// A text that has no activity to ask about counts as shown.
bool IsHidden(const QelBaseUnknown_var& text) {
  const QelIActivateInternal_var activity = text;
  return activity && !activity->IsActive();
}

/// How a table in a ditto stands on the sheet: the ditto's matrix leads to the sheet, and the
/// table makes up for its rotation and its scale.
struct DittoPlacement {
  // Sheet takes the ditto's rotation off again, View leaves it in. Any other value is reported and
  // then handled like View.
  DftOrientationReference reference;
  /// Whether the table makes up for the ditto's scale.
  bool scaled;
  /// The table's own angle, in radians.
  double angle;
  /// Whether the turn comes after the move to the place, as in the earlier tables.
  bool turnedLast;

  // Works from the transformation that the rep has now, split into its linear part, its place and
  // its anchor, and adds the inverses of the ditto's scale and turn. A map that has no inverse is
  // replaced by a default one, so that factor drops out instead of failing the placement.
  QelMathTransformation2D Of(const QelDrwTable2DBagRep& rep, const Qel3x3Matrix& matrix) const {
    using Map = QelMathTransformation2D;
    const Qel3x3Matrix::Components ditto = matrix.GetComponents();
    const Map anchor = Map::Translation(rep.GetAnchorVector());
    const Map placed = rep.GetTransformation() * anchor.Inverse().value_or(Map());
    Map linear = placed;
    linear.SetTranslation({});
    const Map toPlaced = Map::Translation(placed.GetTranslation());
    const Map toAnchor = Map::Translation(anchor.GetTranslation());
    Map turn;
    if (reference == DftOrientationReference::Sheet) {
      // Normalised axes hold the ditto's turn without its scale, which is made up for separately
      // below.
      turn = Map(ditto.first.Normalized(), ditto.second.Normalized());
    } else if (reference != DftOrientationReference::View) {
      QEL_REPORT("Orientation reference is non valid!");
    }
    Map scale;
    if (scaled) {
      // The lengths of the ditto's axes are its scale: axes (2, 0) and (0, 2) give 2 and 2, and
      // the inverse halves the table. Unequal lengths are reported, yet each axis is still undone
      // by its own length.
      const double u = ditto.first.Norm(), v = ditto.second.Norm();
      if (u != v) QEL_REPORT("Matrix is non valid!");
      scale = Map::AxisScaling(u, v);
    }
    const Map rotation = Map::Rotation(angle);
    // Between the linear part and its inverse, the anchor's translation stays a pure translation,
    // with its vector carried through that linear part.
    const Map result = linear * toAnchor * linear.Inverse().value_or(Map()) *
                       scale.Inverse().value_or(Map()) * turn.Inverse().value_or(Map());
    // The two forms differ only in whether the table's own turn or its place comes first; with an
    // angle of 0 they are the same.
    return turnedLast ? result * toPlaced * rotation : result * rotation * toPlaced;
  }
};

/// The widths and margin that the texts of one fill wrap at, and the cell list's order: row by
/// row, positions from 1.
struct CellLayout {
  // Refers to the widths of the rep input and does not copy them, so a layout must not outlive
  // that input.
  const QelRawColldouble& widths;
  float margin;
  int version;
  int rows;
  int columns;

  // In a table of 4 columns, cell (2, 3) is at (2 - 1) * 4 + 3 = 7. A column beyond the table
  // would give a position in the next row, so doubtful cells go through Holds first.
  int Position(int row, int column) const { return (row - 1) * columns + column; }
  bool Holds(int row, int column) const {
    return row >= 1 && row <= rows && column >= 1 && column <= columns;
  }
  float Width(int column) const { return static_cast<float>(widths[column]); }

  /// The width at which a cell's own text wraps.
  float OwnWrap(int column) const { return Width(column) - (version > 0 ? 2 * margin : 0); }
  /// The width at which a block's content wraps: the block's columns from the content's on, as
  /// far as the table goes, within or beyond the margins by version; 0 when one has no width.
  float ContentWrap(const QelDrwTableBlocks::Block& block) const {
    // With a margin of 2 and columns of 30 and 20, the content wraps at 50 in version 0, at 54 in
    // version 1 and at 46 from version 2 on.
    float wrap = version >= kFirstVersionWithInnerWidths ? -2 * margin
                 : version == 1                          ? 2 * margin
                                                         : 0;
    // A column count below 1 is taken as one column, and a block that reaches past the table is
    // cut at its last column: content in column 3 of 3 with a count of 2 ends at 3, not 4.
    const int last = std::min(block.contentColumn + std::max(block.columns, 1) - 1, columns);
    for (int k = block.contentColumn; k <= last; ++k) {
      // One column without width makes the whole result 0, whatever the other columns would add.
      if (std::abs(Width(k)) < GetDrwTolerance(QelDrwTolerance::Length)) return 0;
      wrap += Width(k);
    }
    return wrap;
  }
};

/// What a displayed cell shows: its own text, the content of the block that it starts, or
/// nothing where a block covers it.
struct CellPart {
  // A covered cell has neither text nor width, but it keeps its place in the cell list.
  enum class Role { Own, Content, Covered };
  Role role = Role::Own;
  /// The position of the text shown; the first cell of the cell's block, 0 for none.
  int text = 0;
  int master = 0;
  float wrap = 0;
};

// Decides what one cell shows from the block that holds it. Without a block the cell shows its own
// text. In a block only the first cell shows something, and only if the content cell lies within
// the displayed table; otherwise it counts as covered too.
CellPart PartOf(const CellLayout& layout, const QelDrwTableBlocks::Block* block, int row,
                int column) {
  const int own = layout.Position(row, column);
  if (!block) return {CellPart::Role::Own, own, 0, layout.OwnWrap(column)};
  const int master = layout.Holds(block->firstRow, block->firstColumn)
                         ? layout.Position(block->firstRow, block->firstColumn)
                         : 0;
  // The text shown need not be stored in the first cell: in a table of 3 columns, a block that
  // starts at (2, 1) with its content at (2, 2) shows text 5 in cell 4.
  const bool starts = row == block->firstRow && column == block->firstColumn;
  if (!starts || !layout.Holds(block->contentRow, block->contentColumn))
    return {CellPart::Role::Covered, 0, master, 0};
  return {CellPart::Role::Content, layout.Position(block->contentRow, block->contentColumn), master,
          layout.ContentWrap(*block)};
}

}  // namespace

/// What the cells of one fill are built from, and what they give the rep.
struct QelDrwTableVisuExt::CellBuild {
  // The references lead to locals of the update that makes this, so it serves that one update and
  // must not be kept.
  QelIDftTable& table;
  QelDrwTableRepInput& input;
  const QelListValQelBaseUnknown_var& texts;
  int version;
  Mode mode;
  const std::optional<DittoContext>& ditto;
  // The table's wrapping activation, read before the first row. At 0 the cell texts wrap at the
  // widths worked out from the columns.
  int wrapping = 0;

  /// The block that holds displayed cell (row, column), whose links are `links`, as the walk of
  /// its stored links finds it; none for a cell without links. The stored table is read at the
  /// first cell that has links: a table without merged cells reads none.
  std::optional<QelDrwTableBlocks::Block> BlockOf(int links, int row, int column) {
    if (links == 0) return std::nullopt;
    if (!shape) {
      const QelISpecAttrAccess_var attributes = &table;
      if (!QEL_CHECK_HANDLE(attributes)) return std::nullopt;
      const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwTableCellAttributeList();
      shape = QelDrwStoredTable::Read(*attributes);
      // Without the attribute the words stay null, and linked cells are then treated as if they
      // had no block.
      if (attributes->HasValue(key)) words = &attributes->GetIntegers(key);
    }
    // The links are stored by stored position, which need not be the displayed one, so the index
    // goes through the shape before the walk and the block found is turned back into displayed
    // cells.
    const int position = shape->StoredIndex(row, column);
    if (!words || !words->HasPosition(position)) return std::nullopt;
    return QelDrwTableBlocks::Displayed(*shape, QelDrwTableBlocks::Walk(*words, *shape, position));
  }
  /// Unset until `BlockOf` needs them; the words lie in the table's attributes.
  std::optional<QelDrwStoredTable> shape = {};
  const QelRawCollint* words = nullptr;
};

QelRef<Qel2DRep> QelDrwTableVisuExt::BuildRep() { return BuildTableRep(Mode::Screen, {}); }

// Asking for the rep can change the model, because a stale table and its stale texts are updated
// first.
QelRef<Qel2DRep> QelDrwTableVisuExt::GiveRep() {
  // The leaders that the table's leaders carry end on the table's rep as it is being built or
  // moved, not on one built anew in the middle of that.
  if (leadersRep_) return QelRef<Qel2DRep>(leadersRep_);
  // An edit of a cell text makes the table stale too. The texts come first, since their updates
  // touch the table again; the table's ends with a modify event, which marks the rep stale.
  const QelISpecObject_var table = this;
  // A failing step does not stop the others: each text and then the table get their own try, and
  // the rep is given in any case.
  if (table && !table->IsUpToDate()) {
    const auto update = [](QelResult step) {
      QelGoOn(step, "what does not update now is drawn as it stands");
    };
    QelListValQelBaseUnknown_var texts;
    if (const QelIDftTable_var cells = this) update(cells->GetCells(texts));
    for (const QelBaseUnknown_var& text : texts) {
      const QelISpecObject_var feature = text;
      if (feature && !feature->IsUpToDate()) update(feature->Update());
    }
    update(table->Update());
  }
  return QelDrwAnnotWithLeadVisuExt::GiveRep();
}

// A table that is not active, or cannot tell, gets an empty rep. A null one means that none could
// be allocated, so callers can tell the two apart.
QelRef<QelDrwTable2DBagRep> QelDrwTableVisuExt::BuildTableRep(
    Mode mode, const std::optional<DittoContext>& ditto) {
  auto rep = QelMake<QelDrwTable2DBagRep>();
  if (!QEL_CHECK_MSG(rep, "Allocation failed")) return {};
  const QelIActivateInternal_var activity = this;
  if (activity && activity->IsActive())
    QelGoOn(UpdateTableRep(rep.Get(), mode, ditto),
            "a rep that cannot be filled shows what it holds");
  return rep;
}

// Fills a new rep, or refills a standing one after a change of cells. Everything is gathered in
// the input first, and the rep is handed it in a single step, so a failed read leaves the rep's
// own contents as they were.
QelResult QelDrwTableVisuExt::UpdateTableRep(QelDrwTable2DBagRep* rep, Mode mode,
                                             const std::optional<DittoContext>& ditto) {
  QEL_REQUIRE_POINTER(rep);
  const QelIDftTable_var table = this;
  const QelIDrwTableModel_var model = this;
  // A table without its model cannot show its cells; one that is no table is left as it is.
  if (!QEL_CHECK_HANDLE(table)) return kQelOk;
  QEL_REQUIRE_HANDLE(model);

  QelDrwTableRepInput input;
  // Comes first, as it turns down a table without rows or columns and gives the version that the
  // cell layout depends on.
  if (QelFailed(FillVisuData(this, input.visuData))) return kQelFail;
  int rows = 0, columns = 0;
  QEL_TRY(table->GetNbRows(&rows));
  QEL_TRY(table->GetNbColumns(&columns));
  // These members must be set before the cells are built, as the rows are walked by them. The
  // version also decides later how a move is applied to the rep.
  rows_ = static_cast<unsigned short>(rows);
  columns_ = static_cast<unsigned short>(columns);
  tableVersion_ = input.visuData.version;
  QEL_TRY(GetLeaderGraphicAttribute(input.attributes));

  QelListValQelBaseUnknown_var texts;
  QEL_TRY_OR_FAIL(table->GetSizes(input.rowHeights, input.columnWidths));
  QEL_TRY_OR_FAIL(table->GetCells(texts));
  QEL_TRY_OR_FAIL(table->GetMergeInfos(input.merges));
  QEL_TRY_OR_FAIL(table->GetCellAlignments(input.alignments));
  QEL_TRY_OR_FAIL(table->GetCellBorders(input.borders));
  QelGoOn(table->GetMargins(&input.horizontalMargin, &input.verticalMargin),
          "the margins are not tested: a read that fails leaves them at 0");

  CellBuild build{*table, input, texts, tableVersion_, mode, ditto};
  QEL_TRY_OR_FAIL(BuildCellReps(build));
  input.wrapping = build.wrapping;
  // May lower the version in the input alone. The cells were laid out by the version that was
  // read, and `tableVersion_` keeps that one as well.
  CheckEarlyWrapping(*table, input);
  if (QelFailed(rep->Update(input))) return kQelFail;
  // The leaders end on the table's rep, so they are built once it has been filled.
  BuildLeadersInto(*rep);
  return kQelOk;
}

int QelDrwTableVisuExt::BuildLeadersInto(QelDrwTable2DBagRep& rep) {
  // While this lives, GiveRep returns the rep at hand, which keeps leaders that ask for it from
  // starting another build.
  const QelScopedValue<QelDrwTable2DBagRep*> building(leadersRep_, &rep);
  return BuildLeadersRep(&rep);
}

// Reads what the rep needs besides its cells. Most reads are required and end the function when
// they fail; the scale mode is optional and only ever switches the fixed scale on.
QelResult QelDrwTableVisuExt::FillVisuData(QelBaseUnknown* feature,
                                           QelDrwAnnotationVisuData& data) {
  const QelIDftTable_var table = feature;
  QEL_REQUIRE_HANDLE(table);
  int rows = 0, columns = 0;
  QEL_TRY(table->GetNbColumns(&columns));
  QEL_TRY(table->GetNbRows(&rows));
  if (rows == 0 || columns == 0) {
    QEL_REPORT("Table has an invlaid structure");
    return kQelFail;
  }
  const QelIDrwTableModel_var model = feature;
  QEL_REQUIRE_HANDLE(model);
  QEL_TRY(model->GetVersion(data.version));
  unsigned char flip = 0;
  QEL_TRY(model->GetAutoFlip(flip));
  data.autoFlip = flip != 0;
  int blanking = 0;
  QEL_TRY(model->GetBlanking(blanking));
  data.blankingDisplay = BlankingOf(blanking);
  int scaleMode = 0;
  if (QelSucceeded(model->GetScaleMode(scaleMode)) && scaleMode != 0) data.fixedScale = true;

  data.blankingMargin = GetBlankBackgroundParameters(feature).marginAroundValue;

  const QelIDrwAnnotationComponent_var component = feature;
  QEL_REQUIRE_HANDLE(component);
  double x = 0, y = 0;
  component->GetPosition(x, y);
  data.positionX = static_cast<float>(x);
  data.positionY = static_cast<float>(y);
  // The orientation is kept in degrees, while the rep takes radians.
  data.textAngle = static_cast<float>(component->GetOrientation() * QelDegreeToRadian);
  data.orientationReference = component->GetOrientationReference();
  QEL_TRY(table->GetAnchorPoint(&data.anchorPoint));

  const QelIDrwEltInView_var inView = feature;
  QEL_REQUIRE_HANDLE(inView);
  const QelIView_var view = inView->GetView();
  QEL_REQUIRE_HANDLE(view);
  QelDrwTextVisuExt::ReadViewPlacement(*view, data);
  return kQelOk;
}

QelResult QelDrwTableVisuExt::BuildCellReps(CellBuild& build) {
  QelDrwTableRepInput& input = build.input;
  const int n = build.texts.Size();
  // One position indexes all of these lists, so each must have exactly rows times columns entries.
  // A single short list turns down the whole build before a cell is read.
  if (n < 1 || input.merges.Size() != n || input.borders.Size() != n ||
      input.alignments.Size() != n || rows_ * columns_ != n) {
    QEL_REPORT("Invalid args");
    return kQelInvalidArg;
  }
  // Starts at 0, which stands for no block; the walk over the rows fills in the others.
  input.masters = QelRawCollint(std::vector<int>(static_cast<std::size_t>(n), 0));
  const QelIDrwTableModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  model->GetWrappingActivation(build.wrapping);
  input.cells.Items().reserve(static_cast<std::size_t>(n));

  // The cells are in the table's document, and so have its standard.
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  // Lent to the texts for the length of the loop. `standard` is declared first so that it is
  // released after the shared pointer has been put back.
  const QelScopedValue<const QelIDftAnnDataFromStd*> shared(QelDrwTextVisuExt::_SharedStandard,
                                                            standard.Get());
  for (int r = 1; r <= rows_; ++r) BuildRowReps(build, r);
  return kQelOk;
}

// Adds exactly one entry per column, here or through HideRow, so that the entries of later rows
// keep their positions.
void QelDrwTableVisuExt::BuildRowReps(CellBuild& build, int row) {
  QelDrwTableRepInput& input = build.input;
  const bool masterList = build.version >= Rules::kFirstVersionWithMasterList;
  const CellLayout layout{input.columnWidths, input.horizontalMargin, build.version, rows_,
                          columns_};
  for (int c = 1; c <= columns_; ++c) {
    const int idx = layout.Position(row, c);
    const int links = input.merges[idx];
    const std::optional<QelDrwTableBlocks::Block> block = build.BlockOf(links, row, c);
    const CellPart part = PartOf(layout, block ? &*block : nullptr, row, c);
    const bool covered = part.role == CellPart::Role::Covered;
    // Stays 0 for a cell with its own text and for a covered one, so a position here marks the
    // cell that shows a block's content.
    const int content = part.role == CellPart::Role::Content ? part.text : 0;
    QelDrwTableBlocks::Tell(masterList, {idx, links, part.master, content, covered}, input.borders,
                            input.masters);
    // A covered cell gets no text, so a row whose first cell is covered from above is not hidden
    // by the test that follows.
    const QelBaseUnknown_var text = covered ? nullptr : build.texts[part.text];
    // A row whose first text is not active shows nothing.
    if (c == 1 && text && IsHidden(text)) return HideRow(input, row);
    input.cells.Append(covered ? QelRef<Qel2DBagRep>() : BuildCellRep(build, text, part.wrap));
  }
}

// Adds an empty entry for each column instead of skipping the row: in a table of 3 columns, hiding
// row 2 still takes up positions 4 to 6. Must be called before the row has added any cell.
void QelDrwTableVisuExt::HideRow(QelDrwTableRepInput& input, int row) const {
  for (int k = 1; k <= columns_; ++k) input.cells.Append({});
  input.rowHeights[row] = 0;
}

// Gets the rep of one text for the wanted mode, after making it stale if it was laid out at
// another width. Null leaves the cell empty, whether the text is missing, removed or has a rep of
// another kind.
QelRef<Qel2DBagRep> QelDrwTableVisuExt::BuildCellRep(CellBuild& build,
                                                     const QelBaseUnknown_var& text, float width) {
  if (!QEL_CHECK_POINTER(text)) return {};
  if (!QEL_CHECK_MSG(!text->IsNull(), "Cell already removed!!")) return {};
  const bool fake = build.wrapping == 0;
  // Lasts until the function returns, so the width is in force when the text's rep is built below
  // and is put back before the next cell. It stays unset when the texts wrap by their own widths.
  std::optional<QelScopedValue<float>> wrapping;
  if (fake) wrapping.emplace(QelDrwCpxText2DBagRep::_FakeWrapping, width);

  // No event tells a cell text that its column changed: its rep is laid out again here.
  const QelI2DGeoVisu_var visu = text;
  const auto* shown = visu ? QelCast<QelDrwCpxText2DBagRep>(visu->GetRep()) : nullptr;
  // A rep laid out at 36 is stale once its column gives 46. A negative width compares as 0, and so
  // does the expected width when the table's wrapping is active.
  if (shown && shown->GetCellWrapping() != (fake ? std::max(width, 0.0F) : 0.0F)) {
    visu->SetRepNotUpToDate();
  }

  QelRef<Qel2DRep> rep;
  if (build.ditto) {
    const QelIDftDittoVisu_var ditto = text;
    if (!QEL_CHECK(ditto)) return {};
    const DittoContext& context = *build.ditto;
    if (build.mode == Mode::Print) {
      // The cell gets a default matrix, since the ditto's matrix is applied once to the table as a
      // whole in ApplyDittoMatrix; passing it here too would apply it twice.
      rep = ditto->BuildSolvedDittoRep(context.ditto, Qel3x3Matrix(), context.level);
    }
    // Serves the screen mode, and print as well when the solved rep is missing or is no bag.
    if (!QelCast<Qel2DBagRep>(rep.Get())) {
      rep = ditto->BuildDittoRep(context.ditto, Qel3x3Matrix(), context.level);
    }
  } else {
    if (build.mode == Mode::Print) {
      if (const QelIDrwPrintable_var printable = text) rep = printable->GetPrintableRep();
    }
    // Runs after the rep may have been marked stale above, so a text whose column changed is laid
    // out at the new width.
    if (!QelCast<Qel2DBagRep>(rep.Get()) && visu) rep = visu->GiveRep();
  }
  return QelCast<Qel2DBagRep>(rep.Get());
}

// Compares the first row's column widths with the widths at which its texts wrap, and decides
// whether the rep is filled as version 1 or 0. Other versions, and tables whose activation is not
// 1, are left as they are.
void QelDrwTableVisuExt::CheckEarlyWrapping(QelIDftTable& table, QelDrwTableRepInput& input) {
  // Tables of version 1 wrapped by their texts' own widths keep or lose the margins.
  const QelIDrwTableModel_var model = this;
  if (!model || input.visuData.version != 1) return;
  int activation = 0;
  model->GetWrappingActivation(activation);
  if (activation != 1) return;
  QelListValQelBaseUnknown_var texts;
  QelGoOn(table.GetCells(texts), "a table without cells checks no wrapping");
  const int columns = input.columnWidths.Size();
  // Positions 1 to the column count are the first row, so a column number serves as a text
  // position here.
  for (int c = 1; c <= columns && texts.HasPosition(c); ++c) {
    double w = input.columnWidths[c];
    int firstRow = 0, firstColumn = 0, rowCount = 0, columnCount = 0, row = 0, column = 0;
    if (QelSucceeded(table.GetMergeInfo(1, c, &firstRow, &firstColumn, &rowCount, &columnCount,
                                        &row, &column)) &&
        columnCount != 0) {
      // Starts one column on, because `w` already holds the width of column `c`; a block that
      // reaches past the table adds no more than the columns there are.
      for (int k = firstColumn + 1; k < firstColumn + columnCount && k <= columns; ++k) {
        w += input.columnWidths[k];
      }
    }
    const QelIDrwTextProperties_var properties = texts[c];
    if (!properties || w == 0) continue;
    double wrapping = 0;
    QelGoOn(properties->GetWrappingWidth(wrapping), "a text without a wrapping width counts as 0");
    w -= wrapping;
    // With a margin of 2 and a column of 40, a text that wraps at 40 leaves 0 and one at 30 leaves
    // 10, and both keep version 1. One at 38 leaves 2, within both margins, and gives version 0.
    if (w <= GetDrwTolerance(QelDrwTolerance::Length) || w > 2 * input.horizontalMargin) {
      input.visuData.version = 1;
      return;
    }
    // Holds only until a later column says otherwise: the first column that keeps version 1 ends
    // the search.
    input.visuData.version = 0;
  }
}

// Applies moves and cell changes to the standing rep where it can, and leaves the rest to the base
// class. A change of cells that cannot be refilled in place goes there too.
QelRepChange QelDrwTableVisuExt::ModifyRep(const QelNotification& notification) {
  auto* rep = QelCast<QelDrwTable2DBagRep>(GetRep());
  if (const auto* move = QelCast<QelDrwTextModify>(&notification)) {
    if (!rep) return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);
    // The rep that is being moved stays while its leaders are redrawn, whatever they do.
    const QelRef<QelDrwTable2DBagRep> moved(rep);
    const Qel3x3Matrix placement = move->Get3x3Matrix();
    if (tableVersion_ < Rules::kFirstVersionWithPlacedRep) {
      // An earlier table carries its place in its matrix: the translation is set back to the
      // anchor before the move is applied, so that successive moves do not add up.
      Qel3x3Matrix matrix = rep->GetMatrix().value_or(Qel3x3Matrix());
      matrix.SetTranslation(rep->GetAnchorVector());
      rep->SetMatrix(matrix * placement);
    } else {
      // From this version on the rep keeps its own position, so just the origin of the move is
      // taken and the rep works out its matrix again.
      const QelMathVector2D at = placement.GetComponents().origin.AsVector();
      rep->SetTablePosition(static_cast<float>(at.x), static_cast<float>(at.y));
      QelGoOn(rep->UpdateMatrix(), "a rep that cannot place itself stays where it was");
    }
    RedrawLeaders(*rep);
    return QelRepChange::HandledInPlace;
  }
  if (notification.IsAKindOf("QelModifyRowAdded") ||
      notification.IsAKindOf("QelModifyColumnAdded") ||
      notification.IsAKindOf("QelModifyCellChanged")) {
    if (rep && QelSucceeded(UpdateTableRep(rep, Mode::Screen, {}))) {
      return QelRepChange::HandledInPlace;
    }
    return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);
  }
  if (const auto* change = QelCast<QelModifyVisProperties>(&notification)) {
    const QelVisPropertyType type = change->GetPropertyType();
    // A change of colour, alone or with all properties, is reported as not handled; other
    // properties go on to the base class.
    if (type == QelVisPropertyType::Color || type == QelVisPropertyType::All) {
      return QelRepChange::NotHandled;
    }
  }
  return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);
}

void QelDrwTableVisuExt::RedrawLeaders(QelDrwTable2DBagRep& rep) {
  const QelIVisProperties_var properties = this;
  // The leaders are built even when the table has no visual properties. The call must stay first
  // in the condition, or the redraw would depend on them.
  if (BuildLeadersInto(rep) < 1 || !properties) return;
  QelVisPropertiesValues values;
  GetLineGraphicAttribute(*properties, values);
  for (const QelRef<Qel2DRep>& child : rep.GetChildren()) {
    if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get())) leader->ApplyVisProperties(values);
  }
}

void QelDrwTableVisuExt::GetLineGraphicAttribute(QelIVisProperties& properties,
                                                 QelVisPropertiesValues& values) {
  using enum QelVisPropertyType;
  // Read into a set of its own, so that only colour, line type and width reach the caller's values
  // and its other properties stay.
  QelVisPropertiesValues lines;
  QelGoOn(properties.GetPropertiesAtt(lines, All, QelVisGeometry::Lines, QelVisSubElement::Shapes),
          "a look that cannot be read leaves the values as they were");
  for (const auto type : {Color, LineType, Width}) values.Merge(lines, type);
}

// Gives cells the line properties alone, while leaders and other children take the change as a
// whole. A rep that is no table is left to the base class.
void QelDrwTableVisuExt::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                                 const QelVisPropertiesValues& values) {
  const auto* table = QelCast<QelDrwTable2DBagRep>(&rep);
  if (!table) return QelDrwAnnotWithLeadVisuExt::SetLineGraphicAttribute(rep, type, values);
  for (const QelRef<Qel2DRep>& child : table->GetChildren()) {
    if (QelCast<QelDrwCellRep>(child.Get())) {
      child->ApplyLineProperties(type, values);
    } else {
      ApplyToChild(*child, type, values);
    }
  }
}

// A pick for leaders that meets one of the table's leaders leaves the leader to be taken alone:
// the path is emptied. Any other pick ends at the table.
QelResult QelDrwTableVisuExt::DecodeGraphic(QelPickPath& picked, QelPathElement& path) {
  const bool picksLeaders = picked.GetInteractiveContext() == QelInteractiveContext::LeaderPick;
  if (picksLeaders && QelCast<QelDrwLeaderRep>(picked.PeekNext())) {
    // Takes elements off until none is left, which is what leaves the leader alone in the pick.
    while (path.RemoveElement()) {
    }
    return kQelOk;
  }
  path.AddChildElement(GetImpl());
  return kQelOk;
}

QelRef<Qel2DRep> QelDrwTableVisuExt::BuildDittoRep(QelBaseUnknown* context,
                                                   const Qel3x3Matrix& matrix, int level) {
  return BuildPlacedDittoRep(Mode::Screen, DittoContext{context, matrix, level});
}

QelRef<Qel2DRep> QelDrwTableVisuExt::BuildSolvedDittoRep(QelBaseUnknown* context,
                                                         const Qel3x3Matrix& matrix, int level) {
  return BuildPlacedDittoRep(Mode::Print, DittoContext{context, matrix, level});
}

// Both ditto modes come through here: the cells are built with the ditto's context first, then the
// matrix places the finished rep.
QelRef<Qel2DRep> QelDrwTableVisuExt::BuildPlacedDittoRep(Mode mode, const DittoContext& ditto) {
  QelRef<QelDrwTable2DBagRep> rep = BuildTableRep(mode, ditto);
  if (rep)
    QelGoOn(ApplyDittoMatrix(ditto.ditto, rep.Get(), ditto.matrix, ditto.level),
            "a ditto that cannot be placed draws where its rep stands");
  return rep;
}

QelResult QelDrwTableVisuExt::ApplyDittoMatrix(QelBaseUnknown*, Qel2DRep* shown,
                                               const Qel3x3Matrix& matrix, int) {
  const QelIDrwTableModel_var model = this;
  if (!QEL_CHECK_HANDLE(model)) return kQelOk;
  auto* rep = QelCast<QelDrwTable2DBagRep>(shown);
  if (!rep) return kQelOk;
  // Builds the leaders before the lines get their look, so that they are among the children that
  // receive it.
  BuildLeadersRep(rep);
  if (const QelIVisProperties_var properties = this) {
    QelVisPropertiesValues values;
    QEL_TRY(properties->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines));
    SetLineGraphicAttribute(*rep, QelVisPropertyType::All, values);
  }
  int version = 0;
  if (!QEL_CHECK(QelSucceeded(model->GetVersion(version)))) return kQelOk;
  const QelIDrwTextProperties_var textProperties = this;
  const QelIDrwAnnotationComponent_var component = this;
  int scaleMode = 0;
  const QelResult scaleRead = textProperties ? textProperties->GetScaleMode(scaleMode) : kQelFail;
  // An earlier table, or one whose scale mode cannot be read, keeps its matrix, but its leaders
  // and line look are already done by then.
  if (version < kFirstVersionScaledInDitto || !textProperties || QelFailed(scaleRead) ||
      !component) {
    return kQelOk;
  }

  int oriented = 0;
  model->GetOrientInDittoActivation(oriented);
  // At version 15 with activation 0 the table's angle is left out. At version 18 it counts and is
  // applied last. With activation 2 it counts from version 10 on and is not applied last.
  const DittoPlacement placement{
      .reference = component->GetOrientationReference(),
      .scaled = scaleRead != kQelNotUniform && scaleMode == 0,
      .angle = version >= kFirstVersionTurnedInDitto || oriented != 0
                   ? component->GetOrientation() * QelDegreeToRadian
                   : 0.0,
      .turnedLast = version < kFirstVersionPlacedInDitto && oriented != kOrientedInDitto};
  // The placement is computed from the rep's present transformation, which this call then
  // replaces.
  rep->SetMatrix(Qel3x3Matrix(placement.Of(*rep, matrix)));
  return kQelOk;
}

// Lists the model objects behind the cell texts in the order of the cells, each once. No rep gives
// no list at all, which differs from an empty list for a table that shows no text.
std::optional<QelListValQelBaseUnknown_var> QelDrwTableVisuExt::GetChildrenList() {
  const auto* rep = QelCast<QelDrwTable2DBagRep>(GetRep());
  if (!QEL_CHECK_POINTER(rep)) return std::nullopt;
  QelListValQelBaseUnknown_var objects;
  std::unordered_set<const QelBaseUnknown*> seen;
  for (const QelRef<Qel2DRep>& child : rep->GetChildren()) {
    const auto* cell = QelCast<QelDrwCellRep>(child.Get());
    // Passes over leaders, and cells that do not hold exactly one rep, such as those without a
    // text.
    if (!cell || cell->GetChildCount() != 1) continue;
    const auto* text = QelCast<QelDrwCpxText2DBagRep>(cell->GetChild(1));
    QelBaseUnknown* object = text ? text->GetModelIdentificator().Get() : nullptr;
    if (!QEL_CHECK_POINTER(object)) continue;
    if (seen.insert(object).second) objects.Append(object);
  }
  return objects;
}

QelResult QelDrwTableVisuExt::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  auto* rep = QelCast<QelDrwTable2DBagRep>(&bag);
  if (!rep || data.points.empty()) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  // The standard in the data is replaced only when the table has one. The local handle holds it
  // while the leader is added.
  if (standard) data.standard = standard.Get();
  return rep->AddLeader(data);
}

// A count below 1, or a bag that is no table rep, changes nothing.
void QelDrwTableVisuExt::RemoveLeaderReps(Qel2DBagRep& bag, int count) {
  if (auto* rep = QelCast<QelDrwTable2DBagRep>(&bag); rep && count > 0) rep->RemoveLeaders(count);
}

int QelDrwTableVisuExt::GetAnnotationVersion() {
  const QelIDrwTableModel_var model = this;
  int version = 0;
  if (QEL_CHECK_HANDLE(model))
    QelGoOn(model->GetVersion(version), "a table that cannot tell its version counts as the first");
  return version;
}

QelList<QelMathPoint2D> QelDrwTableVisuExt::GetFramePoints(Qel2DBagRep& bag) {
  QelList<QelMathPoint2D> points;
  if (const auto* rep = QelCast<QelDrwTable2DBagRep>(&bag))
    QelGoOn(rep->GetPointsForFrame(points), "a rep without frame points gives none");
  return points;
}

// Only the standard behaviour chooses between the two sets of points; the standard code plays no
// part.
QelList<QelMathPoint2D> QelDrwTableVisuExt::GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode,
                                                            bool standardBehavior) {
  QelList<QelMathPoint2D> points;
  if (const auto* rep = QelCast<QelDrwTable2DBagRep>(&bag)) {
    QelGoOn(rep->GetPointsForLeader(standardBehavior ? 1 : 0, points),
            "a rep without leader points gives none");
  }
  return points;
}

/// The printed image of a table: the cell texts give their printed reps.
class QelEDrwTableDrwPrint : public QelDrwTableVisuExt, public virtual QelIDrwPrintable {
  GLOSSMARK_CLASS(QelEDrwTableDrwPrint, QelDrwTableVisuExt);

 public:
  QelRef<Qel2DRep> GetPrintableRep() override {
    QelRef<Qel2DRep> rep = BuildTableRep(Mode::Print, {});
    // Without a table rep an empty text rep takes its place, so that null is returned only when
    // that cannot be made either.
    if (!rep) rep = QelMake<QelDrwCpxText2DBagRep>();
    if (rep) SetGraphicAttribut(*rep);
    return rep;
  }
};

QEL_BIND_TIE(DfDrwTable, QelI2DGeoVisu, QelDrwTable2DGeoVisu);
QEL_BIND_TIE(DfDrwTable, QelIDftDittoVisu, QelDrwTable2DGeoVisu);
// Printing is tied to the derived class, so it shares the cell, merge and leader code with the
// screen and differs in the mode it builds with.
QEL_BIND_TIE(DfDrwTable, QelIDrwPrintable, QelEDrwTableDrwPrint);
