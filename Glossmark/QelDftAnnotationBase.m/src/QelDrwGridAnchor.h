#pragma once

#include "platform/annotation/QelDrwTextTypes.h"

/// A place in the 3 × 3 grid by which a table's cell places its content, and a table or a
/// tolerance frame stands on its anchor point. Its code, 1 to 9, counts down the columns from the
/// top left: (code - 1) / 3 is the column and (code - 1) % 3 the row. Where that arithmetic gives
/// neither of the other columns (or rows), a code reads as left (or top): stored documents may
/// hold any code.
class QelDrwGridAnchor {
 public:
  enum class Column : int { Left, Centre, Right };
  enum class Row : int { Top, Middle, Bottom };

  static constexpr int kFirstCode = 1;
  static constexpr int kLastCode = 9;
  static constexpr int kRows = 3;

  static constexpr bool IsCode(int code) { return code >= kFirstCode && code <= kLastCode; }

  constexpr explicit QelDrwGridAnchor(int code) : code_(code) {}
  /// A code of the grid as it stands, and any other as the top left.
  static constexpr QelDrwGridAnchor OrTopLeft(int code) {
    return QelDrwGridAnchor(IsCode(code) ? code : kFirstCode);
  }
  constexpr QelDrwGridAnchor(Column column, Row row)
      : code_(kRows * static_cast<int>(column) + static_cast<int>(row) + kFirstCode) {}

  constexpr int Code() const { return code_; }
  constexpr Column GetColumn() const {
    const int column = (code_ - kFirstCode) / kRows;
    return column >= 0 && column < kRows ? static_cast<Column>(column) : Column::Left;
  }
  constexpr Row GetRow() const {
    // From -2 to 2: a code below the first reads as the top row.
    const int row = (code_ - kFirstCode) % kRows;
    return row > 0 ? static_cast<Row>(row) : Row::Top;
  }
  /// The column counted from the left, and the row from the top or from the bottom, 0 to 2.
  constexpr int ColumnFromLeft() const { return static_cast<int>(GetColumn()); }
  constexpr int RowFromTop() const { return static_cast<int>(GetRow()); }
  constexpr int RowFromBottom() const { return kRows - 1 - RowFromTop(); }

  /// The same column at another row, and the same row in another column.
  constexpr QelDrwGridAnchor WithRow(Row row) const { return {GetColumn(), row}; }
  constexpr QelDrwGridAnchor WithColumn(Column column) const { return {column, GetRow()}; }

  /// The justification of a text that stands in the column: left, centred or right.
  constexpr QelDrwJustification Justification() const {
    return static_cast<QelDrwJustification>(static_cast<int>(GetColumn()) + 1);
  }
  /// The column of a justification of a text; only left, centred and right have one.
  static constexpr bool ColumnOf(QelDrwJustification justification, Column& column) {
    const int value = static_cast<int>(justification);
    if (value < 1 || value > kRows) return false;
    column = static_cast<Column>(value - 1);
    return true;
  }

 private:
  int code_;
};
