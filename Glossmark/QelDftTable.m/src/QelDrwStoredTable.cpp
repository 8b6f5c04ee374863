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
  const int storedRow = IsTransposed() ? columnLine : rowLine;
  const int storedColumn = IsTransposed() ? rowLine : columnLine;
  return (storedRow - 1) * columns + storedColumn;
}

void QelDrwStoredTable::Cell(int position, int& row, int& column) const {
  const int storedRow = (position - 1) / columns + 1;
  const int storedColumn = position - (storedRow - 1) * columns;
  row = LineOfRow(IsTransposed() ? storedColumn : storedRow);
  column = LineOfColumn(IsTransposed() ? storedRow : storedColumn);
}
