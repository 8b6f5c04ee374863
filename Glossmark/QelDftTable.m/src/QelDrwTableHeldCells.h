#pragma once

#include "platform/annotation/QelIDftTable.h"

/// While it lives, the sub-table of one table reads the table's cell texts from it, once, in place
/// of asking the table at each operation. Whoever holds it must not add, remove or merge cells.
class QelDrwTableHeldCells {
 public:
  explicit QelDrwTableHeldCells(QelBaseUnknown* table);
  ~QelDrwTableHeldCells();
  QelDrwTableHeldCells(const QelDrwTableHeldCells&) = delete;
  QelDrwTableHeldCells& operator=(const QelDrwTableHeldCells&) = delete;

  /// The cell texts held for the table, row by row; null when none are held.
  static const QelListValQelBaseUnknown_var* Of(const QelIDftTable* table);

 private:
  QelIDftTable_var table_;
  QelListValQelBaseUnknown_var texts_;
  QelDrwTableHeldCells* outer_;
};
