/*
 * Makes tables through the view's factory and reads them back in two ways: through the table
 * interface, as texts, merge codes, borders and counts, and through the attribute that stores the
 * cell words. A test can thus change a table by one way and check it by the other. NamedTable
 * gives each cell a text of its own, which shows where cells go. Rows and columns count from 1.
 */
#pragma once

#include "QelDrwTableWords.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

/// Tables made in a view through its factory, and read through their attributes.
class PublicTableTest : public ViewTest {
 protected:
  using Keys = QelKeySetDraftCatalog;

  /// rows x columns cells of 10 by 30, the top-left corner at (100, 50).
  QelIDftTable_var NewTable(int rows, int columns, double height = 10, double width = 30) const {
    const double position[2] = {100, 50};
    QelIDftTable_var table;
    // A failed creation is reported here, but the function still returns, so the caller may get an
    // empty table variable.
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateTable(position, rows, columns, height, width,
                                                    table.Out(), nullptr),
              kQelOk);
    return table;
  }

  /// A table whose cells show "r.c".
  QelIDftTable_var NamedTable(int rows, int columns) const {
    QelIDftTable_var table = NewTable(rows, columns);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) SetText(table, r, c, Name(r, c));
    }
    return table;
  }

  // Cell (2, 3) is named "2.3". The dot keeps the names distinct for larger tables too: "1.12" and
  // "11.2".
  static QelUnicodeString Name(int row, int column) {
    return QelUnicodeString(std::to_string(row) + "." + std::to_string(column));
  }

  static QelIDrwText_var Cell(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    return text;
  }

  static QelUnicodeString Text(const QelIDftTable_var& table, int row, int column) {
    QelUnicodeString string;
    // A missing text gives an empty string instead of a crash, so Texts can walk over any cell of
    // the table.
    if (const QelIDrwText_var text = Cell(table, row, column)) text->GetString(string, 0, 0);
    return string;
  }

  static void SetText(const QelIDftTable_var& table, int row, int column,
                      const QelUnicodeString& string) {
    // Unlike Text, this uses the cell without testing it, so the position must have a text.
    Cell(table, row, column)->SetString(string, 0, 1);
  }

  static QelISpecAttrAccess_var Access(const QelIDftTable_var& table) { return table.Get(); }

  static std::vector<int> Words(const QelIDftTable_var& table) {
    // The raw integers as stored, without the table interface in between. They are returned by
    // value, so they outlive the temporary list.
    return Access(table)->GetIntegers(Keys::GetKeyDrwTableCellAttributeList()).Items();
  }

  /// The merge codes of the displayed cells, row by row.
  static std::vector<int> Merges(const QelIDftTable_var& table) {
    QelRawCollint codes;
    EXPECT_EQ(table->GetMergeInfos(codes), kQelOk);
    return codes.Items();
  }

  static std::vector<int> Borders(const QelIDftTable_var& table) {
    QelRawCollint borders;
    EXPECT_EQ(table->GetCellBorders(borders), kQelOk);
    return borders.Items();
  }

  static int Rows(const QelIDftTable_var& table) {
    // Starts at 0 so that a call that sets nothing makes the loops over the rows do nothing.
    int rows = 0;
    table->GetNbRows(&rows);
    return rows;
  }
  static int Columns(const QelIDftTable_var& table) {
    int columns = 0;
    table->GetNbColumns(&columns);
    return columns;
  }

  static std::vector<QelUnicodeString> Texts(const QelIDftTable_var& table) {
    std::vector<QelUnicodeString> texts;
    // Row by row, the same order as in Merges: a named 2 x 2 table gives "1.1", "1.2", "2.1",
    // "2.2".
    for (int r = 1; r <= Rows(table); ++r) {
      for (int c = 1; c <= Columns(table); ++c) texts.push_back(Text(table, r, c));
    }
    return texts;
  }
};
