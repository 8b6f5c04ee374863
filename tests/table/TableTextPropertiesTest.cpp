/*
 * Changes the text of table cells through the property, sub-table and editor interfaces, then
 * checks the result cell by cell. The four handles of the fixture lead to one table of 4 rows and
 * 3 columns, so a selection made through the editor decides which cells the other two act on.
 * Without a selection, properties such as colour or unit display go to the whole table, while an
 * anchor point goes to the table itself. Stored codes are read from the cells directly, not
 * through the interface that wrote them. Googletest builds the fixture anew for each test, so no
 * selection or edit carries over.
 */
#include <limits>

#include "QelDrwPackedColor.h"
#include "QelIDftSubTable.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/support/RichText.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

class TableTextPropertiesTest : public PublicTableTest {
 protected:
  // Reads the cell itself, whatever the selection is. The range 0, 0 stands for the whole text.
  // The result of the call is dropped, so a read that writes nothing shows as -1.
  static int CellProperty(const QelIDftTable_var& table, int row, int column, Property property) {
    int value = -1;
    int uniform = 0;
    Cell(table, row, column)->GetTextProperty(property, 0, 0, value, uniform);
    return value;
  }
  static int CellParameter(const QelIDftTable_var& table, int row, int column,
                           Parameter parameter) {
    int value = -1;
    Cell(table, row, column)->GetTextParameter(parameter, value);
    return value;
  }
  double CellSize() const {
    double size = 0;
    int uniform = 0;
    Cell(table, 1, 1)->GetTextProperty(Property::Size, 0, 0, size, uniform);
    return size;
  }
  // The start value 0 is none of the anchor codes 1 to 9, so a call that writes nothing cannot
  // pass for an anchor.
  static int Anchor(const QelIDftTable_var& table, int row, int column) {
    int anchor = 0;
    table->GetCellAlignment(row, column, &anchor);
    return anchor;
  }

  // Members are initialised in the order of their declaration, so the table must stay ahead of the
  // three handles that are made from it.
  const QelIDftTable_var table = NamedTable(4, 3);
  const QelIDrwTextProperties_var properties = table.Get();
  const QelIDftTableEditor_var editor = table.Get();
  const QelIDftSubTable_var cells = table.Get();
};

TEST_F(TableTextPropertiesTest, BoldGoesToTheSelectedRowsAndIsReadOverAllCells) {
  ASSERT_EQ(editor->SelectRows(2, 3), kQelOk);
  ASSERT_EQ(properties->SetBold(1), kQelOk);
  for (int row = 1; row <= 4; ++row) {
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(CellProperty(table, row, column, Property::Bold) != 0, row == 2 || row == 3)
          << row << ", " << column;
    }
  }
  // Rows 2 and 3 are still selected here and both are bold, so the value is uniform.
  QelBoolean bold = 0;
  EXPECT_EQ(properties->GetBold(bold), kQelOk);
  EXPECT_EQ(bold, 1);
  // With no selection the read covers the whole table, where rows 1 and 4 are not bold. The 1 left
  // from the read before shows that the call writes its output even when it answers
  // kQelNotUniform.
  editor->UnselectAll();
  EXPECT_EQ(properties->GetBold(bold), kQelNotUniform);
  EXPECT_EQ(bold, 0);
}

TEST_F(TableTextPropertiesTest, AWholeCellColourIsItsGraphicColourAndReadsBackFromItsCharacters) {
  ASSERT_EQ(properties->SetTextColor(255, 0, 0, 7), kQelOk);
  // Each start value differs from the one expected, so the four comparisons hold only if the call
  // writes all four outputs. The alpha of 7 is not kept: 255 comes back.
  unsigned red = 0, green = 9, blue = 9, alpha = 0;
  EXPECT_EQ(properties->GetTextColor(red, green, blue, alpha), kQelOk);
  EXPECT_EQ(std::vector<unsigned>({red, green, blue, alpha}),
            std::vector<unsigned>({255, 0, 0, 255}));
  QelVisPropertiesValues values;
  // The same colour must show among the graphic properties of the last cell. A missing colour
  // counts as black, which fails the comparison with red.
  QelIVisProperties_var(Cell(table, 4, 3))
      ->GetPropertiesAtt(values, QelVisPropertyType::Color, QelVisGeometry::Lines);
  EXPECT_EQ(values.color.value_or(kQelBlack).Opaque(), (QelColor{255, 0, 0}));

  // A colour of the interface packs as 0xRRGGBBFF whatever the alpha given.
  ASSERT_EQ(properties->SetTextColor(10, 20, 30, 40), kQelOk);
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E, and the last byte is 0xFF in place of the 40 given.
  EXPECT_EQ(static_cast<unsigned>(CellProperty(table, 2, 2, Property::Color)), 0x0A141EFFU);
}

TEST_F(TableTextPropertiesTest, ScriptsAndLineSpacingModesAreStoredInTheCellsOwnCodes) {
  // The arguments are first row, first column, last row, last column: this takes cells (1, 1) and
  // (1, 2), and row 2 stays as the control.
  editor->SelectCells(1, 1, 1, 2);
  ASSERT_EQ(properties->SetSubscript(1), kQelOk);
  // The cell holds code 2 for a subscript, while the interface below turns it back into a plain 1.
  EXPECT_EQ(CellProperty(table, 1, 2, Property::Subscript), 2);
  EXPECT_EQ(CellProperty(table, 2, 2, Property::Subscript), 0);
  QelBoolean subscript = 0;
  EXPECT_EQ(properties->GetSubscript(subscript), kQelOk);
  EXPECT_EQ(subscript, 1);

  // A mode that the interface does not name is stored as bottom to top, as a text stores it.
  using Mode = QelDrwLineSpacingDefinition;
  // A row gives the number set, the code that the cell then holds, and the mode read back: 2 is
  // stored as 1 and read as BaseToCap. The order matters. The values 0, 4 and the smallest int
  // come after a non-zero code, so falling back to 0 is a visible change and not the state left by
  // the row before.
  const struct {
    int set;
    int stored;
    Mode read;
  } cases[] = {{1, 0, Mode::BottomToTop}, {2, 1, Mode::BaseToCap},
               {3, 3, Mode::BaseToBase},  {0, 0, Mode::BottomToTop},
               {2, 1, Mode::BaseToCap},   {4, 0, Mode::BottomToTop},
               {3, 3, Mode::BaseToBase},  {std::numeric_limits<int>::min(), 0, Mode::BottomToTop}};
  for (const auto& each : cases) {
    ASSERT_EQ(properties->SetLineSpacingMode(Mode{each.set}), kQelOk) << each.set;
    EXPECT_EQ(CellParameter(table, 1, 1, Parameter::LineSpacingMode), each.stored) << each.set;
    // Row 2 is outside the selection and must keep its 0 through all the rows.
    EXPECT_EQ(CellParameter(table, 2, 1, Parameter::LineSpacingMode), 0) << each.set;
    Mode read = Mode::BaseToBase;
    EXPECT_EQ(properties->GetLineSpacingMode(read), kQelOk);
    EXPECT_EQ(read, each.read) << each.set;
  }
  // A stored value that names no mode reads as bottom to top.
  ASSERT_EQ(Cell(table, 1, 1)->SetTextParameter(Parameter::LineSpacingMode, 7), kQelOk);
  // Both selected cells get the 7. With one of them alone changed, the read could answer
  // kQelNotUniform instead of showing how an unknown code is read.
  ASSERT_EQ(Cell(table, 1, 2)->SetTextParameter(Parameter::LineSpacingMode, 7), kQelOk);
  Mode read = Mode::BaseToBase;
  EXPECT_EQ(properties->GetLineSpacingMode(read), kQelOk);
  EXPECT_EQ(read, Mode::BottomToTop);
}

TEST_F(TableTextPropertiesTest, EveryUnitDisplayModeButHiddenShowsTheUnitInTheCells) {
  using Mode = QelDrwUnitDisplayMode;
  for (const int mode : {2, -1, std::numeric_limits<int>::min(), 0, 1}) {
    // Puts the cells in the opposite state first: shown before mode 0, hidden before the others.
    // Without this step a call that did nothing could pass.
    ASSERT_EQ(cells->SetUnitDisplayMode(mode == 0 ? Mode::Shown : Mode::Hidden), kQelOk);
    EXPECT_EQ(cells->SetUnitDisplayMode(Mode{mode}), kQelOk) << mode;
    EXPECT_EQ(CellParameter(table, 1, 1, Parameter::UnitDisplay), mode != 0) << mode;
    EXPECT_EQ(CellParameter(table, 4, 3, Parameter::UnitDisplay), mode != 0) << mode;
    // 7 is neither Shown nor Hidden, so the comparison below proves that the mode was written.
    Mode read = Mode{7};
    EXPECT_EQ(properties->GetUnitDisplayMode(read), kQelOk);
    EXPECT_EQ(read, mode != 0 ? Mode::Shown : Mode::Hidden) << mode;
  }
  // The same rule through the other interface: an unnamed mode, 2, turns the hidden unit back to
  // shown, stored as 1.
  ASSERT_EQ(properties->SetUnitDisplayMode(Mode::Hidden), kQelOk);
  EXPECT_EQ(properties->SetUnitDisplayMode(Mode{2}), kQelOk);
  EXPECT_EQ(CellParameter(table, 2, 2, Parameter::UnitDisplay), 1);
}

TEST_F(TableTextPropertiesTest, JustificationMovesTheCellAnchorsAcrossAndKeepsTheirHeight) {
  // The two cells start at different sides and heights. A step of 3 in the code moves an anchor
  // across and keeps its height, so centring takes 3 to 6 and 7 to 4.
  table->SetCellAlignment(1, 1, 3);
  table->SetCellAlignment(1, 2, 7);
  editor->SelectCells(1, 1, 1, 2);
  QelDrwJustification justification = QelDrwJustification::Justified;
  // The two anchors lie on different sides, so the answer is kQelNotUniform, yet Left is still
  // written over the start value. Left is the side of the first cell.
  EXPECT_EQ(properties->GetJustification(justification), kQelNotUniform);
  EXPECT_EQ(justification, QelDrwJustification::Left);
  ASSERT_EQ(properties->SetJustification(QelDrwJustification::Center), kQelOk);
  EXPECT_EQ(std::pair(Anchor(table, 1, 1), Anchor(table, 1, 2)), std::pair(6, 4));
  // A cell outside the selection keeps the anchor it was created with.
  EXPECT_EQ(Anchor(table, 2, 1), 1);

  // None of the three, however large, is refused and changes no cell.
  for (const int refused :
       {0, 4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    // 0 and 4 lie just outside the accepted values 1 to 3, and the two limits of int catch a range
    // check that overflows or tests one end alone.
    EXPECT_EQ(properties->SetJustification(static_cast<QelDrwJustification>(refused)),
              kQelInvalidArg)
        << refused;
  }
  EXPECT_EQ(std::pair(Anchor(table, 1, 1), Anchor(table, 1, 2)), std::pair(6, 4));
}

TEST_F(TableTextPropertiesTest, TheAnchorPointIsTheTablesWithoutASelectionAndTheCellsWithOne) {
  // Nothing is selected, so the code goes to the table, and cell (1, 1) keeps its own anchor 1.
  ASSERT_EQ(properties->SetAnchorPoint(5), kQelOk);
  int anchor = 0;
  EXPECT_EQ(table->GetAnchorPoint(&anchor), kQelOk);
  EXPECT_EQ(anchor, 5);
  EXPECT_EQ(Anchor(table, 1, 1), 1);

  // With one cell selected the same two calls work on that cell: 9 is set and read there, while
  // the table still answers 5.
  editor->SelectCells(2, 2, 2, 2);
  ASSERT_EQ(properties->SetAnchorPoint(9), kQelOk);
  EXPECT_EQ(properties->GetAnchorPoint(anchor), kQelOk);
  EXPECT_EQ(anchor, 9);
  table->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 5);
}

TEST_F(TableTextPropertiesTest, RefusalsLeaveTheCellsAlone) {
  // Taken before the refused call, so the test does not depend on the size that a new cell has.
  const double size = CellSize();
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize / 2), kQelInvalidArg);
  EXPECT_EQ(CellSize(), size);
  EXPECT_EQ(properties->SetScaleMode(2), kQelInvalidArg);
  // Counts the failed checks with this message and removes them. That is why the count further
  // down is 2 and not 3.
  EXPECT_EQ(TakeFailedChecks("Invalid scale mode!"), 1);
  QelDrwFrameType frame{};
  EXPECT_EQ(properties->GetFrameType(frame), kQelNotImplemented);
  // 10 and 0 are the neighbours of the valid range 1 to 9. Each refusal also raises a failed
  // check.
  EXPECT_EQ(cells->SetCellAnchor(10), kQelInvalidArg);
  EXPECT_EQ(cells->SetCellAnchor(0), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  EXPECT_EQ(Anchor(table, 1, 1), 1);
  // The change is told to the display, and is not the table's to make.
  EXPECT_EQ(properties->Refresh(0), kQelFail);
}

TEST_F(TableTextPropertiesTest, ASubTableReadsTheFirstCellAndTellsWhenAnotherDiffers) {
  // Only the middle cell of row 3 gets the other font, so the first cell of the selection, (3, 1),
  // differs from a later one.
  Cell(table, 3, 2)->SetTextProperty(Property::Font, 0, 0, QelUnicodeString("Other"));
  editor->SelectRows(3, 3);
  QelUnicodeString font;
  int uniform = 0;
  EXPECT_EQ(cells->GetProperty(Property::Font, font, uniform), kQelNotUniform);
  QelUnicodeString first;
  Cell(table, 3, 1)->GetTextProperty(Property::Font, 0, 0, first, uniform);
  EXPECT_EQ(font, first);
  // Cell (3, 3) alone is uniform and has the font of cell (3, 1), which shows that the edit of (3,
  // 2) did not spread.
  editor->SelectCells(3, 3, 3, 3);
  EXPECT_EQ(cells->GetProperty(Property::Font, font, uniform), kQelOk);
  EXPECT_EQ(font, first);

  // A first cell whose own runs differ is not uniform, alone as it is.
  Cell(table, 1, 1)->SetString(QelUnicodeString("ab"), 0, 1);
  // Positions count from 1, so this makes the "a" bold and leaves the "b", giving one cell with
  // two runs.
  Cell(table, 1, 1)->SetTextProperty(Property::Bold, 1, 1, 1);
  editor->SelectCells(1, 1, 1, 1);
  int bold = 0;
  EXPECT_EQ(cells->GetProperty(Property::Bold, bold, uniform), kQelNotUniform);
  EXPECT_EQ(uniform, 0);
}

TEST_F(TableTextPropertiesTest, CellsTakeEveryFrameValueAsTextsDo) {
  const QelIDrwText_var cell = Cell(table, 2, 2);
  ASSERT_EQ(cell->SetString(QelUnicodeString("ab"), 0, 1), kQelOk);
  // Reads the frame from the stored rich text, where the sign can be seen. A text of several runs
  // gives 99, which no check expects, so a split run fails the test.
  const auto frameOfCell = [&] {
    const auto runs = ReadRuns(
        QelISpecAttrAccess_var(cell)->GetString(QelKeySetDraftCatalog::GetKeyDrwTextRTFString()));
    return runs.Size() == 1 ? runs[1].Frame() : 99;
  };
  editor->SelectCells(2, 2, 2, 2);
  // A frame code is stored, its single run ending it; any other value ends the frame it has.
  for (const int written : {14, 17, 20, 22, 127, -127}) {
    SCOPED_TRACE(written);
    // Written as 5, the frame is stored as -5, because the single run also ends it. The loop then
    // tries the same foreign value twice: over that frame, which stays -5, and over no frame,
    // which stays 0.
    ASSERT_EQ(cells->SetProperty(Property::Frame, 5), kQelOk);
    EXPECT_EQ(frameOfCell(), -5);
    EXPECT_EQ(cells->SetProperty(Property::Frame, written), kQelOk);
    EXPECT_EQ(frameOfCell(), -5);
    EXPECT_EQ(cells->SetProperty(Property::Frame, 0), kQelOk);
    EXPECT_EQ(frameOfCell(), 0);
    EXPECT_EQ(cells->SetProperty(Property::Frame, written), kQelOk);
    EXPECT_EQ(frameOfCell(), 0);
  }
  // The sign turns the other way too: -21 is stored as 21.
  EXPECT_EQ(cells->SetProperty(Property::Frame, -21), kQelOk);
  EXPECT_EQ(frameOfCell(), 21);
}

TEST_F(TableTextPropertiesTest, ASelectionBeyondTheTableOrOfMoreThanOneCellIsRefused) {
  // Four selected cells and no selection at all are refused alike, since the call needs exactly
  // one cell. Each refusal raises one failed check, hence the 2.
  editor->SelectCells(1, 1, 2, 2);
  EXPECT_EQ(cells->SetFrameContent(table.Get()), kQelUnexpected);
  editor->UnselectAll();
  EXPECT_EQ(cells->SetFrameContent(table.Get()), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 2);

  // The columns must be selected before one is removed. The selection then still names column 3 in
  // a table that has two, and both reading and writing through it are refused.
  editor->SelectColumns(2, 3);
  ASSERT_EQ(table->RemoveColumn(3), kQelOk);
  int anchor = 0;
  EXPECT_EQ(cells->GetCellAnchor(anchor), kQelUnexpected);
  EXPECT_EQ(cells->SetTextParameter(Parameter::BackField, 0), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 2);
}

}  // namespace
