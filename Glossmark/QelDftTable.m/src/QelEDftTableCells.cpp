// The table's cells, borders, alignments, counts, sizes, margins, anchor point and display
// transform.

#include "GlossmarkLimits.h"
#include "QelAnnTable.h"
#include "QelDftTextToolbox1.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwMigrAttributes.h"
#include "QelDrwTableLines.h"
#include "QelDrwTableWords.h"
#include "QelDrwTextServices.h"
#include "QelEDftTable.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Word = QelDrwTableCellWord;

// A border value may use the low six bits alone. SetCellBorder compares the masked value with the
// original, so 64 (masked to 0) and -1 (masked to 63) are both refused.
constexpr int kMaxBorderBits = 63;
bool IsAnchor(int value) { return QelDrwGridAnchor::IsCode(value); }

// The attribute word keeps its sides as the stored grid sees them. They must be turned by the
// table's transform before they are compared with, or returned as, sides on screen.
int DisplayedBorders(int word, int transform) {
  return QelDrwTableTurnSides(Word::kBorders.Read(word), transform, /*toDisplayed=*/true);
}

// The second parameter is unnamed because an alignment is not turned with the table. It is there
// so that the function fits the signature that ReadPerCell calls.
int StoredAlignment(int word, int) { return Word::kAlignment.Read(word); }

/// The float that a size list holds at `index`, else that of the older packed list.
QelResult ReadSize(const QelISpecAttrAccess_var& access, QelAttrKey key, int index, bool second,
                   float& size) {
  // `index` is a stored line counted from 1, not a displayed row or column. Once the newer list
  // has a value it decides alone: an index outside it fails and does not fall through to the older
  // list.
  const QelRawColldouble& sizes = access->GetDoubles(key);
  if (access->HasValue(key)) {
    if (!sizes.HasPosition(index)) return kQelFail;
    size = static_cast<float>(sizes[index]);
    return kQelOk;
  }
  const QelRawColldouble& older = access->GetDoubles(Keys::GetKeyDrwTableSizeColRowList());
  if (!older.HasPosition(index)) return kQelFail;
  float width = 0;
  float height = 0;
  QEL_TRY(Get2FloatsFromDouble(older[index], width, height));
  size = second ? height : width;
  return kQelOk;
}

}  // namespace

// Access and Model convert this object to handles on its other interfaces. Such a handle can come
// back empty, which is why Open tests both before anything is read through them.
QelISpecAttrAccess_var QelEDftTable::Access() { return this; }
QelIDrwTableModel_var QelEDftTable::Model() { return this; }

// Common entry check for the methods that work on cells or sizes. After kQelOk, `grid` is a
// snapshot with at least one row and one column. It does not follow later changes, so read it anew
// after an edit that alters counts or transform.
QelResult QelEDftTable::Open(QelDrwStoredTable& grid) {
  QEL_TRY(QelLiving(this));
  QEL_REQUIRE_HANDLE(Model());
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  grid = QelDrwStoredTable::Read(*access);
  QEL_REQUIRE(grid.rows > 0 && grid.columns > 0);
  return kQelOk;
}

// Turns text wrapping on once, before the first edit that depends on it. An activation other than
// 0 means there is nothing to do, so callers may call this freely. They do so after checking their
// arguments, so that a refused call leaves the table unwrapped.
QelResult QelEDftTable::PrepareWrapping() {
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  int activation = 0;
  model->GetWrappingActivation(activation);
  if (activation != 0) return kQelOk;
  QEL_REQUIRE(QelSucceeded(model->ApplyWrapping()));
  return kQelOk;
}

// Turns a displayed row and column, both counted from 1, into the position that the cell list and
// the attribute list share. A cell outside the table gives kQelInvalidArg and leaves `position` as
// it was.
QelResult QelEDftTable::Locate(int row, int column, QelDrwStoredTable& grid, int& position) {
  QEL_TRY(Open(grid));
  if (!QEL_CHECK(grid.Holds(row, column))) return kQelInvalidArg;
  position = grid.StoredIndex(row, column);
  return kQelOk;
}

// The row margin is the one that SetColumnWidth and SetMargins take off both sides of a column
// when they wrap texts, so this helper discards the column margin.
float QelEDftTable::RowMargin(QelIDftTable& table) {
  float rowMargin = 0;
  float columnMargin = 0;
  QelGoOn(table.GetMargins(&rowMargin, &columnMargin),
          "a table without margins reads a row margin of 0");
  // A margin that a stored table holds and that cannot be drawn wraps its texts as none.
  return static_cast<float>(DrawnTableSize(rowMargin));
}

QelResult QelEDftTable::DrawnColumnWidth(QelIDftTable& table, int column, float& width) {
  QEL_TRY(table.GetColumnWidth(column, &width));
  width = static_cast<float>(DrawnTableSize(width));
  return kQelOk;
}

QelResult QelEDftTable::GetCell(int row, int column, const QelIID& iid, void** cell) {
  QEL_REQUIRE_POINTER(cell);
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  // The cell's text object answers for whatever interface the caller names. Alias and
  // SetCellFrameContent both reach their interfaces this way.
  const QelISpecObject_var text = Access()->GetSpecObject(Keys::GetKeyDrwTableCellList(), position);
  QEL_REQUIRE_HANDLE(text);
  return text->QueryInterface(iid, cell);
}

// Lists the cells in displayed order, row by row, whatever order they are stored in. In a table of
// 2 rows and 3 columns, displayed cell (2, 1) comes fourth. A table without a cell list gives an
// empty list and kQelOk.
QelResult QelEDftTable::GetCells(QelListValQelBaseUnknown_var& cells) {
  cells.RemoveAll();
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const QelListValQelISpecObject_var texts =
      Access()->GetSpecObjects(Keys::GetKeyDrwTableCellList());
  if (texts.IsEmpty()) return kQelOk;
  // The loop below indexes the list by stored position, so a list whose length differs from the
  // cell count is refused before any entry is read.
  if (!QEL_CHECK_MSG(texts.Size() == grid.CellCount(), "Corrupted model")) return kQelFail;
  cells.Items().reserve(static_cast<std::size_t>(texts.Size()));
  for (int row = 1; row <= grid.DisplayedRows(); ++row) {
    for (int column = 1; column <= grid.DisplayedColumns(); ++column) {
      cells.Append(texts[grid.StoredIndex(row, column)]);
    }
  }
  return kQelOk;
}

QelResult QelEDftTable::Alias(int row, int column, QelIAlias_var& alias) {
  QelDrwStoredTable grid;
  int position = 0;
  // Locating the cell first keeps two failures apart: a cell outside the table returns the error
  // from Locate, while a cell that offers no alias returns kQelFail.
  QEL_TRY(Locate(row, column, grid, position));
  if (QelFailed(GetCell(row, column, QelIAlias::kIID, reinterpret_cast<void**>(alias.Out()))))
    return kQelFail;
  return kQelOk;
}

QelResult QelEDftTable::SetCellName(int row, int column, const QelUnicodeString& name) {
  QelIAlias_var alias;
  QEL_TRY(Alias(row, column, alias));
  alias->SetAlias(name);
  return kQelOk;
}

QelResult QelEDftTable::GetCellName(int row, int column, QelUnicodeString* name) {
  if (!QEL_CHECK_POINTER(name)) return kQelInvalidArg;
  QelIAlias_var alias;
  QEL_TRY(Alias(row, column, alias));
  *name = alias->GetAlias();
  return kQelOk;
}

// Empties the texts of a displayed block. With 5 rows and a block starting at row 4, rowCount may
// be at most 5 - 4 + 1 = 2. A block that runs over the edge is refused whole and is not cut to
// fit.
QelResult QelEDftTable::ClearCells(int row, int column, int rowCount, int columnCount) {
  if (rowCount == 0 || columnCount == 0) return kQelInvalidArg;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  // Counts past the table are refused before they are added up.
  if (!QEL_CHECK(grid.Holds(row, column) && rowCount >= 1 && columnCount >= 1 &&
                 rowCount <= grid.DisplayedRows() - row + 1 &&
                 columnCount <= grid.DisplayedColumns() - column + 1)) {
    return kQelInvalidArg;
  }
  QEL_TRY(PrepareWrapping());
  const int lastRow = row + rowCount - 1;
  const int lastColumn = column + columnCount - 1;
  const QelISpecAttrAccess_var access = Access();
  for (int r = row; r <= lastRow; ++r) {
    for (int c = column; c <= lastColumn; ++c) {
      const QelISpecObject_var text =
          access->GetSpecObject(Keys::GetKeyDrwTableCellList(), grid.StoredIndex(r, c));
      // A position without a text object is skipped and the rest of the block is still cleared. A
      // reset that fails ends the call, and the cells before it stay cleared.
      if (!QEL_CHECK_HANDLE(text)) continue;
      QEL_REQUIRE(QelSucceeded(QelDftTextToolbox1::ResetTextContent(text.Get())));
    }
  }
  return kQelOk;
}

QelResult QelEDftTable::SetCellFrameContent(int row, int column, QelBaseUnknown* content) {
  if (!QEL_CHECK_POINTER(content)) return kQelInvalidArg;
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  QEL_TRY(PrepareWrapping());
  // The manager is fetched before the cell is cleared, so a cell that cannot take frame content
  // keeps its text.
  QelIAnnFrameContentManager_var manager;
  if (QelFailed(GetCell(row, column, QelIAnnFrameContentManager::kIID,
                        reinterpret_cast<void**>(manager.Out())))) {
    return kQelFail;
  }
  QEL_TRY(ClearCells(row, column, 1, 1));
  return manager->StoreFrameContent(QelIAnnFrameContent_var(content),
                                    QelIAnnFrameContentManager::Storage::ObjectList);
}

// Takes the sides as displayed, stores them turned back to the stored grid, then updates the
// neighbours, so that two cells agree on the edge they share. A table without stored attributes
// accepts the call and changes nothing.
QelResult QelEDftTable::SetCellBorder(int row, int column, int borders) {
  if (!QEL_CHECK((borders & kMaxBorderBits) == borders)) return kQelNotImplemented;
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  QelDrwStoredTable grid;
  int position = 0;
  // A cell that the table does not hold is refused, with or without stored borders.
  QEL_TRY(Locate(row, column, grid, position));
  if (!access->HasValue(key)) return kQelOk;
  QEL_REQUIRE(position <= access->GetListSize(key));

  const int word = access->GetInteger(key, position);
  const int old = Word::kBorders.Read(word);
  const int stored = QelDrwTableTurnSides(borders, grid.transform, /*toDisplayed=*/false);
  if (stored == old) return kQelOk;
  // With replaces just the border bits, so the alignment held in the same word survives.
  QEL_TRY(access->SetInteger(key, Word::kBorders.With(word, stored), position));

  // The neighbour across each changed side takes the cell's new value on its facing side.
  struct Side {
    int own;
    int facing;
    int rowStep;
    int columnStep;
  };
  static constexpr Side kSides[] = {{kQelBorderLeft, kQelBorderRight, 0, -1},
                                    {kQelBorderTop, kQelBorderBottom, -1, 0},
                                    {kQelBorderRight, kQelBorderLeft, 0, 1},
                                    {kQelBorderBottom, kQelBorderTop, 1, 0}};
  // The difference is taken between stored values and then turned to displayed sides, because the
  // steps in kSides count displayed rows and columns. If the right side alone changed, the loop
  // touches the cell at column + 1 alone and sets or clears its left side.
  const int changed = QelDrwTableTurnSides(old ^ stored, grid.transform, /*toDisplayed=*/true);
  for (const Side& side : kSides) {
    const int r = row + side.rowStep;
    const int c = column + side.columnStep;
    // An edge on the rim of the table has no cell beyond it. The left side of cell (1, 1) would
    // step to column 0, which the grid does not hold.
    if (!(changed & side.own) || !grid.Holds(r, c)) continue;
    const int at = grid.StoredIndex(r, c);
    QEL_REQUIRE(at <= access->GetListSize(key));
    const int neighbour = access->GetInteger(key, at);
    // The neighbour's word is turned to displayed sides, changed in one bit, and turned back. Its
    // other borders and its alignment keep their values.
    int shown = DisplayedBorders(neighbour, grid.transform);
    shown = (borders & side.own) ? shown | side.facing : shown & ~side.facing;
    const int back = QelDrwTableTurnSides(shown, grid.transform, /*toDisplayed=*/false);
    QEL_REQUIRE(QelSucceeded(access->SetInteger(key, Word::kBorders.With(neighbour, back), at)));
  }
  return kQelOk;
}

QelResult QelEDftTable::GetCellBorder(int row, int column, int* borders) {
  QEL_REQUIRE_POINTER(borders);
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  const QelISpecAttrAccess_var access = Access();
  const QelRawCollint& words = access->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  // Without a stored word for the cell, the caller's value is left as it was and the result is
  // still kQelOk, so callers should set a default first.
  if (words.HasPosition(position)) *borders = DisplayedBorders(words[position], grid.transform);
  return kQelOk;
}

// Shared by the border and alignment lists. It walks the cells in displayed order and lets `value`
// decode each word. `values` is emptied first, so a table without attribute words yields an empty
// list with kQelOk, not a list of `fill`.
QelResult QelEDftTable::ReadPerCell(QelRawCollint& values, int fill,
                                    int (*value)(int word, int transform)) {
  values.RemoveAll();
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const QelRawCollint& words = Access()->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  if (words.IsEmpty()) return kQelOk;
  if (!QEL_CHECK_MSG(words.Size() == grid.CellCount(), "Corrupted model")) return kQelFail;
  values.Items().assign(static_cast<std::size_t>(grid.CellCount()), fill);
  // `entry` runs on across rows and starts at 1, as the list's index does. With 3 columns,
  // displayed cell (2, 1) is written to entry 4.
  int entry = 1;
  for (int row = 1; row <= grid.DisplayedRows(); ++row) {
    for (int column = 1; column <= grid.DisplayedColumns(); ++column, ++entry) {
      values[entry] = value(words[grid.StoredIndex(row, column)], grid.transform);
    }
  }
  return kQelOk;
}

QelResult QelEDftTable::GetCellBorders(QelRawCollint& borders) {
  return ReadPerCell(borders, kQelBorderAllSides, &DisplayedBorders);
}

QelResult QelEDftTable::GetCellAlignments(QelRawCollint& alignments) {
  return ReadPerCell(alignments, 1, &StoredAlignment);
}

// An alignment lives in two places: the cell's attribute word and the justification of its text.
// Both are set here and must be kept in step by any later change.
QelResult QelEDftTable::SetCellAlignment(int row, int column, int alignment) {
  if (!QEL_CHECK(IsAnchor(alignment))) return kQelInvalidArg;
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  QEL_TRY(PrepareWrapping());
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  // Both lists are measured before the first write, so a position missing from either one leaves
  // the word and the text unchanged.
  QEL_REQUIRE(position <= access->GetListSize(key) &&
              position <= access->GetListSize(Keys::GetKeyDrwTableCellList()));
  const int word = access->GetInteger(key, position);
  QEL_REQUIRE(
      QelSucceeded(access->SetInteger(key, Word::kAlignment.With(word, alignment), position)));
  const QelIDrwTextProperties_var text =
      access->GetSpecObject(Keys::GetKeyDrwTableCellList(), position);
  QEL_REQUIRE_HANDLE(text);
  QEL_REQUIRE(QelSucceeded(text->SetJustification(QelDrwGridAnchor(alignment).Justification())));
  return kQelOk;
}

QelResult QelEDftTable::GetCellAlignment(int row, int column, int* alignment) {
  if (!QEL_CHECK_POINTER(alignment)) return kQelInvalidArg;
  QelDrwStoredTable grid;
  int position = 0;
  QEL_TRY(Locate(row, column, grid, position));
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableCellAttributeList();
  const bool valued = access->HasValue(key);
  QEL_REQUIRE(!valued || position <= access->GetListSize(key));
  // A table without attribute words reads as if the cell were new. If the word holds no valid grid
  // code, the caller's value is left as it was.
  const int word = valued ? access->GetInteger(key, position) : Word::kNewCell;
  if (IsAnchor(Word::kAlignment.Read(word))) *alignment = Word::kAlignment.Read(word);
  return kQelOk;
}

QelResult QelEDftTable::SetNbRows(int count) {
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  return SetStoredCount(*model, QelDrwTableLines::Rows, count);
}

QelResult QelEDftTable::SetNbColumns(int count) {
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  return SetStoredCount(*model, QelDrwTableLines::Columns, count);
}

QelResult QelEDftTable::GetNbRows(int* count) {
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  if (!count) return kQelInvalidArg;
  return GetDisplayedCount(*model, QelDrwTableLines::Rows, *count);
}

QelResult QelEDftTable::GetNbColumns(int* count) {
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  if (!count) return kQelInvalidArg;
  return GetDisplayedCount(*model, QelDrwTableLines::Columns, *count);
}

// Changes how the table is shown without moving cells or sizes: just the transform attribute is
// written, and later reads map displayed positions through it. Mode 1 flips the column order, mode
// 2 the row order, mode 3 transposes. A table tied to a bill of materials accepts mode 2 alone.
QelResult QelEDftTable::Invert(int mode) {
  if (!QEL_CHECK(mode >= 1 && mode <= 3)) return kQelInvalidArg;
  const QelIAnnBOMRepresentation_var bom = this;
  QEL_REQUIRE_HANDLE(bom);
  if (!QEL_CHECK(!bom->HasAssociatedBOM() || mode == 2)) return kQelInvalidArg;
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  const QelIDrwTableModel_var model = Model();
  QEL_REQUIRE_HANDLE(model);
  const int old = model->GetInvertAtt();
  int transposed = old & QelDrwTableTransform::kTransposed;
  bool rows = old & QelDrwTableTransform::kRowsReversed;
  bool columns = old & QelDrwTableTransform::kColumnsReversed;
  if (mode == 1) columns = !columns;
  if (mode == 2) rows = !rows;
  if (mode == 3) {
    // This toggle needs the transposed flag to have the value 1. The reversals swap because rows
    // become columns: a table with reversed rows turns into a transposed one with reversed
    // columns, and a second mode 3 brings the first state back.
    transposed = 1 - transposed;
    std::swap(rows, columns);
  }
  const int transform = transposed | (rows ? QelDrwTableTransform::kRowsReversed : 0) |
                        (columns ? QelDrwTableTransform::kColumnsReversed : 0);
  return access->SetInteger(Keys::GetKeyDrwTableInvertAtt(), transform);
}

QelResult QelEDftTable::SetAnchorPoint(int anchor) {
  const QelISpecAttrAccess_var access = Access();
  if (!access || !IsAnchor(anchor)) return kQelFail;
  return access->SetInteger(Keys::GetKeyDrwTableAnchorPoint(), anchor);
}

QelResult QelEDftTable::GetAnchorPoint(int* anchor) {
  if (!anchor) return kQelFail;
  // The liveness test comes before the default is written, so a dead object leaves the caller's
  // value alone. On a living one, a missing or invalid stored code reads as 1.
  QEL_TRY(QelLiving(this));
  *anchor = 1;
  const QelISpecAttrAccess_var access = Access();
  const int stored = access ? access->GetInteger(Keys::GetKeyDrwTableAnchorPoint()) : 0;
  if (IsAnchor(stored)) *anchor = stored;
  return kQelOk;
}

QelResult QelEDftTable::GetRowHeight(int row, float* height) {
  if (!QEL_CHECK_POINTER(height)) return kQelInvalidArg;
  *height = 0;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  if (!QEL_CHECK(row >= 1 && row <= grid.DisplayedRows())) return kQelInvalidArg;
  // The displayed row is mapped to its stored line first, since a reversed table shows its lines
  // in the other order. When nothing can be read, the height stays at the 0 set above.
  return ReadSize(Access(), Keys::GetKeyDrwTableRowSize(), grid.LineOfRow(row), true, *height);
}

QelResult QelEDftTable::GetColumnWidth(int column, float* width) {
  if (!QEL_CHECK_POINTER(width)) return kQelInvalidArg;
  *width = 0;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  if (!QEL_CHECK(column >= 1 && column <= grid.DisplayedColumns())) return kQelInvalidArg;
  return ReadSize(Access(), Keys::GetKeyDrwTableColSize(), grid.LineOfColumn(column), false,
                  *width);
}

// Reads all sizes in one pass, in displayed order. Unlike GetRowHeight and GetColumnWidth, it does
// not fail on a missing entry but leaves 0 for that line.
QelResult QelEDftTable::GetSizes(QelRawColldouble& heights, QelRawColldouble& widths) {
  heights.RemoveAll();
  widths.RemoveAll();
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  heights.Items().assign(static_cast<std::size_t>(grid.DisplayedRows()), 0.0);
  widths.Items().assign(static_cast<std::size_t>(grid.DisplayedColumns()), 0.0);
  const QelISpecAttrAccess_var access = Access();
  const QelRawColldouble& rowSizes = access->GetDoubles(Keys::GetKeyDrwTableRowSize());
  const QelRawColldouble& columnSizes = access->GetDoubles(Keys::GetKeyDrwTableColSize());
  const QelRawColldouble& older = access->GetDoubles(Keys::GetKeyDrwTableSizeColRowList());
  // One filled newer list is enough to ignore the older one. The older list counts only when it
  // has one entry per line of the longer direction: 3 rows and 5 columns need exactly 5 entries,
  // otherwise all sizes stay 0.
  const bool current = !rowSizes.IsEmpty() || !columnSizes.IsEmpty();
  if (!current && older.Size() != std::max(grid.DisplayedRows(), grid.DisplayedColumns()))
    return kQelOk;
  // A stored size beyond any drawable one, as a damaged document may hold, draws as 0.
  const auto size = [&](const QelRawColldouble& list, int index, bool second) {
    if (current) return list.HasPosition(index) ? DrawnTableSize(list[index]) : 0.0;
    float width = 0;
    float height = 0;
    if (!older.HasPosition(index) || QelFailed(Get2FloatsFromDouble(older[index], width, height))) {
      return 0.0;
    }
    return DrawnTableSize(second ? height : width);
  };
  for (int row = 1; row <= grid.DisplayedRows(); ++row)
    heights[row] = size(rowSizes, grid.LineOfRow(row), true);
  for (int column = 1; column <= grid.DisplayedColumns(); ++column) {
    widths[column] = size(columnSizes, grid.LineOfColumn(column), false);
  }
  return kQelOk;
}

QelResult QelEDftTable::SetRowHeight(float height, int row, int count) {
  if (!IsAdmissibleRowHeight(height)) return kQelInvalidArg;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  // A refused row leaves the stored sizes as they were.
  if (!QEL_CHECK(row >= 1 && row <= grid.DisplayedRows())) return kQelInvalidArg;
  // Wide enough for any count.
  const long long n = count == 0 ? 1 : count;
  long long first = grid.LineOfRow(row);
  if (grid.RowsReversed()) first = first + 1 - n;
  const long long last = std::min(first + n - 1, static_cast<long long>(grid.DisplayedRows()));
  if (first < 1 || last < 1) return kQelFail;
  // Migration comes before the list is measured and written, because SetDouble below addresses the
  // newer row size list. The bounds are then tested again, this time against that list's real
  // length.
  QEL_TRY(MigrateSizes());
  QEL_TRY(PrepareWrapping());
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey key = Keys::GetKeyDrwTableRowSize();
  const int size = access->GetListSize(key);
  if (first < 1 || first > size || last < 1 || last > size) return kQelFail;
  for (auto line = static_cast<int>(first); line <= last; ++line) {
    QEL_TRY(access->SetDouble(key, height, line));
  }
  return kQelOk;
}

QelResult QelEDftTable::SetColumnWidth(float width, int column, int count) {
  if (!QEL_CHECK(IsAdmissibleTableSize(width) && column >= 1 && count >= 1)) {
    return kQelInvalidArg;
  }
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  // A refused column leaves the stored sizes as they were.
  if (!QEL_CHECK(column <= grid.DisplayedColumns())) return kQelInvalidArg;
  QEL_TRY(MigrateSizes());
  QEL_TRY(PrepareWrapping());
  const QelIDrwTableModel_var model = Model();
  // The sum is made in long long so that a huge count cannot overflow, then cut to the last
  // displayed column. With 5 columns, column 4 and count 10 give columns 4 to 5.
  const auto last = static_cast<int>(std::min(static_cast<long long>(column) + count - 1,
                                              static_cast<long long>(grid.DisplayedColumns())));
  const QelAttrKey key = Keys::GetKeyDrwTableColSize();
  const int size = access->GetListSize(key);
  const auto tolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
  const float margin = RowMargin(*this);
  // A width below the tolerance asks for columns fitted to their texts. Any other width is kept
  // unless the margins leave no room: with a margin of 2, a width of 3 is stored as 4, while 10
  // stays 10.
  const bool fitted = width < tolerance;
  float stored = width - 2 * margin < tolerance ? 2 * margin : width;
  for (int c = column; c <= last; ++c) {
    if (fitted) {
      // Fitting takes this order: wrap the column at the requested width, measure its widest text,
      // then add both margins. A widest text of 15 with a margin of 2 gives 19. Each column is
      // measured for itself, so a block may end up with unequal widths.
      QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
          grid.DisplayedRows(), 0, grid.DisplayedColumns(), c, width, margin, false)));
      float widest = 0;
      QEL_TRY(model->GetColumnTextMaxWidth(grid.DisplayedRows(), grid.DisplayedColumns(), c, widest,
                                           true));
      stored = 2 * margin + widest;
    }
    const int line = grid.LineOfColumn(c);
    if (!QEL_CHECK(line >= 1 && line <= size)) continue;
    QEL_TRY(access->SetDouble(key, stored, line));
    // The texts are wrapped again at the width just stored, so that they match the column as it
    // will be drawn.
    QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
        grid.DisplayedRows(), 0, grid.DisplayedColumns(), c, stored, margin, true)));
  }
  return kQelOk;
}

QelResult QelEDftTable::GetMargins(float* rowMargin, float* columnMargin) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  if (!rowMargin || !columnMargin) return kQelInvalidArg;
  *rowMargin = 0;
  *columnMargin = 0;
  const QelRawColldouble& rows = access->GetDoubles(Keys::GetKeyDrwTableRowMargin());
  const QelRawColldouble& columns = access->GetDoubles(Keys::GetKeyDrwTableColMargin());
  // The newer margins win as a pair: if one of them is stored, the other reads as 0 and the older
  // value is not consulted. The older one packs the row margin first and the column margin second.
  if (!rows.IsEmpty() || !columns.IsEmpty()) {
    if (!rows.IsEmpty()) *rowMargin = static_cast<float>(rows[1]);
    if (!columns.IsEmpty()) *columnMargin = static_cast<float>(columns[1]);
    return kQelOk;
  }
  const QelRawColldouble& older = access->GetDoubles(Keys::GetKeyDrwTableCellMargin());
  if (older.IsEmpty()) return kQelOk;
  float first = 0;
  float second = 0;
  if (QelFailed(Get2FloatsFromDouble(older[1], first, second))) return kQelOk;
  *rowMargin = first;
  *columnMargin = second;
  return kQelOk;
}

QelResult QelEDftTable::SetMargins(const float& rowMargin, const float& columnMargin) {
  if (!QelAreAdmissible(rowMargin, columnMargin)) return kQelInvalidArg;
  if (rowMargin < 0 || columnMargin < 0) return kQelFail;
  QEL_TRY(PrepareWrapping());
  const QelISpecAttrAccess_var access = Access();
  if (!access) return kQelFail;
  // The older packed margin is migrated before the new values are written, so that the migration
  // cannot overwrite them.
  if (access->HasValue(Keys::GetKeyDrwTableCellMargin())) {
    QEL_TRY(QelDrwMigrAttributes::MigrDouble(access, Keys::GetKeyDrwTableCellMargin(),
                                             Keys::GetKeyDrwTableRowMargin(),
                                             Keys::GetKeyDrwTableColMargin()));
  }
  QEL_TRY(access->SetDouble(Keys::GetKeyDrwTableColMargin(), columnMargin, 1));
  QEL_TRY(access->SetDouble(Keys::GetKeyDrwTableRowMargin(), rowMargin, 1));

  const QelDrwStoredTable grid = QelDrwStoredTable::Read(*access);
  const QelIDrwTableModel_var model = Model();
  if (!model || grid.CellCount() <= 0) return kQelOk;
  const auto tolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
  // New margins change the room left for text, so each column is wrapped again. One too narrow for
  // its margins is widened: a width of 5 with a row margin of 3 becomes 6.
  for (int column = 1; column <= grid.DisplayedColumns(); ++column) {
    float held = 0;
    QEL_TRY(GetColumnWidth(column, &held));
    // A width that cannot be drawn stays as the table holds it; the texts wrap as it draws.
    float width = static_cast<float>(DrawnTableSize(held));
    if (width == held && width - 2 * rowMargin < tolerance) {
      width = 2 * rowMargin;
      QEL_TRY(access->SetDouble(Keys::GetKeyDrwTableColSize(), width, grid.LineOfColumn(column)));
    }
    QEL_TRY(model->ApplyColumnWrapping(grid.DisplayedRows(), 0, grid.DisplayedColumns(), column,
                                       width, rowMargin, true));
  }
  return kQelOk;
}

QEL_BIND_BOA(DfDrwTable, QelIDftTable, QelEDftTable);
