// Rows and columns of a table inserted and removed, with the texts of their cells, their merge
// links, their sizes and the ids of a bill of material; the older size lists upgraded.

#include <algorithm>

#include "GlossmarkLimits.h"
#include "QelAnnTable.h"
#include "QelDftCreationGuard.h"
#include "QelDrwMigrAttributes.h"
#include "QelDrwTableWords.h"
#include "QelDrwTextFactory.h"
#include "QelEDftTable.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Word = QelDrwTableCellWord;

/// The stored sizes of displayed lines.
QelAttrKey SizeKey(QelDrwTableLines displayed) {
  // The size lists follow the displayed table while the cell list follows the stored one, so
  // callers that work on stored lines convert with grid.Transposed before they ask for a key.
  return displayed == QelDrwTableLines::Rows ? Keys::GetKeyDrwTableRowSize()
                                             : Keys::GetKeyDrwTableColSize();
}

/// The graphic properties that a copied cell text takes from its source.
struct CopiedProperty {
  QelVisPropertyType type;
  QelVisGeometry geometry;
};
// CopyCellText reads these entries into one set of values and writes them back from that same set,
// so a property added here is both read from the source and set on the copy.
constexpr CopiedProperty kCopiedProperties[] = {
    {QelVisPropertyType::All, QelVisGeometry::Lines},
    {QelVisPropertyType::Layer, QelVisGeometry::General},
    {QelVisPropertyType::Show, QelVisGeometry::General},
    {QelVisPropertyType::Pick, QelVisGeometry::General},
};

/// As many texts as cell words, and sizes for the longer side of the table.
bool Consistent(const QelISpecAttrAccess& access, const QelDrwStoredTable& grid) {
  // Both size lists are kept as long as the longer side, so a table of 3 rows and 5 columns needs
  // 15 texts, 15 words, 5 widths and 5 heights.
  const int sizes = std::max(grid.rows, grid.columns);
  // Counts set alone may disagree with the cells, which are then not where the grid puts them.
  return access.GetListSize(Keys::GetKeyDrwTableCellList()) == grid.CellCount() &&
         access.GetListSize(Keys::GetKeyDrwTableCellAttributeList()) == grid.CellCount() &&
         access.GetListSize(Keys::GetKeyDrwTableColSize()) == sizes &&
         access.GetListSize(Keys::GetKeyDrwTableRowSize()) == sizes;
}

/// An empty copy of a cell text: no string, no links, no frame content and no name of its own.
QelResult CopyCellText(const QelISpecObject_var& source, QelBaseUnknown* table,
                       QelISpecObject_var& copy) {
  // The result is cleared first and filled only on the last step, so a caller never finds a
  // half-made copy after a failure.
  copy.Reset();
  if (!QEL_CHECK_POINTER(source)) return kQelInvalidArg;
  const QelIContainer_var container = source->GetFeatContainer();
  QEL_REQUIRE_HANDLE(container);
  const QelIVisProperties_var properties = source;
  QEL_REQUIRE(properties);
  QelVisPropertiesValues values;
  // The source is read completely before the copy is made, so a property that cannot be read stops
  // the work while there is nothing to undo.
  for (const CopiedProperty& property : kCopiedProperties) {
    QEL_TRY(properties->GetPropertiesAtt(values, property.type, property.geometry));
  }
  QelISpecObject_var made = InstanciateForCopy(source, container);
  QEL_REQUIRE(made);
  QelDftCreationGuard guard(made);
  const QelISpecAttrAccess_var access = made;
  QEL_REQUIRE_HANDLE(access);
  QEL_TRY(access->Unset(Keys::GetKeyDrwAnnotationDrwAliasName()));
  const QelIDrwText_var text = made;
  const QelIVisProperties_var madeProperties = made;
  const QelIDrwSubscriber_var subscriber = made;
  if (!QEL_CHECK_MSG(text && madeProperties && subscriber,
                     "Copied object was supposed to be a DrwText")) {
    return kQelFail;
  }
  for (const CopiedProperty& property : kCopiedProperties) {
    QEL_TRY(madeProperties->SetPropertiesAtt(values, property.type, property.geometry));
  }
  QEL_TRY(text->RemoveLink(nullptr));
  QEL_TRY(text->SetString(QelUnicodeString(), 0, 1));
  // Unlike the steps around it, a failure here is only checked and not returned: the copy is still
  // handed over.
  if (const QelIAnnFrameContentManager_var manager = made; QEL_CHECK_HANDLE(manager)) {
    QEL_CHECK(QelSucceeded(
        manager->StoreFrameContent(nullptr, QelIAnnFrameContentManager::Storage::ObjectList)));
  }
  QelDfsVisuEventsToolbox::Connect(table, made.Get());
  QEL_TRY(subscriber->DoConnection());
  copy = QelISpecObject_var(guard.Keep());
  return kQelOk;
}

/// A cell text for a cell without a neighbour to copy: of the current version, in the standard's
/// text style.
QelISpecObject_var CreateTemplateCellText(QelBaseUnknown* table) {
  QelISpecObject_var text = QelISpecObject_var(QelDrwTextFactory::CreateIsolatedText(table));
  if (!QEL_CHECK_HANDLE(text)) return nullptr;
  QelGoOn(QelDftStandardToolbox::ApplyStyle(text, "Text"),
          "a cell text without the standard's style keeps its own");
  return text;
}

/// Copies of cell texts made for an insertion, which go unless they are placed.
class Copies {
 public:
  explicit Copies(QelBaseUnknown* table) : table_(table) {}
  ~Copies() {
    // After Take the list is empty, so this loop deletes only copies that were never handed over.
    // The template is never placed itself, only copied, and so goes in either case.
    for (const QelISpecObject_var& copy : copies_) QelDeleteFeature(copy);
    QelDeleteFeature(template_);
  }
  // A second owner of the same features would delete them twice, hence no copying.
  Copies(const Copies&) = delete;
  Copies& operator=(const Copies&) = delete;

  /// A copy of `source`, or of the template for none.
  QelResult Add(const QelISpecObject_var& source) {
    // The template is made at the first cell without a source and then reused, so an insertion in
    // which every cell has a neighbour's text creates none. If it cannot be made, CopyCellText
    // refuses the null source and Add fails.
    if (!source && !template_) template_ = CreateTemplateCellText(table_);
    QelISpecObject_var copy;
    QEL_REQUIRE(QelSucceeded(CopyCellText(source ? source : template_, table_, copy)));
    copies_.push_back(copy);
    return kQelOk;
  }
  /// The copies, in the order they were made; from now on they stay.
  std::vector<QelISpecObject_var> Take() { return std::exchange(copies_, {}); }

 private:
  QelBaseUnknown* table_;
  QelISpecObject_var template_;
  std::vector<QelISpecObject_var> copies_;
};

/// The list with `count` entries of `value` before `position`, which may be one past the end.
template <class T>
void InsertEntries(QelList<T>& list, int position, int count, const T& value) {
  auto& items = list.Items();
  // Positions count from 1 and are clamped: in a list of 3, position 4 gives index 3 and appends,
  // 0 or 1 gives index 0 and puts the entries in front, and anything larger than 4 also appends.
  const auto at = std::min(static_cast<std::size_t>(std::max(position, 1) - 1), items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count),
               value);
}

/// A bill's ids of rows (or of columns), one for each of the `length` lines: checked before an
/// insertion or a removal changes the table, so that ids it could not edit refuse the change.
QelResult CheckIDCount(QelIAnnBOMRepresentation& bom, QelDrwTableLines lines, int length) {
  // Row ids are integers and column ids are strings, so the two lists are fetched apart and only
  // their sizes are compared with the number of displayed lines.
  int count = 0;
  if (lines == QelDrwTableLines::Rows) {
    QelRawCollint ids;
    QEL_REQUIRE(QelSucceeded(bom.GetRowIDs(ids)));
    count = ids.Size();
  } else {
    QelListValQelUnicodeString ids;
    QEL_REQUIRE(QelSucceeded(bom.GetColumnIDs(ids)));
    count = ids.Size();
  }
  QEL_REQUIRE(count == length);
  return kQelOk;
}

}  // namespace

// Rows are counted from 1 as displayed and the new ones go before `row`; 0 puts them after the
// last row. InsertColumns follows the same rule.
QelResult QelEDftTable::InsertRows(QelBaseUnknown* reserved, int row, int count) {
  return InsertDisplayed(Lines::Rows, reserved, row, count);
}

QelResult QelEDftTable::InsertColumns(QelBaseUnknown* reserved, int column, int count) {
  return InsertDisplayed(Lines::Columns, reserved, column, count);
}

// Row 0 stands for the last displayed row, as it does for columns in RemoveColumn.
QelResult QelEDftTable::RemoveRow(int row) { return RemoveDisplayed(Lines::Rows, row); }

QelResult QelEDftTable::RemoveColumn(int column) { return RemoveDisplayed(Lines::Columns, column); }

/// Whether the table shows a bill of material; such a table takes new rows and columns, and
/// loses them, only while its transform at most reverses its rows.
QelResult QelEDftTable::TiedToBOM(const QelDrwStoredTable& grid, bool& tied) {
  const QelIAnnBOMRepresentation_var bom = this;
  QEL_REQUIRE_HANDLE(bom);
  tied = bom->HasAssociatedBOM();
  QEL_REQUIRE(!tied || (grid.transform & ~QelDrwTableTransform::kRowsReversed) == 0);
  return kQelOk;
}

// Whatever can refuse the insertion on account of the arguments or the bill is tested before
// PrepareWrapping and InsertLines touch the table. The rewrapping and the ids come afterwards
// because both read the table with its new lines. `count` must be at least 1 here, which leaves 0
// free to mean a removal in UpdateIDs.
QelResult QelEDftTable::InsertDisplayed(Lines lines, QelBaseUnknown* reserved, int line,
                                        int count) {
  if (!QEL_CHECK(!reserved)) return kQelInvalidArg;
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const int length = grid.DisplayedCount(lines);
  if (!QEL_CHECK(line >= 0 && line <= length && count >= 1)) return kQelInvalidArg;
  bool tied = false;
  QEL_TRY(TiedToBOM(grid, tied));
  if (tied) QEL_TRY(CheckIDCount(*QelIAnnBOMRepresentation_var(this), lines, length));
  QEL_TRY(PrepareWrapping());
  // The displayed line is turned into a stored position and the direction into the stored one,
  // since InsertLines knows only the stored grid; in a transposed table a displayed row is a
  // stored column.
  QEL_REQUIRE(
      QelSucceeded(InsertLines(grid.InsertionBefore(lines, line), count, grid.Transposed(lines))));
  QEL_TRY(RewrapInsertedLine(lines, line));
  if (tied) QEL_TRY(UpdateIDs(lines, line, count));
  return kQelOk;
}

QelResult QelEDftTable::RemoveDisplayed(Lines lines, int line) {
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const int length = grid.DisplayedCount(lines);
  // With 6 rows, 0 becomes 6. In a table without lines it stays 0 and is refused by the next test,
  // as are negative numbers.
  const int removed = line == 0 ? length : line;
  if (!QEL_CHECK(removed >= 1 && removed <= length)) return kQelInvalidArg;
  bool tied = false;
  QEL_TRY(TiedToBOM(grid, tied));
  if (tied) QEL_TRY(CheckIDCount(*QelIAnnBOMRepresentation_var(this), lines, length));
  QEL_TRY(PrepareWrapping());
  const QelResult result = RemoveLine(grid.LineOf(lines, removed), grid.Transposed(lines));
  // RemoveLine gives this result for a table that is down to a single line, and the caller gets it
  // unchanged; other failures go through the check below.
  if (result == kQelInvalidArg) return result;
  QEL_REQUIRE(QelSucceeded(result));
  // The resolved number is passed on, not the caller's `line`, because EditIDs removes exactly the
  // position that it is given and 0 is not one.
  if (tied) QEL_TRY(UpdateIDs(lines, removed, 0));
  return kQelOk;
}

/// Wraps the texts of the new row (or of the new column) to the widths of their columns.
QelResult QelEDftTable::RewrapInsertedLine(Lines lines, int line) {
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const QelIDrwTableModel_var model = Model();
  const float margin = RowMargin(*this);
  if (lines == Lines::Columns) {
    const int column = line == 0 ? grid.DisplayedColumns() : line;
    float width = 0;
    QEL_REQUIRE(QelSucceeded(DrawnColumnWidth(*this, column, width)));
    // Row 0 is passed here where the branch for rows names a single row: a new column has a cell
    // in every row, while a new row needs one call per column, each with its own width.
    QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
        grid.DisplayedRows(), 0, grid.DisplayedColumns(), column, width, margin, false)));
    return kQelOk;
  }
  const int row = line == 0 ? grid.DisplayedRows() : line;
  const auto tolerance = static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length));
  for (int column = 1; column <= grid.DisplayedColumns(); ++column) {
    float width = 0;
    QEL_REQUIRE(QelSucceeded(DrawnColumnWidth(*this, column, width)));
    // A column whose width leaves no room between its two margins is skipped: with a margin of 2,
    // a column 4 wide leaves 0 for the text. MeasureMergedColumns uses the same measure to tell
    // such columns apart.
    if (width - 2 * margin <= tolerance) continue;
    QEL_REQUIRE(QelSucceeded(model->ApplyColumnWrapping(
        grid.DisplayedRows(), row, grid.DisplayedColumns(), column, width, margin, false)));
  }
  return kQelOk;
}

namespace {

/// Inserts `count` new ids before `line` (0: after the last), or removes the id of `line` for
/// count 0, where `length` ids were before.
template <class List>
QelResult EditIDs(List& ids, int line, int count, int length) {
  // The length is tested again, although CheckIDCount has passed, because the list is fetched anew
  // and an edit at a wrong position would shift the ids of all lines after it.
  QEL_REQUIRE(ids.Size() == length && line <= ids.Size());
  if (count == 0) {
    ids.RemovePosition(line);
  } else {
    InsertEntries(ids, line == 0 ? ids.Size() + 1 : line, count, typename List::value_type{});
  }
  return kQelOk;
}

}  // namespace

// Must run after the lines were inserted or removed, as it reads the present number of lines and
// works back to the number of ids that the bill should still hold.
QelResult QelEDftTable::UpdateIDs(Lines lines, int line, int count) {
  const QelIAnnBOMRepresentation_var bom = this;
  const bool rows = lines == Lines::Rows;
  int now = 0;
  QEL_REQUIRE(QelSucceeded(rows ? GetNbRows(&now) : GetNbColumns(&now)));
  // With 8 rows after an insertion of 3, the bill must hold 5 ids; with 7 rows after a removal, it
  // must hold 8.
  const int before = count == 0 ? now + 1 : now - count;
  if (rows) {
    QelRawCollint ids;
    QEL_REQUIRE(QelSucceeded(bom->GetRowIDs(ids)));
    QEL_TRY(EditIDs(ids, line, count, before));
    QEL_REQUIRE(QelSucceeded(bom->SetRowIDs(ids)));
    return kQelOk;
  }
  QelListValQelUnicodeString ids;
  QEL_REQUIRE(QelSucceeded(bom->GetColumnIDs(ids)));
  QEL_TRY(EditIDs(ids, line, count, before));
  QEL_REQUIRE(QelSucceeded(bom->SetColumnIDs(ids)));
  return kQelOk;
}

// The strings go from the first column on; surplus strings are dropped and cells beyond the last
// string stay empty. For AddColumn they go from the first row down.
QelResult QelEDftTable::AddRow(int row, const QelListValQelUnicodeString& strings) {
  return AddDisplayed(Lines::Rows, row, strings);
}

QelResult QelEDftTable::AddColumn(int column, const QelListValQelUnicodeString& strings) {
  return AddDisplayed(Lines::Columns, column, strings);
}

/// One new row or column whose cells show the strings, as far as both go.
QelResult QelEDftTable::AddDisplayed(Lines lines, int line,
                                     const QelListValQelUnicodeString& strings) {
  const QelResult inserted = InsertDisplayed(lines, nullptr, line, 1);
  // Without strings the insertion is the whole job, so its result is returned, whether it failed
  // or not.
  if (QelFailed(inserted) || strings.IsEmpty()) return inserted;
  int rowCount = 0;
  int columnCount = 0;
  QEL_TRY(GetNbRows(&rowCount));
  QEL_TRY(GetNbColumns(&columnCount));
  const bool rows = lines == Lines::Rows;
  const int added = line != 0 ? line : rows ? rowCount : columnCount;
  const int cells = std::min(rows ? columnCount : rowCount, strings.Size());
  for (int i = 1; i <= cells; ++i) {
    QelIDrwText_var text;
    QelGoOn(GetCell(rows ? added : i, rows ? i : added, QelIDrwText::kIID,
                    reinterpret_cast<void**>(text.Out())),
            "a cell without a text shows no string");
    // Only a cell that has no text is passed over; a text that refuses its string ends the loop,
    // and the new line stays in the table.
    if (text) QEL_TRY(text->SetString(strings[i], 0, 1));
  }
  return inserted;
}

// Works on stored lines: `position` is the stored line that the new ones go before, 0 means after
// the last, and a `count` of 0 counts as 1. The texts and words go in first, then the sizes, and
// the stored number of lines is raised last.
QelResult QelEDftTable::InsertLines(int position, int count, Lines lines) {
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const int length = grid.Count(lines);
  const int n = count == 0 ? 1 : count;
  // At least 1, as it divides the limit of cells below and a table may have no lines across.
  const int across = std::max(grid.Count(Across(lines)), 1);
  // Both limits are written as a subtraction and a division, so that a huge `count` is refused
  // without a sum or product that could overflow. The line test comes first, which makes length +
  // n harmless in the second.
  if (!QEL_CHECK(position >= 0 && position <= length && n <= kMaxTableLines - length &&
                 length + n <= kMaxTableCells / across)) {
    return kQelInvalidArg;
  }
  // Must come before Consistent, which expects both size lists at the length of the longer side; a
  // table with the older combined list or with shorter lists would otherwise be refused as
  // corrupted.
  QEL_TRY(MigrateSizes());
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey wordKey = Keys::GetKeyDrwTableCellAttributeList();
  if (!QEL_CHECK_MSG(Consistent(*access, grid), "Corrupted model")) return kQelFail;
  if (!access->HasValue(wordKey)) return kQelFail;
  QelRawCollint words = access->GetIntegers(wordKey);
  QEL_TRY(InsertCellCopies(position, n, lines, grid, words));
  QEL_REQUIRE(QelSucceeded(access->SetIntegers(wordKey, std::move(words))));
  // The cells are stored by stored lines but the sizes by displayed ones, so the direction is
  // converted before the size lists are touched.
  const Lines displayed = grid.Transposed(lines);
  QEL_TRY(InsertSizes(position == 0 ? grid.DisplayedCount(displayed) + 1 : position, n, displayed,
                      grid));
  QEL_REQUIRE(QelSucceeded(SetStoredCount(*Model(), lines, length + n)));
  return kQelOk;
}

/// Puts copies of the neighbouring line's texts, and their words, into the new lines: all copies
/// are made first, so that a failure changes nothing.
QelResult QelEDftTable::InsertCellCopies(int position, int count, Lines lines,
                                         const QelDrwStoredTable& grid, QelRawCollint& words) {
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey cellKey = Keys::GetKeyDrwTableCellList();
  // The place and the word of one copy. `at` is a position in the cell list at the moment when
  // this copy is placed, so placements must be carried out in the order in which they were
  // recorded.
  struct Placement {
    int at;
    int word;
  };
  std::vector<Placement> placements;
  Copies copies(this);
  const auto add = [&](int source, int at) -> QelResult {
    const QelISpecObject_var text = source ? access->GetSpecObject(cellKey, source) : nullptr;
    const int word = source ? QelDrwTableBlocks::NewCellWord(words[source], lines) : Word::kNewCell;
    // The placement is recorded only after the copy was made, which keeps both lists in step:
    // entry i of one belongs to entry i of the other.
    QEL_TRY(copies.Add(text));
    placements.push_back({at, word});
    return kQelOk;
  };
  // Each new cell copies the one before it on the line across, and the first line copies none.
  const int before = position == 0 ? grid.Count(lines) + 1 : position;
  const auto sourceAt = [&](int k) {
    return before == 1 ? 0 : grid.PositionOnLine(lines, before - 1, k);
  };
  // Positions come from the grid as it was, so cells are placed from the back. With 2 rows of 3
  // columns, a row before row 2 puts the copies for columns 3, 2 and 1 all at position 4, each
  // pushing the former on, and they end up in order. A column before column 2 goes in at 5 and
  // then at 2, so the first placement does not shift the second.
  const int along = grid.Count(Across(lines));
  if (lines == Lines::Rows) {
    for (int copy = 0; copy < count; ++copy) {
      for (int k = along; k >= 1; --k) {
        QEL_TRY(add(sourceAt(k), grid.PositionOnLine(lines, before, 1)));
      }
    }
  } else {
    for (int k = along; k >= 1; --k) {
      for (int copy = 0; copy < count; ++copy) {
        QEL_TRY(add(sourceAt(k), grid.PositionOnLine(lines, before, k)));
      }
    }
  }
  const std::vector<QelISpecObject_var> made = copies.Take();
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Placement& placement = placements[i];
    words.InsertAt(placement.at, placement.word);
    // The text is appended and then moved, so that it lands at the same position as its word; a
    // text and its word are matched by position alone.
    QEL_TRY(access->SetSpecObject(cellKey, made[i], access->GetListSize(cellKey) + 1));
    QEL_TRY(access->MoveElement(cellKey, access->GetListSize(cellKey), placement.at));
  }
  return kQelOk;
}

// Both lists are cut to their real lengths, the new sizes go into one, and both are filled up with
// 0 to a common length. With 3 rows, 5 columns and 4 new rows, the 5 row sizes are cut to 3 and
// grow to 7, and the 5 column sizes are filled up to 7.
QelResult QelEDftTable::InsertSizes(int position, int count, Lines displayed,
                                    const QelDrwStoredTable& grid) {
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey inserted = SizeKey(displayed);
  const QelAttrKey other = SizeKey(Across(displayed));
  const int length = grid.DisplayedCount(displayed);
  const int otherLength = grid.DisplayedCount(Across(displayed));
  QelRawColldouble grown = access->GetDoubles(inserted);
  QelRawColldouble kept = access->GetDoubles(other);
  if (grown.IsEmpty() || kept.IsEmpty()) return kQelOk;
  // The filler beyond the real lines has to go before the insertion, or sizes appended after the
  // last line would follow the filler instead of the last real size.
  grown.Items().resize(static_cast<std::size_t>(std::min(grown.Size(), length)));
  kept.Items().resize(static_cast<std::size_t>(std::min(kept.Size(), otherLength)));
  const int from = position <= 1 ? 1 : std::min(position - 1, grown.Size());
  const double size = grown.HasPosition(from) ? grown[from] : 0.0;
  InsertEntries(grown, position, count, size);
  const int entries = std::max(grown.Size(), kept.Size());
  grown.Items().resize(static_cast<std::size_t>(entries), 0.0);
  kept.Items().resize(static_cast<std::size_t>(entries), 0.0);
  QEL_TRY(access->SetDoubles(inserted, std::move(grown)));
  return access->SetDoubles(other, std::move(kept));
}

// `line` and `lines` are in stored terms. The last remaining line cannot be removed, hence a
// length of at least 2.
QelResult QelEDftTable::RemoveLine(int line, Lines lines) {
  QelDrwStoredTable grid;
  QEL_TRY(Open(grid));
  const int length = grid.Count(lines);
  if (!QEL_CHECK_MSG(length >= 2 && line >= 1 && line <= length, "Invalid args")) {
    return kQelInvalidArg;
  }
  QEL_TRY(MigrateSizes());
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey cellKey = Keys::GetKeyDrwTableCellList();
  const QelAttrKey wordKey = Keys::GetKeyDrwTableCellAttributeList();
  if (!QEL_CHECK_MSG(Consistent(*access, grid), "Corrupted model")) return kQelFail;
  const int along = grid.Count(Across(lines));
  const bool valued = access->HasValue(wordKey);
  QelRawCollint words = valued ? access->GetIntegers(wordKey) : QelRawCollint();
  if (grid.PositionOnLine(lines, line, along) <= access->GetListSize(cellKey)) {
    // From the back, so that the positions still to come stay valid: column 2 of a table of 3 by 3
    // goes at 8, 5 and 2.
    for (int k = along, removed = 0; k >= 1; --k, ++removed) {
      const int q = grid.PositionOnLine(lines, line, k);
      QEL_TRY(access->RemoveElement(cellKey, q));
      if (!valued || !words.HasPosition(q)) continue;
      // The merge links are closed up while the word at q is still in the list. `removed` tells
      // how many words of this line have already gone, because the grid still describes the whole
      // table.
      QelDrwTableBlocks::CloseUpAcross(words, grid, q, removed, lines);
      words.RemovePosition(q);
    }
  }
  if (valued) QEL_TRY(access->SetIntegers(wordKey, std::move(words)));
  QEL_TRY(RemoveSizes(line, grid.Transposed(lines), grid));
  return SetStoredCount(*Model(), lines, length - 1);
}

QelResult QelEDftTable::RemoveSizes(int line, Lines displayed, const QelDrwStoredTable& grid) {
  const QelISpecAttrAccess_var access = Access();
  const QelAttrKey shrunk = SizeKey(displayed);
  const QelAttrKey other = SizeKey(Across(displayed));
  QelRawColldouble sizes = access->GetDoubles(shrunk);
  QelRawColldouble kept = access->GetDoubles(other);
  if (line > access->GetListSize(Keys::GetKeyDrwTableRowSize()) || sizes.IsEmpty() ||
      kept.IsEmpty()) {
    return kQelOk;
  }
  const int length = grid.DisplayedCount(displayed);
  const int otherLength = grid.DisplayedCount(Across(displayed));
  const int old = sizes.Size();
  // Keeps the lists at the length of the longer side. With 6 rows and 4 columns, removing a row
  // shortens them to 5; with 4 rows and 6 columns they stay at 6, and the gap left by the row is
  // filled with a 0 at the end.
  const int entries = old == length && length > otherLength ? std::max(old - 1, otherLength) : old;
  sizes.RemovePosition(line);
  sizes.Items().resize(static_cast<std::size_t>(entries), 0.0);
  kept.Items().resize(static_cast<std::size_t>(entries), 0.0);
  QEL_TRY(access->SetDoubles(shrunk, std::move(sizes)));
  return access->SetDoubles(other, std::move(kept));
}

// Brings the sizes to the form that Consistent asks for: first the older combined list is split
// into widths and heights, then both are set to the length of the longer side. A table that
// already has that form is left as it is.
QelResult QelEDftTable::MigrateSizes() {
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  if (access->HasValue(Keys::GetKeyDrwTableSizeColRowList())) {
    QEL_TRY(QelDrwMigrAttributes::MigrDouble(access, Keys::GetKeyDrwTableSizeColRowList(),
                                             Keys::GetKeyDrwTableColSize(),
                                             Keys::GetKeyDrwTableRowSize()));
  }
  const int widths = access->GetListSize(Keys::GetKeyDrwTableColSize());
  const int heights = access->GetListSize(Keys::GetKeyDrwTableRowSize());
  int rows = 0;
  int columns = 0;
  QEL_TRY(GetNbRows(&rows));
  QEL_TRY(GetNbColumns(&columns));
  const int entries = std::max(rows, columns);
  // Lists that disagree with each other are refused rather than stretched, as resizing would hide
  // that sizes or cells are missing.
  if (access->GetListSize(Keys::GetKeyDrwTableCellList()) !=
          access->GetListSize(Keys::GetKeyDrwTableCellAttributeList()) ||
      widths != heights) {
    return kQelFail;
  }
  if (widths == entries) return kQelOk;
  for (const QelAttrKey key : {Keys::GetKeyDrwTableColSize(), Keys::GetKeyDrwTableRowSize()}) {
    QelRawColldouble sizes = access->GetDoubles(key);
    // A table of 5 rows and 3 columns with lists of 3 entries gets lists of 5, the last two being
    // 0.
    sizes.Items().resize(static_cast<std::size_t>(entries), 0.0);
    QEL_TRY(access->SetDoubles(key, std::move(sizes)));
  }
  return kQelOk;
}

QelResult QelEDftTable::SetNextTable(QelIDftTable* table) {
  if (!table) return kQelFail;
  const QelISpecAttrAccess_var access = Access();
  if (!access) return kQelFail;
  const QelISpecObject_var next = table;
  const QelISpecObject_var self = this;
  if (!next || !self) return kQelFail;
  // A chain that leads back here would make every walk along it endless.
  std::vector<const QelBaseUnknown*> seen;
  for (QelISpecObject_var at = next; at;
       at = QelISpecAttrAccess_var(at)
                ? QelISpecAttrAccess_var(at)->GetSpecObject(Keys::GetKeyDrwTableNextTable())
                : nullptr) {
    if (at == self) return kQelFail;
    // A loop further along that does not include this table is no reason to refuse the link; the
    // walk just has to end when it meets a table for the second time.
    if (std::find(seen.begin(), seen.end(), at.Get()) != seen.end()) break;
    seen.push_back(at.Get());
  }
  return access->SetSpecObject(Keys::GetKeyDrwTableNextTable(), next);
}

QelResult QelEDftTable::GetNextTable(QelIDftTable** table) {
  if (!table) return kQelFail;
  *table = nullptr;
  const QelISpecAttrAccess_var access = Access();
  if (!access) return kQelFail;
  const QelISpecObject_var next = access->GetSpecObject(Keys::GetKeyDrwTableNextTable());
  // The end of a chain is reported as a failure with a null table, so a caller walking along the
  // chain must take that result as its stop.
  if (!next) return kQelFail;
  return next->QueryInterface(QelIDftTable::kIID, reinterpret_cast<void**>(table));
}

// The link goes behind the last one, so GetPSLinks returns the links in the order in which they
// were added.
QelResult QelEDftTable::AddPSLink(QelBaseUnknown* object) {
  const QelISpecObject_var feature = object;
  const QelISpecAttrAccess_var access = Access();
  if (!feature || !access) return kQelFail;
  const QelAttrKey key = Keys::GetKeyDrwTablePSLinks();
  return QelOkIf(QelSucceeded(access->SetSpecObject(key, feature, access->GetListSize(key) + 1)));
}

QelResult QelEDftTable::RemovePSLinks() {
  const QelISpecAttrAccess_var access = Access();
  const QelIAnnBOMRepresentation_var bom = this;
  // Both interfaces are required before anything is unset, so that the links do not go while the
  // bill stays associated for want of an interface.
  QEL_REQUIRE_HANDLE(access);
  QEL_REQUIRE_HANDLE(bom);
  // A table that never had links has none to unset.
  if (access->HasValue(Keys::GetKeyDrwTablePSLinks())) {
    QEL_TRY(access->Unset(Keys::GetKeyDrwTablePSLinks()));
  }
  return bom->RemoveAssociatedBOM();
}

QelResult QelEDftTable::GetPSLinks(QelListValQelBaseUnknown_var& links) {
  // Emptied before the first test, so that a failure leaves no links of an earlier call in the
  // list.
  links.RemoveAll();
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = Access();
  QEL_REQUIRE_HANDLE(access);
  for (const QelISpecObject_var& link : access->GetSpecObjects(Keys::GetKeyDrwTablePSLinks())) {
    links.Append(link);
  }
  return kQelOk;
}
