/*
 * Tests how a bill of material gets into a drawing, either from a comma-separated file or from an
 * assembly's product. The insertion tests fill a BOMData block, pass it to InsertBOM, then follow
 * the next-table links from the first piece and compare the cell texts with the expected rows.
 * Three other tests read QelDftBOMSource directly, record by record, without making a table. The
 * rest check the packing of the split parameters and the view that a new sheet offers. A temporary
 * folder made before each fixture test and removed after it holds the input file.
 */
#include <filesystem>
#include <fstream>

#include "BomFixture.h"
#include "QelDftBOMSource.h"
#include "QelDrwTableServices.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrawing.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"

namespace {

using testing::ElementsAre;

class BomInsert : public BomTest {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of this fixture that run at the same
    // time in separate processes do not overwrite each other's bill.csv.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("glossmark-bom-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  QelUnicodeString Write(const std::string& bytes) const {
    const auto path = folder_ / "bill.csv";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before its path is returned. Binary mode keeps each "\n" as written on every platform. The
    // file name is fixed: a second call in one test replaces the first file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  /// Rows "1,a1" to "n,an".
  QelUnicodeString Rows(int count) const {
    std::string bytes;
    for (int k = 1; k <= count; ++k) bytes += std::to_string(k) + ",a" + std::to_string(k) + "\n";
    return Write(bytes);
  }

  /// A block that puts the pieces from (20, y) of the sheet down, fitting them in the sheet.
  void Place(BOMData& block, double y) const {
    // Leaves block.document alone, so the rows come from the file named in block.fileName. The
    // initial and current positions start out equal. A test that wants other settings must change
    // them after this call, which overwrites them.
    block.view = view;
    block.positionChecks = 1;
    block.dataOnly = 1;
    block.initialPosition[0] = block.currentPosition[0] = 20;
    block.initialPosition[1] = block.currentPosition[1] = y;
  }

  /// Every table of every sheet's views that no other table names as its next table.
  std::vector<QelIDftTable_var> Tables() const {
    // Collected sheet by sheet, then view by view, in the order in which each view lists its
    // annotations. The tests rely on this order when they take the front table as the head of the
    // chain.
    std::vector<QelIDftTable_var> tables;
    for (const QelISheet_var& sheet : document.Drawing()->GetSheets()) {
      for (const QelIView_var& each : sheet->GetViews()) {
        for (const QelISpecObject_var& feature : each->GetDressUp()->ListAnnotations()) {
          // The conversion gives an empty pointer for an annotation that is not a table, which
          // drops texts and the like.
          if (const QelIDftTable_var table = feature) tables.push_back(table);
        }
      }
    }
    return tables;
  }

  /// The texts of column 1 over a chain of pieces.
  static std::vector<std::string> Shown(QelIDftTable_var table, int& pieces) {
    std::vector<std::string> texts;
    pieces = 0;
    // The bound ends the walk if the links ever form a loop, so a broken chain fails the
    // comparison instead of hanging the test.
    while (table && pieces < 1000) {
      ++pieces;
      for (const std::string& text : Column(table, 1)) texts.push_back(text);
      // Declared inside the loop so that it is empty before each call; when it stays empty after
      // the last piece, the walk ends.
      QelIDftTable_var next;
      table->GetNextTable(next.Out());
      table = next;
    }
    return texts;
  }

  static std::vector<std::string> Numbers(int count) {
    std::vector<std::string> numbers;
    for (int k = 1; k <= count; ++k) numbers.push_back(std::to_string(k));
    return numbers;
  }

  std::filesystem::path folder_;
};

TEST_F(BomInsert, AFileLongerThanTheSheetShowsEveryRowOnceOverChainedPieces) {
  BOMData block;
  block.fileName = Rows(100);
  // Room for about 30 rows of 8.125.
  Place(block, 250);
  ASSERT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);
  const std::vector<QelIDftTable_var> tables = Tables();
  // With about 30 rows to a piece, 100 rows need at least four pieces: three hold only about 90.
  ASSERT_GE(tables.size(), 4u);
  int pieces = 0;
  EXPECT_EQ(Shown(tables.front(), pieces), Numbers(100));
  // Every table found is a link of the chain, so no piece is left unlinked or stray.
  EXPECT_EQ(static_cast<std::size_t>(pieces), tables.size());
  EXPECT_GE(document.Drawing()->GetSheets().Size(), 2);
  // Each piece lies below the one before on its sheet, 5 apart.
  double first[2], second[2];
  QelIDftAnnotation_var(tables[0])->GetPosition(first);
  QelIDftAnnotation_var(tables[1])->GetPosition(second);
  double height = 0;
  QelDrwTableServices::GetHeightOfTable(tables[0].Get(), height);
  EXPECT_NEAR(first[1] - second[1], height + 5, 1e-6);
}

TEST_F(BomInsert, APositionWithoutRoomForARowStillEndsAndShowsEveryRow) {
  BOMData block;
  block.fileName = Rows(12);
  Place(block, 3);
  block.initialPosition[1] = 3;
  // Only 3 is left above the sheet's lower edge, less than one row of 8.125, so the insertion
  // cannot wait for a place where a row fits.
  ASSERT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);
  int pieces = 0;
  EXPECT_EQ(Shown(Tables().front(), pieces), Numbers(12));
}

TEST_F(BomInsert, WithoutPositionChecksALineIsOneTable) {
  BOMData block;
  block.fileName = Rows(60);
  Place(block, 100);
  // Set after Place, which turns the checks on. The 60 rows then run far past the 100 available
  // and still stay in one table.
  block.positionChecks = 0;
  ASSERT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);
  ASSERT_EQ(Tables().size(), 1u);
  int pieces = 0;
  EXPECT_EQ(Shown(Tables().front(), pieces), Numbers(60));
}

TEST_F(BomInsert, AFileThatDoesNotOpenMakesNothing) {
  BOMData block;
  // The folder exists but the file does not, so the failure comes from opening it; no empty table
  // may be left behind.
  block.fileName = (folder_ / "missing.csv").string();
  Place(block, 250);
  EXPECT_EQ(QelDrwTableServices::InsertBOM(block), kQelFail);
  EXPECT_TRUE(Tables().empty());
}

TEST_F(BomInsert, TheProductBillGivesASectionAndARecapitulation) {
  MakeAssembly(2);
  QelProductServices::AddComponent(root, u"P1");
  const QelDftBOMSource source(document.Container(), {}, nullptr, QelUnicodeString());
  int lines = 0;
  ASSERT_EQ(source.GetNbLines(&lines), kQelOk);
  ASSERT_EQ(lines, 2);
  int columns = 0;
  QelIUnknownList_var header, titles, data;
  // Starts at a value that is neither 0 nor 1, so the check below proves that GetLine wrote it.
  unsigned char recap = 9;
  ASSERT_EQ(source.GetLine(0, &columns, &header, &titles, &data, &recap, false), kQelOk);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(recap, 0);
  EXPECT_EQ(header->Count(), 1);
  EXPECT_EQ(titles->Count(), 3);
  // One row for each of the three components, P1, P2 and the second P1, times three columns.
  EXPECT_EQ(data->Count(), 9);
  ASSERT_EQ(source.GetLine(1, &columns, &header, &titles, &data, &recap, false), kQelOk);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(recap, 1);
  EXPECT_EQ(header->Count(), 3);
  // P1 twice and P2 once.
  ASSERT_EQ(data->Count(), 4);
  EXPECT_EQ(QelIUjoParm_var(data->Item(0))->Show(), u"P1");
  EXPECT_EQ(QelIUjoParm_var(data->Item(1))->Show(), u"2");
  EXPECT_EQ(QelIUjoParm_var(data->Item(3))->Show(), u"1");
  QelRawCollint widths;
  source.GetColumnWidths(widths);
  EXPECT_THAT(widths.Items(), ElementsAre(4, 8, 12));
}

TEST_F(BomInsert, TheOrderUpReadsTheLastRecordFirst) {
  MakeAssembly(2);
  QelDftBOMSource source(document.Container(), {}, nullptr, QelUnicodeString());
  EXPECT_EQ(source.SetOrder(0), kQelFail);
  ASSERT_EQ(source.SetOrder(-1), kQelOk);
  int columns = 0;
  unsigned char recap = 0;
  // Outputs that are not wanted may be null. The recapitulation, record 1 in the normal order, is
  // now record 0.
  ASSERT_EQ(source.GetLine(0, &columns, nullptr, nullptr, nullptr, &recap, false), kQelOk);
  EXPECT_EQ(recap, 1);
  // The two records have indices 0 and 1 in either order, so 2 is out of range.
  EXPECT_EQ(source.GetLine(2, &columns, nullptr, nullptr, nullptr, &recap, false), kQelFail);
}

TEST_F(BomInsert, AFileGivesOneRecordPaddedToItsWidestLine) {
  const QelDftBOMSource source({}, {}, nullptr, Write("a,\"b,c\",d\n1,2\n"));
  int columns = 0;
  QelIUnknownList_var data;
  ASSERT_EQ(source.GetLine(0, &columns, nullptr, nullptr, &data, nullptr, true), kQelOk);
  EXPECT_EQ(columns, 3);
  // Two lines of three cells, stored row by row. The quoted comma does not split "b,c", and the
  // short second line gets an empty third cell: item 5 counting from 0, named Cell.6 counting from
  // 1.
  ASSERT_EQ(data->Count(), 6);
  EXPECT_EQ(QelIUjoParm_var(data->Item(1))->Show(), u"b,c");
  EXPECT_EQ(QelIUjoParm_var(data->Item(5))->Show(), u"");
  EXPECT_EQ(QelIUjoParm_var(data->Item(5))->Name(), u"Cell.6");
}

TEST(BomSplitParameters, FieldsPackFromBitOneAndTheLastIntoBitZero) {
  QelDrwTableSplitParam all;
  for (int& field : all.fields) field = 1;
  // Ten fields of one bit each fill bits 0 to 9: 2^10 - 1 = 1023.
  EXPECT_EQ(QelDrwTableServices::EncodeSplitParam(all), 1023);
  QelDrwTableSplitParam last, first;
  last.fields[9] = 1;
  first.fields[0] = 1;
  EXPECT_EQ(QelDrwTableServices::EncodeSplitParam(last), 1);
  EXPECT_EQ(QelDrwTableServices::EncodeSplitParam(first), 2);
  // 64 is bit 6, and field k sits in bit k + 1 for all but the last, so it decodes to field 5.
  EXPECT_EQ(QelDrwTableServices::DecodeSplitParam(64).fields[5], 1);
}

TEST_F(BomInsert, PiecesOfABillSideBySideHaveTheColumnsAndRowsOfTheFirst) {
  MakeAssembly(25);
  const double corner[2] = {20, 250};
  QelIDftTable_var reference;
  QelIAnnFactory_var(view)->CreateTable(corner, 1, 1, 6, 10, reference.Out(), nullptr);
  ASSERT_TRUE(reference);
  // New pieces have no margins of their own until their style gives them the reference's.
  reference->SetMargins(1, 1);
  QelIDftText_var measure;
  QelIDftAnnotationFactory_var(view)->CreateDftText(corner, L"W", measure.Out());
  BOMData block;
  block.document = document.Container();
  block.view = view;
  block.table = reference.Get();
  block.templateText = measure;
  block.textProperties = QelIDrwTextProperties_var(measure).Get();
  block.splitMode = 2;
  block.fixedRowsPerPiece = 1;
  // The 11 rows of a piece include the two title rows, which leaves 9 items; 25 items thus make
  // pieces of 9, 9 and 7.
  block.rowsPerPiece = 11;
  block.positionChecks = 1;
  block.initialPosition[0] = block.currentPosition[0] = corner[0];
  block.initialPosition[1] = block.currentPosition[1] = corner[1];
  ASSERT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);
  document.Update();

  // 9, 9 and 7 items under their two title rows.
  std::vector<QelIDftTable_var> pieces{reference};
  for (int k = 1; k < 3; ++k) {
    QelIDftTable_var next;
    pieces.back()->GetNextTable(next.Out());
    ASSERT_TRUE(next) << k;
    pieces.push_back(next);
  }
  const auto measured = [](const QelIDftTable_var& piece) {
    double width = 0, height = 0;
    QelDrwTableServices::GetWidthOfTable(piece.Get(), width);
    QelDrwTableServices::GetHeightOfTable(piece.Get(), height);
    return std::pair{width, height};
  };
  const auto [width, height] = measured(pieces[0]);
  EXPECT_NEAR(measured(pieces[1]).first, width, 1e-4);
  EXPECT_NEAR(measured(pieces[1]).second, height, 1e-4);
  EXPECT_NEAR(measured(pieces[2]).first, width, 1e-4);
  // Two rows fewer, each of the same height: the title row and each item row are one line.
  EXPECT_NEAR(measured(pieces[2]).second, height * 9 / 11, 1e-4);
  for (int column = 1; column <= 3; ++column) {
    float first = 0, second = 0;
    pieces[0]->GetColumnWidth(column, &first);
    pieces[1]->GetColumnWidth(column, &second);
    EXPECT_NEAR(second, first, 1e-4) << column;
  }
}

TEST_F(BomInsert, AnUpwardBillShowsItsItemsUpFromItsMergedTitleAtTheBottom) {
  MakeAssembly(3);
  const double corner[2] = {20, 40};
  QelIDftTable_var reference;
  QelIAnnFactory_var(view)->CreateTable(corner, 1, 1, 6, 10, reference.Out(), nullptr);
  ASSERT_TRUE(reference);
  QelIDftText_var measure;
  QelIDftAnnotationFactory_var(view)->CreateDftText(corner, L"W", measure.Out());
  BOMData block;
  block.document = document.Container();
  block.view = view;
  block.table = reference.Get();
  block.templateText = measure;
  block.textProperties = QelIDrwTextProperties_var(measure).Get();
  // Anchored at the bottom left: the bill goes up.
  ASSERT_EQ(block.textProperties->SetAnchorPoint(3), kQelOk);
  block.initialPosition[0] = block.currentPosition[0] = corner[0];
  block.initialPosition[1] = block.currentPosition[1] = corner[1];
  ASSERT_EQ(QelDrwTableServices::InsertBOM(block), kQelOk);

  // Read from the top, the items run down to 1, then come the property names and the bill's title
  // in the bottom row. The one-cell reference table has grown to five rows and three columns.
  EXPECT_THAT(Column(reference, 1), ElementsAre("3", "2", "1", "Number", "Bill of Material: ASM"));
  EXPECT_THAT(Column(reference, 2), ElementsAre("P3", "P2", "P1", "Part Number", ""));
  int columns = 0;
  reference->GetNbColumns(&columns);
  ASSERT_EQ(columns, 3);
  for (int row = 1; row <= 5; ++row) {
    int first = 0, firstColumn = 0, rows = 0, merged = 0, content = 0, contentColumn = 0;
    reference->GetMergeInfo(row, 1, &first, &firstColumn, &rows, &merged, &content, &contentColumn);
    // A cell outside any merge reports 0 merged columns; only the title in row 5 spans all three,
    // which is why its second column reads as empty above.
    EXPECT_EQ(merged, row == 5 ? 3 : 0) << row;
  }
}

TEST_F(BomInsert, ANewSheetGivesTheViewOfTheKindThatRanOutOfRoom) {
  const QelISheet_var first = document.Sheet();
  const QelIView_var placed = document.AddView({.position = {40, 30}});
  const struct {
    QelIView_var view;
    // The getter that finds the matching view on the new sheet, or null for a view placed by hand,
    // which has no such getter and is recognised by its position instead.
    QelIView_var (QelISheet::*expected)();
  } kCases[] = {{first->GetMainView(), &QelISheet::GetMainView},
                {first->GetBackgroundView(), &QelISheet::GetBackgroundView},
                {placed, nullptr}};
  for (const auto& [from, expected] : kCases) {
    // Counted afresh for each case, since each one adds a sheet. The list counts from 1, so the
    // new sheet is at sheets + 1.
    const int sheets = document.Drawing()->GetSheets().Size();
    // Must be a new, empty variable for each case, because NewSheetView refuses an output that is
    // already set.
    QelIView_var made;
    ASSERT_EQ(QelDrwTableServices::NewSheetView(from, made), kQelOk);
    ASSERT_TRUE(made);
    const QelISheet_var added = document.Drawing()->GetSheets()[sheets + 1];
    ASSERT_TRUE(added);
    EXPECT_TRUE(made->GetSheet()->IsEqual(added.Get()));
    if (expected) {
      EXPECT_TRUE(made->IsEqual(((*added).*expected)().Get()));
    } else {
      EXPECT_FALSE(made->IsEqual(added->GetMainView().Get()));
      // The view made for a placed one is a further view of the new sheet, at the same position,
      // (40, 30), as the view it continues.
      const QelMathPoint2D origin = QelDftModelToolbox::FindMakeup(made)->GetPosition();
      EXPECT_NEAR(origin.x, 40, 1e-9);
      EXPECT_NEAR(origin.y, 30, 1e-9);
    }
    // An output that is already set, or no view, makes no sheet.
    EXPECT_EQ(QelDrwTableServices::NewSheetView(from, made), kQelFail);
    EXPECT_EQ(QelDrwTableServices::NewSheetView(QelIView_var(), made), kQelFail);
    EXPECT_EQ(document.Drawing()->GetSheets().Size(), sheets + 1);
  }
}

}  // namespace
