#pragma once

#include <vector>

#include "platform/annotation/QelIDftTable.h"

/// While it lives, the sub-table of one table reads the table's cell texts from it, once, in place
/// of asking the table at each operation. Whoever holds it must not add, remove or merge cells.
class QelDrwTableHeldCells {
 public:
  explicit QelDrwTableHeldCells(QelBaseUnknown* table);
  ~QelDrwTableHeldCells();
  QelDrwTableHeldCells(const QelDrwTableHeldCells&) = delete;
  QelDrwTableHeldCells& operator=(const QelDrwTableHeldCells&) = delete;

  /// The holder of the table's cell texts; null when none are held.
  static const QelDrwTableHeldCells* Of(const QelIDftTable* table);

  /// The cell texts, row by row.
  const QelListValQelBaseUnknown_var& Texts() const { return texts_; }
  /// The cell text at `place` (from 1) by one of its interfaces, asked once while it is held; null
  /// when the cell has none.
  void* CellAs(int place, const QelIID& iid) const;

 private:
  /// Each cell asked for one interface, and what it answered.
  struct Asked {
    QelIID iid;
    std::vector<void*> cells;
  };

  QelIDftTable_var table_;
  QelListValQelBaseUnknown_var texts_;
  mutable std::vector<Asked> asked_;
  QelDrwTableHeldCells* outer_;
};

/// While it lives, and until `Forget`, the cell texts of one table read alike: each is a copy of
/// one text that got nothing but plain characters since, every run of them in that text's format.
/// A character property read over every cell then reads the first one only.
class QelDrwTableAlikeCells {
 public:
  explicit QelDrwTableAlikeCells(QelBaseUnknown* table);
  ~QelDrwTableAlikeCells();
  QelDrwTableAlikeCells(const QelDrwTableAlikeCells&) = delete;
  QelDrwTableAlikeCells& operator=(const QelDrwTableAlikeCells&) = delete;

  /// Whether the cells of the table are known to read alike.
  static bool Of(const QelIDftTable* table);
  /// From now on the cells of the table may differ.
  static void Forget(const QelIDftTable* table);

 private:
  QelIDftTable_var table_;
  QelDrwTableAlikeCells* outer_;
};
