#include "QelDrwStoredTable.h"

#include "QelDrwTableWords.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

QelDrwStoredTable QelDrwStoredTable::Read(const QelISpecAttrAccess& attributes) {
  using Keys = QelKeySetDraftCatalog;
  const int counts = attributes.GetInteger(Keys::GetKeyDrwTableSizeColRowTable());
  const int transform = attributes.GetInteger(Keys::GetKeyDrwTableInvertAtt());
  return {.rows = QelDrwTableCounts::kRows.Read(counts),
          .columns = QelDrwTableCounts::kColumns.Read(counts),
          .transform = transform >= 0 && transform < QelDrwTableTransform::kCount ? transform : 0};
}

bool QelDrwStoredTable::IsTransposed() const {
  return transform & QelDrwTableTransform::kTransposed;
}

int QelDrwStoredTable::StoredIndex(int row, int column) const {
  const bool transposed = IsTransposed();
  int storedRow = transposed ? column : row;
  int storedColumn = transposed ? row : column;
  // Reversed displayed rows are reversed stored columns once the table is transposed.
  const bool rowsReversed = transform & QelDrwTableTransform::kRowsReversed;
  const bool columnsReversed = transform & QelDrwTableTransform::kColumnsReversed;
  if (transposed ? columnsReversed : rowsReversed) storedRow = rows - storedRow + 1;
  if (transposed ? rowsReversed : columnsReversed) storedColumn = columns - storedColumn + 1;
  return (storedRow - 1) * columns + storedColumn;
}
