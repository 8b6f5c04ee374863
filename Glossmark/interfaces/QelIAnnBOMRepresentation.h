#pragma once

#include "Glossmark.h"

#include "platform/system/QelList.h"
#include "platform/system/QelUnicodeString.h"

/// A table that shows a bill of material: its rows show the bill's items, its columns the bill's
/// properties. Rows count as the table shows them, from 1. Result 1 says that nothing was done: the
/// table is not linked, or what was asked for is not stored.
class QelIAnnBOMRepresentation : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnBOMRepresentation, QelBaseUnknown,
                         "430D0E6A-10CD-4EBF-807C-75B7FE6386AD");

 public:
  virtual bool HasAssociatedBOM() = 0;
  /// Empty when there is none.
  virtual QelBaseUnknown_var GetAssociatedBOM() = 0;
  /// Links the table to a bill, to show the items from `first` to `last`.
  virtual QelResult SetAssociatedBOM(QelBaseUnknown* bom, int first, int last) = 0;
  /// Unlinks it and forgets the ids; the cells keep their texts.
  virtual QelResult RemoveAssociatedBOM() = 0;

  /// A row outside the table, with result 0, for an item that no row shows.
  virtual QelResult GetRowOfItem(int item, int& row) = 0;
  /// -1 for the title row, 0 for a row that is not tied to the bill.
  virtual QelResult GetItemOfRow(int row, int& item) = 0;
  virtual QelResult GetRowIDs(QelRawCollint& ids) = 0;
  /// One id a row.
  virtual QelResult SetRowIDs(const QelRawCollint& ids) = 0;
  /// The bill's property that a column shows; empty for a column that is not tied.
  virtual QelResult GetColumnID(int column, QelUnicodeString& id) = 0;
  virtual QelResult GetColumnIDs(QelListValQelUnicodeString& ids) = 0;
  /// One id a column.
  virtual QelResult SetColumnIDs(const QelListValQelUnicodeString& ids) = 0;

  virtual QelResult GetTitleRow(int& row) = 0;
  /// Whether the items run upward, from the title at the bottom: read from the first row that
  /// shows the title or an item, so that a table without a title row that shows items counts as
  /// running upward.
  virtual QelResult IsTitleAfterItems(bool& after) = 0;
  virtual QelResult GetFirstBOMItem(int& item) = 0;
  /// 0 forgets it.
  virtual QelResult SetFirstBOMItem(int item) = 0;
  virtual QelResult GetFirstItemRow(int& row) = 0;
  virtual QelResult GetLastBOMItem(int& item) = 0;
  /// 0 forgets it.
  virtual QelResult SetLastBOMItem(int item) = 0;
  virtual QelResult GetLastItemRow(int& row) = 0;
  /// 0 when this piece ends the bill's items, 1 when another piece goes on with them.
  virtual QelResult SetRepType(int kind) = 0;
  virtual QelResult GetRepType(int& kind) = 0;

  /// Adds `delta` to the item of every row that shows one.
  virtual QelResult ShiftItemIDs(int delta) = 0;
  /// A row for a new item, filled from the bill; the items beyond it move on by one. A piece of a
  /// cut bill that holds no title row adds and renumbers its items the way the piece with the title
  /// runs, or where the bill names no one way, the way its own items run; the same for
  /// `RemoveItem`.
  virtual QelResult InsertItem(int item) = 0;
  /// Removes an item's row; the items beyond it move back by one.
  virtual QelResult RemoveItem(int item) = 0;
  /// Moves an item's row to the target item's; the rows keep their item numbers.
  virtual QelResult MoveItem(int item, int target) = 0;
  /// Brings the tied columns in line with the bill's properties, filling the new ones.
  virtual QelResult SynchronizeColumns() = 0;
  /// Gives the tied columns the bill's widths.
  virtual QelResult ApplyColumnWidths() = 0;

  /// The number of stored row ids, or `kQelUnexpected`.
  virtual int GetNbRowIDs() = 0;
};
using QelIAnnBOMRepresentation_var = QelHandle<QelIAnnBOMRepresentation>;
