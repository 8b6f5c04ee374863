#pragma once

#include "platform/annotation/QelIDftTable.h"

/// The text feature of a cell by one of its interfaces; empty when there is none.
template <class I>
QelHandle<I> QelTableCellAs(QelIDftTable& table, int row, int column) {
  QelHandle<I> cell;
  QelGoOn(table.GetCell(row, column, I::kIID, reinterpret_cast<void**>(cell.Out())),
          "a cell that cannot be had is empty");
  return cell;
}
