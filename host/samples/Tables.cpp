// The sheet of tables: a parts list, the same list turned by a quarter turn in a view of scale 2,
// and the list shown upside down.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"

namespace {

using Point = QelMathPoint2D;

constexpr int kColumns = 6;
constexpr int kRows = 12;
constexpr float kWidths[kColumns] = {9, 8, 18, 34, 18, 11};
constexpr float kRowHeight = 5.5F;
constexpr double kTextSize = 2.5;
constexpr int kQuantity = 2;
constexpr int kDescription = 4;
constexpr int kCentred = 5;
/// Right-aligned on the first line, as the other texts of a row that wraps.
constexpr int kRightTop = 7;
constexpr int kAllSides = 15;
constexpr int kRightSide = 4;
constexpr int kFallingDiagonal = 16;
/// Rows reversed: the list read from the bottom up.
constexpr int kUpsideDown = 2;

constexpr std::u16string_view kParts[kRows - 2][kColumns] = {
    {u"1", u"1", u"BR-100", u"Bracket", u"S235", u"0.42"},
    {u"2", u"2", u"SH-12", u"Shaft, ground between centres, keyed at both ends", u"C45", u"0.18"},
    {u"3", u"4", u"ISO 4762", u"Cap screw M6", u"8.8", u"0.01"},
    {u"4", u"4", u"ISO 7089", u"Washer 6", u"St", u"0.00"},
    {u"5", u"1", u"BU-20", u"Bush", u"CuSn8", u"0.05"},
    {u"6", u"2", u"RG-8", u"Retaining ring", u"Steel", u"0.00"},
    {u"7", u"1", u"PL-3", u"Cover plate", u"AlMg3", u"0.09"},
    {u"8", u"6", u"ISO 4017", u"Hex screw M8", u"8.8", u"0.01"},
    {u"9", u"1", u"NP-1", u"Name plate", u"Al", u"0.00"},
    {u"10", u"12", u"", u"", u"", u""},
};

QelListValQelUnicodeString PartsListStrings() {
  QelListValQelUnicodeString strings;
  strings.Append(QelUnicodeString("PARTS LIST"));
  for (int column = 1; column < kColumns; ++column) strings.Append(QelUnicodeString());
  for (const std::u16string_view heading :
       {u"Item", u"Qty", u"Part no.", u"Description", u"Material", u"Mass"}) {
    strings.Append(QelUnicodeString(heading));
  }
  for (const auto& row : kParts) {
    for (const std::u16string_view cell : row) strings.Append(QelUnicodeString(cell));
  }
  return strings;
}

/// The parts list with its top-left corner at `position` of the view.
QelHandle<QelIDftTable> AddPartsList(const QelIView_var& view, Point position) {
  QelHandle<QelIDftTable> table;
  SAMPLE_STEP(QelIAnnFactory_var(view)->DuplicateTable(Coordinates(position), kRows, kColumns,
                                                       PartsListStrings(), table));
  if (!table) return table;
  SAMPLE_STEP(table->SetMargins(1, 0.5F));
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      QelIDrwTextProperties_var text;
      SAMPLE_STEP(table->GetCell(row, column, QelIDrwTextProperties::kIID,
                                 reinterpret_cast<void**>(text.Out())));
      if (text) SAMPLE_STEP(text->SetFontSize(kTextSize));
    }
  }
  for (int column = 1; column <= kColumns; ++column) {
    SAMPLE_STEP(table->SetColumnWidth(kWidths[column - 1], column, 1));
  }
  SAMPLE_STEP(table->SetRowHeight(kRowHeight, 1, kRows));
  SAMPLE_STEP(table->MergeCells(1, 1, 1, kColumns));
  SAMPLE_STEP(table->SetCellAlignment(1, 1, kCentred));
  for (int row = 3; row <= kRows; ++row) {
    SAMPLE_STEP(table->SetCellAlignment(row, kQuantity, kRightTop));
  }
  // The last item is still to come: no line on the right of its number, its name crossed out.
  SAMPLE_STEP(table->SetCellBorder(kRows, 1, kAllSides & ~kRightSide));
  SAMPLE_STEP(table->SetCellBorder(kRows, kDescription, kAllSides | kFallingDiagonal));
  return table;
}

SampleSheet DrawTables() {
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({18, 272}, kPaperA3.width - 18, "TABLES");

  AddPartsList(drawing.View(), {30, 240});
  drawing.AddCaption({80, 150}, "A parts list");

  // Drawn at its paper size in a view of scale 2, and turned by a quarter turn.
  const QelIView_var large = drawing.AddView({.position = {170, 140}, .scale = 2});
  if (const QelIDrwAnnotation_var turned = AddPartsList(large, {0, 0})) turned->SetOrientation(90);
  drawing.AddCaption({206, 130}, "Turned, in a view of scale 2");

  if (const QelHandle<QelIDftTable> flipped = AddPartsList(drawing.View(), {282, 240})) {
    SAMPLE_STEP(flipped->Invert(kUpsideDown));
  }
  drawing.AddCaption({332, 150}, "Upside down");
  return drawing.Finish();
}

const Sample kSample("tables", DrawTables);

}  // namespace
