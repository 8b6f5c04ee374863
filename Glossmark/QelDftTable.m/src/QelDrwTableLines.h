#pragma once

// Rows or columns: what the table does alike along either takes one of these.

#include "QelIDrwTableModel.h"

/// The lines of a table that run one way. Its value is the letter that names their count at the
/// table model's interface.
enum class QelDrwTableLines : char { Rows = 'r', Columns = 'c' };

/// The lines that cross these.
constexpr QelDrwTableLines Across(QelDrwTableLines lines) {
  return lines == QelDrwTableLines::Rows ? QelDrwTableLines::Columns : QelDrwTableLines::Rows;
}

/// The letter of these lines at the table model's interface.
constexpr char LetterOf(QelDrwTableLines lines) { return static_cast<char>(lines); }

/// Whether a letter of the table model's interface names lines, and which.
constexpr bool LinesOfLetter(char letter, QelDrwTableLines& lines) {
  if (letter != LetterOf(QelDrwTableLines::Rows) && letter != LetterOf(QelDrwTableLines::Columns))
    return false;
  lines = static_cast<QelDrwTableLines>(letter);
  return true;
}

/// The displayed count of these lines, through the model.
inline QelResult GetDisplayedCount(QelIDrwTableModel& model, QelDrwTableLines lines, int& count) {
  return model.GetSize(count, LetterOf(lines), false);
}

/// The stored count of these lines, through the model; see `QelIDrwTableModel::SetSize`.
inline QelResult SetStoredCount(QelIDrwTableModel& model, QelDrwTableLines lines, int count) {
  return model.SetSize(count, LetterOf(lines));
}
