// The selection of a table and the edits on it.

#include "QelDrwTableLines.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnTableModelObservable.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/object/QelListenerList.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Lines = QelDrwTableLines;

/// A block of displayed cells; all 0 selects nothing.
struct Block {
  // Bounds are inclusive and count from 1, so rows 2 to 4 make 4 - 2 + 1 = 3. By the same sum the
  // empty block counts as one row and one column, so a count cannot tell whether anything is
  // selected; HasSelection can.
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;

  friend bool operator==(const Block&, const Block&) = default;
  int Rows() const { return lastRow - firstRow + 1; }
  int Columns() const { return lastColumn - firstColumn + 1; }
  int Count(Lines lines) const { return lines == Lines::Rows ? Rows() : Columns(); }
  int First(Lines lines) const { return lines == Lines::Rows ? firstRow : firstColumn; }
  // With `least` 0 the empty block passes as well, which Store needs in order to unselect. With 1
  // the block must cover real cells. Bounds in the wrong order fail either way.
  bool Within(int rows, int columns, int least) const {
    return firstRow >= least && firstRow <= lastRow && lastRow <= rows && firstColumn >= least &&
           firstColumn <= lastColumn && lastColumn <= columns;
  }
};

/// An empty row or column before displayed line `line` of the table.
QelResult AddLine(QelIDftTable& table, Lines lines, int line) {
  return lines == Lines::Rows ? table.AddRow(line, {}) : table.AddColumn(line, {});
}

QelResult RemoveLine(QelIDftTable& table, Lines lines, int line) {
  return lines == Lines::Rows ? table.RemoveRow(line) : table.RemoveColumn(line);
}

/// The displayed count of the table's lines, 0 when it cannot be read.
int CountOf(QelIDftTable& table, Lines lines) {
  // A count that cannot be read comes back as 0, which also ends the loop in Remove, since that
  // runs while more than one line is left.
  int count = 0;
  if (QelFailed(lines == Lines::Rows ? table.GetNbRows(&count) : table.GetNbColumns(&count)))
    return 0;
  return count;
}

}  // namespace

/// Holds the selection of one table between calls; everything else it reads from the table.
class QelEDftTableEditor : public virtual QelIDftTableEditor {
  GLOSSMARK_CLASS(QelEDftTableEditor, QelBaseUnknown);

 public:
  QelResult SelectCells(int row1, int column1, int row2, int column2) override;
  QelResult SetFocus(int row, int column) override;
  QelResult SelectAll() override;
  QelResult SelectRows(int row1, int row2) override;
  QelResult SelectColumns(int column1, int column2) override;
  QelResult GetSelection(int* firstRow, int* firstColumn, int* lastRow, int* lastColumn) override;
  QelResult GetFocus(int* row, int* column) override;
  // Storing the empty block also moves the focus to row 0, column 0.
  QelResult UnselectAll() override { return Store({}, true, true); }
  bool HasSelection() override { return !(block_ == Block{}); }
  QelResult InsertRows() override { return Insert(Lines::Rows); }
  QelResult InsertColumns() override { return Insert(Lines::Columns); }
  bool CanRemove() override;
  QelResult RemoveRows() override { return Remove(Lines::Rows); }
  QelResult RemoveColumns() override { return Remove(Lines::Columns); }
  QelResult SetRowsHeight(double height) override;
  QelResult SetColumnsWidth(double width) override;
  bool CanInvert() override;
  QelResult Invert(int mode) override;
  // An empty selection is valid too, as the lower bound asked for is 0.
  bool IsSelectionValid() override { return Check(0); }
  QelResult ClearContents() override;
  bool CanMerge() override;
  QelResult MergeCells() override;
  QelResult UnmergeCells() override;
  QelResult AddSelectionObserver(QelBaseUnknown* observer) override;
  QelResult RemoveSelectionObserver(QelBaseUnknown* observer) override;

 private:
  QelIDftTable_var Table();
  bool Counts(int& rows, int& columns);
  /// The block lies in the table, its first bounds at least `least`.
  bool Check(int least);
  QelResult Store(const Block& block, bool focusOnFirstRow, bool focusOnFirstColumn);
  void Tell();
  /// The modify event of the whole table, then the observers.
  void Edited(bool tell);
  /// Whether the selection is whole rows (else whole columns) that a bill of material lets go.
  bool Removable(Lines lines);
  QelResult Insert(Lines lines);
  QelResult Remove(Lines lines);

  QelListenerList observers_;
  // Store is the one place that assigns the block, so the bounds check and the message to
  // observers cannot be bypassed. The block is not adjusted when the table changes by other means,
  // hence the fresh Check in the edits.
  Block block_;
  int focusRow_ = 0;
  int focusColumn_ = 0;
};

QelIDftTable_var QelEDftTableEditor::Table() {
  QelIDftTable_var table = this;
  QEL_CHECK_HANDLE(table);
  return table;
}

bool QelEDftTableEditor::Counts(int& rows, int& columns) {
  rows = 0;
  columns = 0;
  const QelIDftTable_var table = Table();
  return table && QelSucceeded(table->GetNbRows(&rows)) &&
         QelSucceeded(table->GetNbColumns(&columns));
}

// Tests the kept block against the table's present counts, which may have shrunk since the
// selection was made. Counts that cannot be read make it fail.
bool QelEDftTableEditor::Check(int least) {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return false;
  return QEL_CHECK(block_.Within(rows, columns, least));
}

// The two flags choose the corner of the block that gets the focus. A block outside the table is
// refused before the focus or the selection changes.
QelResult QelEDftTableEditor::Store(const Block& block, bool focusOnFirstRow,
                                    bool focusOnFirstColumn) {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return kQelUnexpected;
  if (!QEL_CHECK_MSG(block.Within(rows, columns, 0),
                     "Invalid inputs, selection limits are not correct.")) {
    return kQelInvalidArg;
  }
  focusRow_ = focusOnFirstRow ? block.firstRow : block.lastRow;
  focusColumn_ = focusOnFirstColumn ? block.firstColumn : block.lastColumn;
  // The focus is already set at this point. Observers hear of a changed block, so selecting the
  // same block again does not notify them.
  if (block == block_) return kQelOk;
  block_ = block;
  Tell();
  return kQelOk;
}

void QelEDftTableEditor::Tell() {
  // This handle is not read again; it holds on to the editor while the observers' own code runs.
  const QelBaseUnknown_var self = this;
  observers_.Tell<QelIDrwSelectionObserver>([](QelIDrwSelectionObserver& observer) {
    QelGoOn(observer.OnSelectionChanged(), "an observer's answer is its own");
  });
}

// The whole-table event goes out before the observers are called. Callers pass false when they
// change the selection themselves, since Store then does the telling.
void QelEDftTableEditor::Edited(bool tell) {
  QelDfsVisuEventsToolbox::DispatchModify(this);
  if (tell) Tell();
}

// The two corners may come in any order. The block is widened to take in merged cells that it
// touches, and a request outside the table drops the present selection instead of keeping it.
QelResult QelEDftTableEditor::SelectCells(int row1, int column1, int row2, int column2) {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return kQelUnexpected;
  Block block{std::min(row1, row2), std::min(column1, column2), std::max(row1, row2),
              std::max(column1, column2)};
  if (!QEL_CHECK_MSG(block.Within(rows, columns, 1),
                     "Invalid inputs: see QelIDftTableEditor::SelectCells preconditions")) {
    QelCleanUp(UnselectAll());
    return kQelInvalidArg;
  }
  const QelIDftTable_var table = Table();
  // The copy fixes the loop's bounds while `block` grows inside it.
  const Block asked = block;
  for (int row = asked.firstRow; row <= asked.lastRow; ++row) {
    for (int column = asked.firstColumn; column <= asked.lastColumn; ++column) {
      int first[2] = {};
      int count[2] = {};
      int content[2] = {};
      if (!QEL_CHECK_MSG(
              QelSucceeded(table->GetMergeInfo(row, column, &first[0], &first[1], &count[0],
                                               &count[1], &content[0], &content[1])),
              "Impossible to get merge infos")) {
        continue;
      }
      // A row count of 0 marks a cell without a merge to take in. Otherwise the whole merged area
      // joins the block: asking for rows 2 to 3 where a merge starts at row 3 and spans 2 rows
      // moves the last row to 3 + 2 - 1 = 4.
      if (count[0] == 0) continue;
      block.firstRow = std::min(block.firstRow, first[0]);
      block.firstColumn = std::min(block.firstColumn, first[1]);
      block.lastRow = std::max(block.lastRow, first[0] + count[0] - 1);
      block.lastColumn = std::max(block.lastColumn, first[1] + count[1] - 1);
    }
  }
  // The focus goes to the corner named first. SelectCells(4, 1, 2, 3) stores rows 2 to 4 and
  // columns 1 to 3, with the focus at row 4, column 1, if no merge widens the block.
  return Store(block, row1 <= row2, column1 <= column2);
}

// Moves the focus inside the selection and leaves the block alone. Without a selection the bounds
// are all 0, so no real cell is accepted.
QelResult QelEDftTableEditor::SetFocus(int row, int column) {
  if (!QEL_CHECK_MSG(row >= block_.firstRow && row <= block_.lastRow &&
                         column >= block_.firstColumn && column <= block_.lastColumn,
                     "Invalid inputs, focus cell is out of the selection.")) {
    return kQelInvalidArg;
  }
  focusRow_ = row;
  focusColumn_ = column;
  Tell();
  return kQelOk;
}

QelResult QelEDftTableEditor::SelectAll() {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return kQelUnexpected;
  return Store({1, 1, rows, columns}, true, true);
}

QelResult QelEDftTableEditor::SelectRows(int row1, int row2) {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return kQelUnexpected;
  const int low = std::min(row1, row2);
  const int high = std::max(row1, row2);
  if (!QEL_CHECK_MSG(low >= 1 && high <= rows,
                     "Invalid inputs: see QelIDftTableEditor::SelectRows preconditions")) {
    QelCleanUp(UnselectAll());
    return kQelInvalidArg;
  }
  // The block spans all columns, and the focus takes the row named first: SelectRows(5, 2) stores
  // rows 2 to 5 with the focus at row 5, column 1.
  return Store({low, 1, high, columns}, row1 <= row2, true);
}

QelResult QelEDftTableEditor::SelectColumns(int column1, int column2) {
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return kQelUnexpected;
  const int low = std::min(column1, column2);
  const int high = std::max(column1, column2);
  if (!QEL_CHECK_MSG(low >= 1 && high <= columns,
                     "Invalid inputs: see QelIDftTableEditor::SelectColumns preconditions")) {
    QelCleanUp(UnselectAll());
    return kQelInvalidArg;
  }
  return Store({1, low, rows, high}, true, column1 <= column2);
}

QelResult QelEDftTableEditor::GetSelection(int* firstRow, int* firstColumn, int* lastRow,
                                           int* lastColumn) {
  // All four pointers are required, so a caller cannot ask for some of the bounds. All 0 means
  // that nothing is selected.
  QEL_REQUIRE_POINTER(firstRow && firstColumn && lastRow && lastColumn);
  QEL_TRY(QelLiving(this));
  *firstRow = block_.firstRow;
  *firstColumn = block_.firstColumn;
  *lastRow = block_.lastRow;
  *lastColumn = block_.lastColumn;
  return kQelOk;
}

QelResult QelEDftTableEditor::GetFocus(int* row, int* column) {
  QEL_REQUIRE_POINTER(row && column);
  QEL_TRY(QelLiving(this));
  *row = focusRow_;
  *column = focusColumn_;
  return kQelOk;
}

// Adds as many lines as are selected, each before the first selected one. With rows 3 to 4
// selected, two empty rows come in at 3 and 4 and the old ones move to 5 and 6. The block keeps
// its numbers and so now covers the new rows.
QelResult QelEDftTableEditor::Insert(Lines lines) {
  QEL_TRY(QelLiving(this));
  const QelIDftTable_var table = Table();
  if (!table || !Check(0)) return kQelUnexpected;
  QelResult result = kQelOk;
  int added = 0;
  for (int i = 0; i < block_.Count(lines) && QelSucceeded(result); ++i) {
    result = AddLine(*table, lines, block_.First(lines));
    if (QEL_CHECK(QelSucceeded(result))) ++added;
  }
  // A refused line takes back those added before it: the table is as it was.
  for (; QelFailed(result) && added > 0; --added)
    QelCleanUp(RemoveLine(*table, lines, block_.First(lines)));
  Edited(true);
  return result;
}

// A table without a bill of materials lets anything go. With one, the selection must be whole
// lines in the asked direction, and none of them may carry an item number above 0 or a column ID.
// A line whose tie cannot be read counts as free.
bool QelEDftTableEditor::Removable(Lines lines) {
  int rowCount = 0;
  int columnCount = 0;
  if (!Counts(rowCount, columnCount)) return false;
  const QelIAnnBOMRepresentation_var bom = this;
  if (!QEL_CHECK_HANDLE(bom)) return false;
  if (!bom->HasAssociatedBOM()) return true;
  const bool wholeRows = block_.firstColumn == 1 && block_.lastColumn == columnCount &&
                         block_.firstRow > 0 && block_.lastRow <= rowCount;
  const bool wholeColumns = block_.firstRow == 1 && block_.lastRow == rowCount &&
                            block_.firstColumn > 0 && block_.lastColumn <= columnCount;
  if (lines == Lines::Rows) {
    if (!wholeRows) return false;
    for (int row = block_.firstRow; row <= block_.lastRow; ++row) {
      int item = 0;
      if (QelSucceeded(bom->GetItemOfRow(row, item)) && item > 0) return false;
    }
    return true;
  }
  if (!wholeColumns) return false;
  for (int column = block_.firstColumn; column <= block_.lastColumn; ++column) {
    QelUnicodeString id;
    if (QelSucceeded(bom->GetColumnID(column, id)) && !id.IsEmpty()) return false;
  }
  return true;
}

bool QelEDftTableEditor::CanRemove() {
  if (!Check(0)) return false;
  int rows = 0;
  int columns = 0;
  if (!Counts(rows, columns)) return false;
  const bool wholeRows = block_.firstColumn == 1 && block_.lastColumn == columns &&
                         block_.firstRow > 0 && block_.lastRow <= rows;
  // Rows are preferred: columns are tested only when the block covers full columns but not full
  // rows. Selecting the whole table is therefore judged by rows.
  const bool byRows = wholeRows || !(block_.firstRow == 1 && block_.lastRow == rows);
  return Removable(byRows ? Lines::Rows : Lines::Columns);
}

QelResult QelEDftTableEditor::Remove(Lines lines) {
  QEL_TRY(QelLiving(this));
  const QelIDftTable_var table = Table();
  // CanRemove picks its own direction, so the direction asked for is tested as well.
  if (!table || !HasSelection() || !CanRemove() || !Removable(lines)) return kQelFail;
  const int first = block_.First(lines);
  // The last row or column stays.
  for (int i = 0; i < block_.Count(lines) && CountOf(*table, lines) > 1; ++i)
    QEL_TRY(RemoveLine(*table, lines, first));
  // Each removal takes the same line number, because the lines behind it move up. With 5 rows and
  // rows 4 to 5 selected, 3 remain, and min(4, 3) selects row 3, the nearest one left.
  const int index = std::min(first, CountOf(*table, lines));
  Edited(false);
  return lines == Lines::Rows ? SelectRows(index, index) : SelectColumns(index, index);
}

QelResult QelEDftTableEditor::SetRowsHeight(double height) {
  if (!QelIsAdmissible(height)) return kQelInvalidArg;
  const QelIDftTable_var table = Table();
  QEL_REQUIRE(table);
  // The table takes a start and a count, not two bounds. Without a selection the start is row 0,
  // which the table refuses. The modify event goes out whatever the result.
  const QelResult result =
      table->SetRowHeight(static_cast<float>(height), block_.firstRow, block_.Rows());
  Edited(true);
  return result;
}

QelResult QelEDftTableEditor::SetColumnsWidth(double width) {
  if (!QelIsAdmissible(width)) return kQelInvalidArg;
  const QelIDftTable_var table = Table();
  const QelIAnnTableModelObservable_var observable = this;
  QEL_REQUIRE(table);
  // The observable is checked before the width is set, so a missing one cannot leave changed
  // columns that nobody is told about. A width near 0 makes the table fit the columns to their
  // texts.
  QEL_REQUIRE_HANDLE(observable);
  QEL_REQUIRE(QelSucceeded(
      table->SetColumnWidth(static_cast<float>(width), block_.firstColumn, block_.Columns())));
  QEL_REQUIRE(QelSucceeded(observable->NotifyEvent3()));
  Edited(true);
  return kQelOk;
}

bool QelEDftTableEditor::CanInvert() {
  const QelIAnnBOMRepresentation_var bom = this;
  return QEL_CHECK_HANDLE(bom) && !bom->HasAssociatedBOM();
}

// Stricter than the table itself, which still lets a table with a bill of materials flip its rows.
// The selection is dropped because its numbers are displayed positions and would now point at
// other cells. If both steps fail, the table's error is the one returned.
QelResult QelEDftTableEditor::Invert(int mode) {
  if (!CanInvert()) return kQelFail;
  const QelIDftTable_var table = Table();
  QEL_REQUIRE(table);
  QelResult result = table->Invert(mode);
  if (const QelResult unselected = UnselectAll(); QelSucceeded(result)) result = unselected;
  Edited(false);
  return result;
}

QelResult QelEDftTableEditor::ClearContents() {
  if (!IsSelectionValid()) return kQelFail;
  const QelIDftTable_var table = Table();
  // The event follows even a failed call, since ClearCells may have emptied some cells before it
  // stopped.
  const QelResult result =
      table->ClearCells(block_.firstRow, block_.firstColumn, block_.Rows(), block_.Columns());
  Edited(true);
  return result;
}

// With a bill of materials, a block may not hold both a column that has an ID and a row that has
// an item. If column 2 has an ID and row 3 an item, a block over both is refused, while one that
// stays in rows without items is allowed.
bool QelEDftTableEditor::CanMerge() {
  if (!Check(1)) return false;
  const QelIAnnBOMRepresentation_var bom = this;
  if (!QEL_CHECK_HANDLE(bom)) return false;
  if (!bom->HasAssociatedBOM()) return true;
  std::vector<bool> tiedColumns;
  for (int column = block_.firstColumn; column <= block_.lastColumn; ++column) {
    QelUnicodeString id;
    tiedColumns.push_back(QelSucceeded(bom->GetColumnID(column, id)) && !id.IsEmpty());
  }
  const bool anyTied = std::find(tiedColumns.begin(), tiedColumns.end(), true) != tiedColumns.end();
  // Without a tied column the rows need no scan, so `anyTied` stands in the loop condition.
  for (int row = block_.firstRow; anyTied && row <= block_.lastRow; ++row) {
    int item = 0;
    if (QelSucceeded(bom->GetItemOfRow(row, item)) && item > 0) return false;
  }
  return true;
}

QelResult QelEDftTableEditor::MergeCells() {
  if (!CanMerge()) return kQelFail;
  if (!Check(1)) return kQelUnexpected;
  // The block is handed over as a start and counts: rows 2 to 4 go in as row 2 and 3 rows.
  const QelResult result =
      Table()->MergeCells(block_.firstRow, block_.firstColumn, block_.Rows(), block_.Columns());
  Edited(true);
  return result;
}

QelResult QelEDftTableEditor::UnmergeCells() {
  if (!Check(1)) return kQelUnexpected;
  const QelIDftTable_var table = Table();
  QelResult result = kQelOk;
  for (int row = block_.firstRow; row <= block_.lastRow; ++row) {
    for (int column = block_.firstColumn; column <= block_.lastColumn; ++column) {
      // A cell that fails does not stop the others. The loop finishes the block, and one failure
      // is enough to make the result kQelFail.
      if (QelFailed(table->UnmergeCells(row, column))) result = kQelFail;
    }
  }
  Edited(true);
  return result;
}

QelResult QelEDftTableEditor::AddSelectionObserver(QelBaseUnknown* observer) {
  QEL_REQUIRE_POINTER(observer);
  // Any object can be registered here; Tell addresses the list through QelIDrwSelectionObserver.
  return observers_.Add(observer);
}

QelResult QelEDftTableEditor::RemoveSelectionObserver(QelBaseUnknown* observer) {
  QEL_REQUIRE_POINTER(observer);
  return observers_.Remove(observer);
}

QEL_BIND_BOA(DfDrwTable, QelIDftTableEditor, QelEDftTableEditor);
