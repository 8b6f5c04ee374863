/*
 * Builds tables through the view's annotation factory and reads them back in two ways for the
 * table model tests. MakeTable gives the cells known texts; the text helpers then recover them
 * from the stored cell list or through the table's own cell lookup, so a test can tell stored
 * order from displayed order. The other helpers reach raw attributes directly, without passing
 * through the model's setters.
 */
#pragma once

#include <string>
#include <vector>

#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/ViewTest.h"

/// Tables made through the view's factory, whose cell (r, c) shows "rc".
class TableModelFixture : public ViewTest {
 protected:
  using Keys = QelKeySetDraftCatalog;

  // The strings are appended row by row, so 2 rows and 3 columns give 11, 12, 13, 21, 22, 23.
  // Beyond 9 the texts are no longer unique: (1, 11) and (11, 1) both read "111".
  QelIDftTable_var MakeTable(int rows, int columns, double x = 100, double y = 50) {
    QelListValQelUnicodeString strings;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        strings.Append(QelUnicodeString(std::to_string(r) + std::to_string(c)));
      }
    }
    const QelIDftAnnotationFactory_var factory = view;
    const double position[2] = {x, y};
    QelIDftTable_var table;
    // EXPECT only records a failed creation; the test goes on with whatever handle the factory
    // left.
    EXPECT_EQ(factory->CreateDftTable(position, rows, columns, strings, table.Out()), kQelOk);
    return table;
  }

  static QelIDrwTableModel_var Model(const QelIDftTable_var& table) { return table; }
  static QelISpecAttrAccess_var Attributes(const QelIDftTable_var& table) { return table; }

  // A cell that does not offer the text interface gives the text of a default string.
  static std::string TextOf(const QelBaseUnknown_var& cell) {
    const QelIDrwText_var text = cell;
    QelUnicodeString string;
    if (text) text->GetString(string, 0, 0);
    return string.ToUtf8();
  }

  /// The texts of the cell list, in stored order.
  static std::vector<std::string> StoredTexts(const QelIDftTable_var& table) {
    std::vector<std::string> texts;
    for (const auto& cell : Attributes(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList())) {
      texts.push_back(TextOf(cell));
    }
    return texts;
  }

  /// The texts of the displayed cells, row by row.
  static std::vector<std::string> DisplayedTexts(const QelIDftTable_var& table) {
    int rows = 0;
    int columns = 0;
    table->GetNbRows(&rows);
    table->GetNbColumns(&columns);
    std::vector<std::string> texts;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) texts.push_back(CellText(table, r, c));
    }
    return texts;
  }

  // The result of GetCell is not looked at, as TextOf copes with a null text.
  static std::string CellText(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    return TextOf(text);
  }

  static const QelRawCollint& Words(const QelIDftTable_var& table) {
    return Attributes(table)->GetIntegers(Keys::GetKeyDrwTableCellAttributeList());
  }
  static void SetWords(const QelIDftTable_var& table, QelRawCollint words) {
    Attributes(table)->SetIntegers(Keys::GetKeyDrwTableCellAttributeList(), std::move(words));
  }
  // Writes the attribute itself, so a test can also store a transform that is out of range, such
  // as 9.
  static void SetTransform(const QelIDftTable_var& table, int transform) {
    Attributes(table)->SetInteger(Keys::GetKeyDrwTableInvertAtt(), transform);
  }
  static int GlobalParameter(const QelIDftTable_var& table) {
    return Attributes(table)->GetInteger(Keys::GetKeyDrwTableGlobalParameter());
  }
};
