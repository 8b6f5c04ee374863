/*
 * Exercises how QelDrwTableServices sizes and styles one table of a bill: column widths measured
 * on a template text, merged title rows, the reversal of rows for a template anchored at the
 * bottom, and the angle. A test makes a table in the fixture's view, lets Prepare tie a BOMData
 * block to it, sets the block's fields, and then calls ManageColumnWidth or ApplyStyle. The
 * outcome is read back from the table through the static helpers. The styled table is also the
 * block's reference, so margins and borders come from the table under test itself.
 */
#include "BomFixture.h"
#include "QelAnnTable.h"
#include "QelDrwTableServices.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "tests/support/FailedChecks.h"

namespace {

class BomPieceStyle : public BomTest {
 protected:
  QelIDftTable_var Table(int rows, int columns) const {
    const double position[2] = {20, 250};
    QelIDftTable_var table;
    QelIAnnFactory_var(view)->CreateTable(position, rows, columns, 10, 10, table.Out(), nullptr);
    return table;
  }

  /// A block whose template is a text of the view and whose reference is `reference`.
  void Prepare(BOMData& block, const QelIDftTable_var& reference) const {
    const double position[2] = {0, 0};
    QelIDftText_var made;
    QelIDftAnnotationFactory_var(view)->CreateDftText(position, L"W", made.Out());
    block.templateText = made;
    // The properties are another interface of the template text itself, so an anchor that a test
    // sets through them belongs to the text the block holds as its template.
    block.textProperties = QelIDrwTextProperties_var(made).Get();
    block.table = reference.Get();
    block.view = view;
  }

  /// The width of the template's box when it shows `count` letters W.
  static double Measured(BOMData& block, int count) {
    // This overwrites the template's text and leaves the last measured string in it.
    block.templateText->SetString(QelUnicodeString(std::string(count, 'W')), 0, 1);
    QelMathPoint2D p1, p2, p3, p4;
    QelIDrwAnnotationComponent_var(block.templateText)->GetTextBox(p1, p2, p3, p4);
    return p1.DistanceTo(p2);
  }

  /// A table of two columns whose cells show `texts`, row after row.
  QelIDftTable_var Filled(int rows, std::initializer_list<const char16_t*> texts) const {
    const QelIDftTable_var table = Table(rows, 2);
    int cell = 0;
    for (const char16_t* text : texts) {
      QelIDrwText_var shown;
      // Rows and columns count from 1: the sixth text has cell 5 and goes to row 5 / 2 + 1 = 3,
      // column 5 % 2 + 1 = 2.
      table->GetCell(cell / 2 + 1, cell % 2 + 1, QelIDrwText::kIID,
                     reinterpret_cast<void**>(shown.Out()));
      if (shown) shown->SetString(QelUnicodeString(text), 0, 1);
      ++cell;
    }
    return table;
  }

  /// The texts of the cells as they are shown, row after row.
  static std::vector<std::string> Texts(const QelIDftTable_var& table) {
    int rows = 0, columns = 0;
    table->GetNbRows(&rows);
    table->GetNbColumns(&columns);
    std::vector<std::string> texts;
    // Cells covered by a merge are listed too, so a table of 3 rows and 2 columns gives six texts
    // whatever is merged.
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= columns; ++column)
        texts.push_back(Text(table, row, column).ToUtf8());
    }
    return texts;
  }

  /// The columns of the merged block that the row's first cell belongs to; 0 when it is in none.
  static int MergedColumns(const QelIDftTable_var& table, int row) {
    int first = 0, firstColumn = 0, rows = 0, columns = 0, content = 0, contentColumn = 0;
    table->GetMergeInfo(row, 1, &first, &firstColumn, &rows, &columns, &content, &contentColumn);
    return columns;
  }

  static int Alignment(const QelIDftTable_var& table, int row) {
    int alignment = 0;
    table->GetCellAlignment(row, 1, &alignment);
    return alignment;
  }

  static int Border(const QelIDftTable_var& table, int row, int column) {
    // Starts at -1 so that a call that writes nothing is not mistaken for 0, a cell without
    // borders.
    int border = -1;
    table->GetCellBorder(row, column, &border);
    return border;
  }

  static float Width(const QelIDftTable_var& table, int column) {
    float width = 0;
    table->GetColumnWidth(column, &width);
    return width;
  }
};

TEST_F(BomPieceStyle, ColumnsAreAsWideAsTheirCharactersOfTheTemplateAndScaleToATarget) {
  const QelIDftTable_var table = Table(2, 2);
  BOMData block;
  Prepare(block, table);
  // These are counts of characters, not lengths: the columns should hold 12 and 4 letters W.
  block.columnWidths = {12, 4};
  float rowMargin = 0, columnMargin = 0;
  table->GetMargins(&rowMargin, &columnMargin);
  // The expected width is the measured box plus a margin on both sides. That margin is the first
  // value GetMargins gives, not the one read into columnMargin.
  const double twelve = Measured(block, 12) + 2 * rowMargin,
               four = Measured(block, 4) + 2 * rowMargin;
  ASSERT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelOk);
  EXPECT_NEAR(Width(table, 1), twelve, 1e-4);
  EXPECT_NEAR(Width(table, 2), four, 1e-4);

  // A target scales both columns by one factor, so their sum becomes 100 while their ratio stays:
  // widths of 60 and 20 would become 75 and 25.
  block.targetWidth = 100;
  ASSERT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelOk);
  EXPECT_NEAR(Width(table, 1) + Width(table, 2), 100, 1e-3);
  EXPECT_NEAR(Width(table, 1) / Width(table, 2), twelve / four, 1e-4);

  // A count of widths that is not the table's, or no template, sets nothing.
  block.columnWidths = {3};
  EXPECT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelFail);
  // With dataOnly set, the same list of one width for two columns no longer makes the call fail.
  block.dataOnly = 1;
  EXPECT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelOk);
}

TEST_F(BomPieceStyle, ARecapitulationPieceMergesItsThreeTitleRows) {
  const QelIDftTable_var table = Table(5, 2);
  BOMData block;
  Prepare(block, table);
  ASSERT_EQ(block.textProperties->SetAnchorPoint(8), kQelOk);
  int anchor = 0;
  block.textProperties->GetAnchorPoint(anchor);
  ASSERT_EQ(anchor, 8);
  block.recapLine = 1;
  // The recapitulation merges three rows here although titleRows is 4; row 4 is checked below to
  // be in no merged block.
  block.titleRows = 4;
  ASSERT_EQ(QelDrwTableServices::ApplyStyle(block, table.Get()), kQelOk);
  for (int row = 1; row <= 3; ++row) {
    int first = 0, firstColumn = 0, rows = 0, columns = 0, content = 0, contentColumn = 0;
    table->GetMergeInfo(row, 1, &first, &firstColumn, &rows, &columns, &content, &contentColumn);
    EXPECT_EQ(columns, 2) << row;
    int border = -1;
    table->GetCellBorder(row, 2, &border);
    // Of the merged rows, just the last one, next to the rows below the title, carries a line.
    EXPECT_EQ(border, row == 3 ? 8 : 0) << row;
    int alignment = 0;
    table->GetCellAlignment(row, 1, &alignment);
    EXPECT_EQ(alignment, 7) << row;
  }
  int columns = 0, first = 0, firstColumn = 0, rows = 0, content = 0, contentColumn = 0;
  table->GetMergeInfo(4, 1, &first, &firstColumn, &rows, &columns, &content, &contentColumn);
  EXPECT_EQ(columns, 0);
}

TEST_F(BomPieceStyle, AnUpwardPieceMergesItsTitleRowWhereTheInversionPutsIt) {
  // "T1 T2 / a b / c d", its template anchored at the bottom: the rows go up, the title last.
  const QelIDftTable_var table = Filled(3, {u"T1", u"T2", u"a", u"b", u"c", u"d"});
  BOMData block;
  Prepare(block, table);
  ASSERT_EQ(block.textProperties->SetAnchorPoint(3), kQelOk);
  block.titleRows = 1;
  ASSERT_EQ(QelDrwTableServices::ApplyStyle(block, table.Get()), kQelOk);
  // The rows are reversed as a whole while the cells of a row keep their order. Merging the title
  // keeps the text of its first cell, so T2 is gone.
  EXPECT_EQ(Texts(table), (std::vector<std::string>{"c", "d", "a", "b", "T1", ""}));
  EXPECT_EQ(MergedColumns(table, 1), 0);
  EXPECT_EQ(MergedColumns(table, 2), 0);
  EXPECT_EQ(MergedColumns(table, 3), 2);
  EXPECT_EQ(Alignment(table, 3), 1);
  // The line under the title, which the inversion turns with it, now lies between it and the
  // rows that it heads.
  for (int column = 1; column <= 2; ++column) {
    EXPECT_EQ(Border(table, 3, column), kQelBorderTop) << column;
    // Row 2 may have other borders as well, so the bottom bit is masked out; the title row above
    // must have exactly the top one.
    EXPECT_EQ(Border(table, 2, column) & kQelBorderBottom, kQelBorderBottom) << column;
  }
}

TEST_F(BomPieceStyle, AnUpwardRecapitulationPieceMergesItsThreeTitleRowsAtTheBottom) {
  const QelIDftTable_var table =
      Filled(5, {u"R", u"", u"S", u"", u"P", u"Q", u"a", u"b", u"c", u"d"});
  BOMData block;
  Prepare(block, table);
  ASSERT_EQ(block.textProperties->SetAnchorPoint(9), kQelOk);
  block.recapLine = 1;
  block.titleRows = 3;
  ASSERT_EQ(QelDrwTableServices::ApplyStyle(block, table.Get()), kQelOk);
  // Title rows 1, 2 and 3 end up as rows 5, 4 and 3, and Q is lost when its row is merged.
  EXPECT_EQ(Texts(table),
            (std::vector<std::string>{"c", "d", "a", "b", "P", "", "S", "", "R", ""}));
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(MergedColumns(table, row), 0) << row;
  for (int row = 3; row <= 5; ++row) {
    EXPECT_EQ(MergedColumns(table, row), 2) << row;
    EXPECT_EQ(Alignment(table, row), 7) << row;
    // Row 3 holds P, the title row nearest to the data, and it alone has the line, on its upper
    // side after the reversal.
    EXPECT_EQ(Border(table, row, 2), row == 3 ? kQelBorderTop : 0) << row;
  }
}

TEST_F(BomPieceStyle, OutsideUpdateModeThePieceKeepsItsAngle) {
  const QelIDftTable_var table = Table(2, 2);
  BOMData block;
  Prepare(block, table);
  // The block's angle differs from the 20 set on the table, so applying it would show in the
  // orientation read back; updateMode is left as the block was made.
  block.angle = 0.5;
  QelIDrwAnnotation_var(table)->SetOrientation(20);
  ASSERT_EQ(QelDrwTableServices::ApplyStyle(block, table.Get()), kQelOk);
  EXPECT_NEAR(QelIDrwAnnotation_var(table)->GetOrientation(), 20, 1e-9);
}

}  // namespace
