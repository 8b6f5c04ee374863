#include "QelDrwStoredTable.h"

#include <algorithm>

#include "GlossmarkLimits.h"
#include "QelDrwTableWords.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

QelDrwStoredTable QelDrwStoredTable::Read(const QelISpecAttrAccess& attributes) {
  using Keys = QelKeySetDraftCatalog;
  const int counts = attributes.GetInteger(Keys::GetKeyDrwTableSizeColRowTable());
  const int transform = attributes.GetInteger(Keys::GetKeyDrwTableInvertAtt());
  const int columns = QelDrwTableCounts::kColumns.Read(counts);
  const int rows = QelDrwTableCounts::kRows.Read(counts);
  return {.rows = columns > 0 ? std::min(rows, kMaxTableCells / columns) : rows,
          .columns = columns,
          .transform = transform >= 0 && transform < QelDrwTableTransform::kCount ? transform : 0};
}

bool QelDrwStoredTable::IsTransposed() const {
  return transform & QelDrwTableTransform::kTransposed;
}

bool QelDrwStoredTable::RowsReversed() const {
  return transform & QelDrwTableTransform::kRowsReversed;
}

bool QelDrwStoredTable::ColumnsReversed() const {
  return transform & QelDrwTableTransform::kColumnsReversed;
}

bool QelDrwStoredTable::Holds(int row, int column) const {
  return row >= 1 && row <= DisplayedRows() && column >= 1 && column <= DisplayedColumns();
}

int QelDrwStoredTable::LineOfRow(int row) const {
  return RowsReversed() ? DisplayedRows() - row + 1 : row;
}

int QelDrwStoredTable::LineOfColumn(int column) const {
  return ColumnsReversed() ? DisplayedColumns() - column + 1 : column;
}

int QelDrwStoredTable::StoredIndex(int row, int column) const {
  const int rowLine = LineOfRow(row);
  const int columnLine = LineOfColumn(column);
  return IsTransposed() ? Position(columnLine, rowLine) : Position(rowLine, columnLine);
}

void QelDrwStoredTable::Cell(int position, int& row, int& column) const {
  const int storedRow = (position - 1) / columns + 1;
  const int storedColumn = position - (storedRow - 1) * columns;
  row = LineOfRow(IsTransposed() ? storedColumn : storedRow);
  column = LineOfColumn(IsTransposed() ? storedRow : storedColumn);
}

int QelDrwStoredTable::InsertionBefore(QelDrwTableLines displayed, int line) const {
  if (!Reversed(displayed)) return line == 0 ? 0 : LineOf(displayed, line);
  // Before a displayed line of a reversed table is after the stored line that shows it.
  return line == 0 ? 1 : line == 1 ? 0 : LineOf(displayed, line) + 1;
}

QelDrwStoredTable::StoredBlock QelDrwStoredTable::Stored(const DisplayedBlock& block) const {
  const int lastRow = block.row + block.rows - 1;
  const int lastColumn = block.column + block.columns - 1;
  return {.first = StoredIndex(RowsReversed() ? lastRow : block.row,
                               ColumnsReversed() ? lastColumn : block.column),
          .rows = IsTransposed() ? block.columns : block.rows,
          .columns = IsTransposed() ? block.rows : block.columns};
}

QelDrwStoredTable::DisplayedBlock QelDrwStoredTable::Displayed(const StoredBlock& block) const {
  DisplayedBlock shown{0, 0, IsTransposed() ? block.columns : block.rows,
                       IsTransposed() ? block.rows : block.columns};
  Cell(block.first, shown.row, shown.column);
  if (shown.rows > 0 && RowsReversed()) shown.row -= shown.rows - 1;
  if (shown.rows > 0 && ColumnsReversed()) shown.column -= shown.columns - 1;
  return shown;
}
