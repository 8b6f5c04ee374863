/*
 * Checks where a graphic property set on a table ends up: on the table's own lines, on the texts
 * of its cells, or on both. That depends on the sub-element asked for and on whether cells are
 * selected. The fixture holds two interfaces of one table, so a selection made through the editor
 * changes what the property calls act on. The tests set a property, then read the table and single
 * cells separately.
 */
#include "QelIDftTableEditor.h"

#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using Type = QelVisPropertyType;
using Geometry = QelVisGeometry;
using Sub = QelVisSubElement;

constexpr QelColor kRed{255, 0, 0};
constexpr QelColor kGreen{0, 128, 0};

class TableGraphicPropertiesTest : public PublicTableTest {
 protected:
  /// The colour that the table's own lines have.
  QelColor TableColor() const {
    QelVisPropertiesValues values;
    QelIVisProperties_var(table.Get())
        ->GetPropertiesAtt(values, Type::Color, Geometry::Lines, Sub::Shapes);
    // A colour that was not returned reads as black, so black here means either unset or set to
    // black.
    return values.color.value_or(kQelBlack).Opaque();
  }
  QelColor CellColor(int row, int column) const {
    QelVisPropertiesValues values;
    QelIVisProperties_var(Cell(table, row, column))
        ->GetPropertiesAtt(values, Type::Color, Geometry::Lines);
    return values.color.value_or(kQelBlack).Opaque();
  }
  QelResult SetColor(QelColor color, Sub sub, Type type = Type::Color) const {
    // The values carry a colour and a line type together, and the type argument says which of them
    // is meant.
    return properties->SetPropertiesAtt({.color = color, .lineType = 2}, type, Geometry::Lines,
                                        sub);
  }

  // Must stay first of the three, as the other two are obtained from it during construction.
  const QelIDftTable_var table = NamedTable(2, 3);
  const QelIVisProperties_var properties = table.Get();
  const QelIDftTableEditor_var editor = table.Get();
};

TEST_F(TableGraphicPropertiesTest, WithCellsSelectedAColourGoesToThemAloneAndTheLinesKeepTheirs) {
  editor->SelectCells(1, 2, 1, 3);
  // While cells are selected, this call leaves the table's own lines black.
  QelILineicGraphicProperties_var(table.Get())->SetColor(0, 0, 255);
  EXPECT_EQ(TableColor(), kQelBlack);

  ASSERT_EQ(SetColor(kRed, Sub::Texts), kQelOk);
  EXPECT_EQ(TableColor(), kQelBlack);
  // Row by row, so the two reds are cells (1, 2) and (1, 3), exactly the selection.
  const std::vector<QelColor> expected = {kQelBlack, kRed, kRed, kQelBlack, kQelBlack, kQelBlack};
  std::vector<QelColor> colors;
  for (int row = 1; row <= 2; ++row) {
    for (int column = 1; column <= 3; ++column) colors.push_back(CellColor(row, column));
  }
  EXPECT_EQ(colors, expected);
  // The selected texts take a colour but refuse a line type.
  EXPECT_EQ(SetColor(kRed, Sub::Texts, Type::LineType), kQelFail);

  // The selection's colour is read from its texts.
  QelVisPropertiesValues values;
  EXPECT_EQ(properties->GetPropertiesAtt(values, Type::Color, Geometry::Lines, Sub::Texts), kQelOk);
  EXPECT_EQ(values.color.value_or(kQelBlack).Opaque(), kRed);
}

TEST_F(TableGraphicPropertiesTest, WithoutASelectionAColourGoesToEveryCellAndToTheTable) {
  QelILineicGraphicProperties_var(table.Get())->SetColor(0, 128, 0);
  EXPECT_EQ(TableColor(), kGreen);
  // Set through the line interface, the colour stays on the table. The cells are reached by the
  // call for the whole table that follows.
  EXPECT_EQ(CellColor(1, 1), kQelBlack);

  ASSERT_EQ(SetColor(kRed, Sub::Whole), kQelOk);
  EXPECT_EQ(TableColor(), kRed);
  EXPECT_EQ(CellColor(2, 3), kRed);
  QelVisPropertiesValues values;
  EXPECT_EQ(properties->GetPropertiesAtt(values, Type::Color, Geometry::Lines, Sub::Whole), kQelOk);

  // One differing cell makes the colour of the whole no longer uniform.
  Cell(table, 2, 2)->SetTextProperty(QelDrwTextProperty::Color, 0, 0, 0x00FF00FF);
  EXPECT_EQ(properties->GetPropertiesAtt(values, Type::Color, Geometry::Lines, Sub::Whole),
            kQelNotUniform);
}

TEST_F(TableGraphicPropertiesTest, DisplayPropertiesReachTheTableAndThoseOfTheLayerTheCells) {
  ASSERT_EQ(properties->SetPropertiesAtt({.pickable = false}, Type::Pick, Geometry::General),
            kQelOk);
  QelVisPropertiesValues values;
  properties->GetPropertiesAtt(values, Type::Pick, Geometry::General);
  EXPECT_EQ(values.pickable, false);
  QelVisPropertiesValues cell;
  QelIVisProperties_var(Cell(table, 1, 1))->GetPropertiesAtt(cell, Type::Pick, Geometry::General);
  // The cell may answer true or leave the value unset. Just an explicit false would mean that the
  // table's setting had reached it.
  EXPECT_NE(cell.pickable, std::optional(false));

  // Unlike picking, hiding the table is passed on to its cells.
  ASSERT_EQ(properties->SetPropertiesAtt({.shown = false}, Type::Show, Geometry::General), kQelOk);
  QelIVisProperties_var(Cell(table, 1, 1))->GetPropertiesAtt(cell, Type::Show, Geometry::General);
  EXPECT_EQ(cell.shown, std::optional(false));
}

TEST_F(TableGraphicPropertiesTest, TheStandardLinesAreBlackSolidAndThin) {
  QelVisPropertiesValues values;
  EXPECT_EQ(properties->GetStandardProperties(values, Type::All, Geometry::Lines),
            kQelStandardValue);
  // The fallback is red on purpose: with black, a colour that was never returned would pass as the
  // expected one.
  EXPECT_EQ(values.color.value_or(kRed).Opaque(), kQelBlack);
  EXPECT_EQ(values.width, 1);
  EXPECT_EQ(values.lineType, 1);
  EXPECT_EQ(properties->IsGeometrySupported(Geometry::Lines), kQelOk);
  EXPECT_EQ(properties->IsGeometrySupported(Geometry::General), kQelOk);
  EXPECT_EQ(properties->IsGeometrySupported(Geometry::Fill), kQelFail);
}

TEST_F(TableGraphicPropertiesTest, AnEditorAppliesAPropertyToTheSelectionWhenThereIsOne) {
  // Both start from values that no answer should give, so the pairs below prove that the call
  // wrote them.
  Geometry geometry = Geometry::Fill;
  Sub sub = Sub::FrameFill;
  EXPECT_EQ(properties->GetKindGeometry(Type::Width, geometry, sub), kQelOk);
  EXPECT_EQ(std::pair(geometry, sub), std::pair(Geometry::Lines, Sub::Whole));
  EXPECT_EQ(properties->GetKindGeometry(Type::Pick, geometry, sub), kQelOk);
  EXPECT_EQ(std::pair(geometry, sub), std::pair(Geometry::General, Sub::Whole));
  editor->SelectRows(1, 1);
  sub = Sub::FrameFill;
  // Opacity is refused for a selection, yet the sub-element is still switched to the texts, so the
  // output is written on failure too.
  EXPECT_EQ(properties->GetKindGeometry(Type::Opacity, geometry, sub), kQelFail);
  EXPECT_EQ(sub, Sub::Texts);
}

}  // namespace
