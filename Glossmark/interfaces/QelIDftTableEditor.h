#pragma once

#include "Glossmark.h"

/// Hears of every change of a table editor's selection and of every edit it makes.
class QelIDrwSelectionObserver : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwSelectionObserver, QelBaseUnknown);

 public:
  virtual QelResult OnSelectionChanged() = 0;
};
using QelIDrwSelectionObserver_var = QelHandle<QelIDrwSelectionObserver>;

/// The selection of a table, a block of displayed rows and columns with a focus cell, and the
/// edits on it. The block (0, 0, 0, 0) selects nothing. After an edit the table hears a modify
/// event, then the observers are told.
class QelIDftTableEditor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftTableEditor, QelBaseUnknown);

 public:
  /// The block spanned by two corners, widened to whole merged blocks; the focus is on the side
  /// of the first corner.
  virtual QelResult SelectCells(int row1, int column1, int row2, int column2) = 0;
  virtual QelResult SetFocus(int row, int column) = 0;
  virtual QelResult SelectAll() = 0;
  virtual QelResult SelectRows(int row1, int row2) = 0;
  virtual QelResult SelectColumns(int column1, int column2) = 0;
  virtual QelResult GetSelection(int* firstRow, int* firstColumn, int* lastRow,
                                 int* lastColumn) = 0;
  virtual QelResult GetFocus(int* row, int* column) = 0;
  virtual QelResult UnselectAll() = 0;
  virtual bool HasSelection() = 0;
  /// As many rows as are selected, before the first selected one; one at the end without a
  /// selection.
  virtual QelResult InsertRows() = 0;
  virtual QelResult InsertColumns() = 0;
  /// Whether the selected rows or columns may go, which a bill of material may forbid.
  virtual bool CanRemove() = 0;
  virtual QelResult RemoveRows() = 0;
  virtual QelResult RemoveColumns() = 0;
  virtual QelResult SetRowsHeight(double height) = 0;
  virtual QelResult SetColumnsWidth(double width) = 0;
  virtual bool CanInvert() = 0;
  /// As the table's `Invert`; empties the selection.
  virtual QelResult Invert(int mode) = 0;
  virtual bool IsSelectionValid() = 0;
  virtual QelResult ClearContents() = 0;
  virtual bool CanMerge() = 0;
  virtual QelResult MergeCells() = 0;
  virtual QelResult UnmergeCells() = 0;
  /// Held weakly, once.
  virtual QelResult AddSelectionObserver(QelBaseUnknown* observer) = 0;
  virtual QelResult RemoveSelectionObserver(QelBaseUnknown* observer) = 0;
};
using QelIDftTableEditor_var = QelHandle<QelIDftTableEditor>;
