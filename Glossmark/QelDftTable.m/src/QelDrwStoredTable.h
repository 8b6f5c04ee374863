#pragma once

#include "Glossmark.h"

#include "platform/feature/QelISpecAttrAccess.h"

/// The shape of a stored table, read once: its stored counts and its display transform, and how
/// its displayed cells map to stored positions of the cell list.
struct GLOSSMARK_API QelDrwStoredTable {
  /// The stored counts and the transform (0 for a stored value outside 0 to 7).
  static QelDrwStoredTable Read(const QelISpecAttrAccess& attributes);

  bool IsTransposed() const;
  int DisplayedRows() const { return IsTransposed() ? columns : rows; }
  int DisplayedColumns() const { return IsTransposed() ? rows : columns; }
  int CellCount() const { return rows * columns; }
  /// The position from 1 in the cell list of displayed cell (row, column), both from 1.
  int StoredIndex(int row, int column) const;

  int rows = 0;
  int columns = 0;
  int transform = 0;
};
