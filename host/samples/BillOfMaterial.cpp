// The sheet of a bill of material: the bill of an assembly of 25 parts in three pieces side by
// side, a table read from a file of separated values with its title row in a band style, and a
// leader from that table to the plate whose holes it lists.

#include <filesystem>
#include <fstream>

#include "QelDrwCSVTableGenerator.h"
#include "QelDrwTableServices.h"
#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/QelIDftStyle.h"

namespace {

using Point = QelMathPoint2D;

constexpr int kParts = 25;
constexpr int kRowsPerPiece = 11;
constexpr std::u16string_view kNames[] = {u"Bracket", u"Shaft", u"Cap screw M6", u"Washer 6",
                                          u"Bush"};
constexpr std::u16string_view kMaterials[] = {u"S235", u"C45", u"8.8", u"St", u"CuSn8"};

/// An assembly whose parts show their number, part number, name and material.
QelIProduct_var MakeAssembly(const SampleDrawing& drawing) {
  const QelIProduct_var root = QelProductServices::CreateRoot(drawing.Container(), u"GEARBOX");
  SAMPLE_STEP(QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number", u"Name", u"Material"},
                                                  {5, 7, 9, 5}));
  for (int k = 1; k <= kParts; ++k) {
    const QelUnicodeString number = QelUnicodeString::FromNumber(k);
    const QelIProduct_var part = QelProductServices::AddComponent(root, u"GB-" + number);
    SAMPLE_STEP(QelProductServices::SetProperty(part, u"Number", number));
    SAMPLE_STEP(
        QelProductServices::SetProperty(part, u"Name", QelUnicodeString(kNames[(k - 1) % 5])));
    SAMPLE_STEP(QelProductServices::SetProperty(part, u"Material",
                                                QelUnicodeString(kMaterials[(k - 1) % 5])));
  }
  return root;
}

/// The bill in columns of pieces of at most 11 rows, each with the title rows.
void AddBill(const SampleDrawing& drawing, Point topLeft) {
  MakeAssembly(drawing);
  const QelIView_var& view = drawing.View();
  QelIDftTable_var reference;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateTable(Coordinates(topLeft), 1, 1, 6, 10,
                                                    reference.Out(), nullptr));
  const QelIDrwText_var measure = AddText(view, topLeft, u"W");
  if (!reference || !measure) return;
  SAMPLE_STEP(reference->SetMargins(1, 1));
  BOMData block;
  block.document = drawing.Container();
  block.view = view;
  block.table = reference.Get();
  block.templateText = measure;
  block.textProperties = QelIDrwTextProperties_var(measure).Get();
  block.splitMode = 2;
  block.fixedRowsPerPiece = 1;
  block.rowsPerPiece = kRowsPerPiece;
  block.positionChecks = 1;
  block.initialPosition[0] = block.currentPosition[0] = topLeft.x;
  block.initialPosition[1] = block.currentPosition[1] = topLeft.y;
  SAMPLE_STEP(QelDrwTableServices::InsertBOM(block));
}

/// A list of holes read from a file, its title row centred in another font by the table style.
QelIDftTable_var AddImportedTable(const SampleDrawing& drawing, Point topLeft) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "glossmark-sample-holes.csv";
  std::ofstream(path, std::ios::binary) << "Hole,Size,Note\r\n"
                                           "A,\"M6, through\",\r\n"
                                           "B,\"8 H7\nreamed\",fit\r\n"
                                           "C,M4,\"blind, 10 deep\"";
  QelIView_var view = drawing.View();
  SAMPLE_STEP(
      QelDrwCSVTableGenerator::CreateTableFromCSVFile(view, topLeft, 0.0, path.string(), nullptr));
  std::filesystem::remove(path);
  QelIDftTable_var table;
  for (const QelISpecObject_var& annotation : view->GetDressUp()->ListAnnotations()) {
    if (const QelIDftTable_var found = annotation) table = found;
  }
  if (!table) return table;
  const QelIDftStyle_var style = drawing.Standard().CreateStyle();
  style->SetString("CellStyles.WholeTable.HorizontalAlignment", u"Left");
  style->SetString("CellStyles.WholeTable.VerticalAlignment", u"Top");
  style->SetReal("CellStyles.TopRows.BandSize", 1);
  style->SetString("CellStyles.TopRows.Font.Name", u"DraftB.TTF");
  style->SetString("CellStyles.TopRows.HorizontalAlignment", u"Center");
  style->SetString("CellStyles.TopRows.VerticalAlignment", u"Center");
  SAMPLE_STEP(
      QelIDftElementWithStyle_var(table.Get())
          ->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification));
  // The bold title row is wider: the columns are fitted to their texts again, with room on either
  // side of the longest.
  int columns = 0;
  SAMPLE_STEP(table->GetNbColumns(&columns));
  SAMPLE_STEP(table->SetMargins(1.5, 1));
  SAMPLE_STEP(table->SetColumnWidth(0, 1, columns));
  return table;
}

/// The part that the list of holes belongs to: a plate with its holes A, B and C, and its name.
struct PlateOutline {
  double left, right, bottom, top;
};
constexpr PlateOutline kPlate{250, 310, 40, 90};

void AddCoverPlate(const QelIView_var& view) {
  AddPolygon(view,
             {{kPlate.left, kPlate.bottom},
              {kPlate.right, kPlate.bottom},
              {kPlate.right, kPlate.top},
              {kPlate.left, kPlate.top}},
             kOutline);
  struct Hole {
    Point centre;
    double radius;
    std::u16string_view name;
  };
  constexpr Hole kHoles[] = {{{265, 75}, 3, u"A"}, {{285, 58}, 4, u"B"}, {{298, 80}, 2, u"C"}};
  for (const Hole& hole : kHoles) {
    AddCircle(view, hole.centre, hole.radius, kOutline);
    AddText(view, {hole.centre.x + hole.radius + 1, hole.centre.y + hole.radius + 4},
            QelUnicodeString(hole.name));
  }
  AddText(view, {kPlate.left, kPlate.bottom - 3}, u"Cover plate GB-7");
}

SampleSheet DrawBillOfMaterial() {
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({18, 272}, kPaperA3.width - 18, "BILL OF MATERIAL");
  AddBill(drawing, {25, 250});
  drawing.AddCaption({180, 140}, "An assembly of 25 parts, 9 to a piece");
  if (const QelIDftTable_var holes = AddImportedTable(drawing, {322, 120})) {
    AddCoverPlate(drawing.View());
    AddLeader(holes, {kPlate.right, 70});
  }
  drawing.AddCaption({356, 80}, "Read from a file");
  return drawing.Finish();
}

const Sample kSample("bill-of-material", DrawBillOfMaterial);

}  // namespace
