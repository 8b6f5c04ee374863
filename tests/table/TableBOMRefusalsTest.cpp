// A bill's insertion, styling and creation refuse what they cannot place before anything is made:
// no sheet, no table and no style is left by a refused call.

#include <climits>
#include <functional>
#include <limits>

#include "BomFixture.h"
#include "GlossmarkLimits.h"
#include "QelDrwTableServices.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/feature/QelFeature.h"
#include "tests/support/FailedChecks.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class BomRefusals : public BomTest {
 protected:
  void SetUp() override { MakeAssembly(3); }

  /// A block that would put the product's bill at (20, 250) of the sheet, pieces on new sheets
  /// where it runs out of room.
  void Place(BOMData& block) const {
    block.document = document.Container();
    block.view = view;
    block.positionChecks = 1;
    block.initialPosition[0] = block.currentPosition[0] = 20;
    block.initialPosition[1] = block.currentPosition[1] = 250;
  }

  /// What a refused call must leave as it was.
  struct Made {
    int sheets = 0, features = 0;
    bool operator==(const Made&) const = default;
  };
  Made Count() const {
    return {document.Drawing()->GetSheets().Size(), document.Document().ListFeatures().Size()};
  }
};

TEST_F(BomRefusals, AnInsertionOfABlockThatCannotBePlacedMakesNoSheetAndNoTable) {
  const QelIView_var deleted = document.AddView();
  QelDeleteFeature(deleted);
  const struct {
    const char* name;
    std::function<void(BOMData&)> spoil;
  } kCases[] = {
      {"first y beyond the bound",
       [](BOMData& b) { b.initialPosition[1] = b.currentPosition[1] = 1e10; }},
      {"first y no number", [](BOMData& b) { b.initialPosition[1] = b.currentPosition[1] = kNaN; }},
      {"current x infinite", [](BOMData& b) { b.currentPosition[0] = kInf; }},
      {"restart y below the bound", [](BOMData& b) { b.initialPosition[1] = -1e300; }},
      {"target width no number", [](BOMData& b) { b.targetWidth = kNaN; }},
      {"angle infinite", [](BOMData& b) { b.angle = -kInf; }},
      {"view deleted", [&](BOMData& b) { b.view = deleted; }},
  };
  for (const auto& [name, spoil] : kCases) {
    const Made before = Count();
    BOMData block;
    Place(block);
    spoil(block);
    EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelInvalidArg) << name;
    EXPECT_EQ(Count(), before) << name;
  }
  // Without its position arrays; the block frees what it was made with.
  for (const bool initial : {true, false}) {
    BOMData block;
    Place(block);
    double*& missing = initial ? block.initialPosition : block.currentPosition;
    double* const held = missing;
    missing = nullptr;
    const Made before = Count();
    EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelInvalidArg) << initial;
    QelIDftTable_var table;
    EXPECT_EQ(QelDrwTableServices::CreateSplitTable(nullptr, nullptr, 1, table, block),
              kQelInvalidArg)
        << initial;
    EXPECT_EQ(Count(), before) << initial;
    missing = held;
  }
  // The same block, placed, shows the bill.
  BOMData block;
  Place(block);
  EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);
  EXPECT_GT(Count().features, 0);
}

TEST_F(BomRefusals, ABillWhoseColumnsAreCountedWiderThanTheBoundIsNotInserted) {
  QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number"}, {4, INT_MAX});
  const int sheets = Count().sheets;
  BOMData block;
  Place(block);
  EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelInvalidArg);
  // The widths are known once the bill is read, which leaves its parameters: no table is made.
  EXPECT_EQ(Count().sheets, sheets);
  EXPECT_TRUE(view->GetDressUp()->ListAnnotations().IsEmpty());
}

TEST_F(BomRefusals, ColumnWidthsAndStyleRefuseABlockBeforeTheyChangeAPiece) {
  const double position[2] = {20, 250};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTable(position, 2, 2, 10, 10, table.Out(), nullptr),
            kQelOk);
  QelIDftText_var measure;
  QelIDftAnnotationFactory_var(view)->CreateDftText(position, L"W", measure.Out());
  BOMData block;
  block.templateText = measure;
  block.textProperties = QelIDrwTextProperties_var(measure).Get();
  block.table = table.Get();
  block.view = view;
  block.updateMode = 1;
  ASSERT_EQ(table->SetMargins(2, 3), kQelOk);
  block.columnWidths = {5, 6};

  const auto widths = [&] {
    float first = 0, second = 0;
    table->GetColumnWidth(1, &first);
    table->GetColumnWidth(2, &second);
    return std::pair{first, second};
  };
  const auto before = widths();
  for (const int characters : {INT_MAX, kMaxColumnCharacters + 1}) {
    block.columnWidths = {5, characters};
    EXPECT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelInvalidArg)
        << characters;
  }
  block.columnWidths = {5, 6};
  block.targetWidth = kNaN;
  EXPECT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelInvalidArg);
  EXPECT_EQ(widths(), before);
  block.targetWidth = 0;

  // The reference's margins would go to the piece, and its angle turn it.
  QelIDftTable_var piece;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTable(position, 2, 2, 10, 10, piece.Out(), nullptr),
            kQelOk);
  block.angle = kNaN;
  EXPECT_EQ(QelDrwTableServices::ApplyStyle(block, piece.Get()), kQelInvalidArg);
  float rowMargin = 0, columnMargin = 0;
  piece->GetMargins(&rowMargin, &columnMargin);
  EXPECT_NE(rowMargin, 2);
  EXPECT_EQ(QelIDrwAnnotation_var(piece)->GetOrientation(), 0);

  block.angle = 0.5;
  EXPECT_EQ(QelDrwTableServices::ApplyStyle(block, piece.Get()), kQelOk);
  piece->GetMargins(&rowMargin, &columnMargin);
  EXPECT_EQ(rowMargin, 2);
  EXPECT_EQ(QelDrwTableServices::ManageColumnWidth(table.Get(), block), kQelOk);
  EXPECT_NE(widths(), before);
}

// A view at 6e8 on its sheet, ten times larger: the bill at -6e8 lies at -1.2e8 in it, but at
// -1.2e9 in the view of scale 1 that a new sheet gives, where no table can stand. The pieces made
// before go with the sheet, and the block keeps the view and place it had.
TEST_F(BomRefusals, AnInsertionThatFailsOnTheSheetItAddedLeavesNoSheetAndNoPiece) {
  for (int k = 4; k <= 60; ++k) AddPart(k);
  const QelIView_var scaled = document.AddView({.position = {6e8, 0}, .scale = 10});
  // The bill's own parameters, which its first reading makes, are there before.
  QelListValQelUnicodeString ids, titles;
  Bill()->GetProperties(ids, titles);
  for (int item = 1; item <= Bill()->GetItemCount(); ++item) {
    for (const QelUnicodeString& id : ids) {
      QelBaseUnknown_var value;
      Bill()->GetPropertyValue(item, id, value);
    }
  }
  const Made before = Count();
  BOMData block;
  Place(block);
  block.view = scaled;
  block.initialPosition[0] = block.currentPosition[0] = -6e8;
  EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelFail);
  EXPECT_EQ(Count(), before);
  EXPECT_TRUE(scaled->GetDressUp()->ListAnnotations().IsEmpty());
  EXPECT_TRUE(block.view->IsEqual(scaled.Get()));
  EXPECT_EQ(block.currentPosition[0], -6e8);
  EXPECT_EQ(block.currentPosition[1], 250);

  // Placed where the view of a new sheet can show it too, the same bill goes over two sheets.
  BOMData placed;
  Place(placed);
  placed.view = scaled;
  placed.initialPosition[0] = placed.currentPosition[0] = 6e8 + 20;
  EXPECT_EQ(QelDrwTableServices::InsertBOM(placed), kQelOk);
  EXPECT_GT(Count().sheets, before.sheets);
}

TEST_F(BomRefusals, ATitleTableWithoutAPositionIsNotMade) {
  const Made before = Count();
  QelIDftTable_var table;
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateBOMTable(nullptr, root.Get(), table), kQelInvalidArg);
  EXPECT_FALSE(table);
  EXPECT_EQ(Count(), before);
}

TEST_F(BomRefusals, ALinkToItemsBelowNoneIsRefusedBeforeTheTableIsLinked) {
  const double position[2] = {20, 250};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTable(position, 2, 2, 10, 10, table.Out(), nullptr),
            kQelOk);
  const QelIAnnBOMRepresentation_var items = table;
  for (const auto& [first, last] : {std::pair{-1, 2}, {1, -1}, {INT_MIN, INT_MIN}}) {
    EXPECT_EQ(items->SetAssociatedBOM(Bill().Get(), first, last), kQelInvalidArg)
        << first << " " << last;
    EXPECT_FALSE(items->HasAssociatedBOM()) << first << " " << last;
  }
  TakeFailedChecks();
  EXPECT_EQ(items->SetAssociatedBOM(Bill().Get(), 1, 2), kQelOk);
  EXPECT_EQ(Items(items), std::make_pair(1, 2));
}

}  // namespace
