/*
 * Writes CSV bytes to a temporary file, imports them into a view and checks the tables that come
 * out: their texts and sizes, and how a height limit cuts them into pieces chained by
 * GetNextTable. Import fills the fixture's one file and passes it to ImportPath, which tests call
 * directly for other paths. Tables then finds the results in the view, and ShownKeys takes the
 * errors that the import showed. The view lasts for a whole test, so tables pile up in it unless
 * the test deletes them. The last test reads stored files and also runs the parser by itself.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include "QelDftSeparatedValues.h"
#include "QelDrwCSVTableGenerator.h"

#include "platform/drafting/QelDrwError.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/feature/QelFeature.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

class TableImportTest : public PublicTableTest {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests that run at the same time in separate
    // processes don't overwrite each other's file.
    path_ = std::filesystem::temp_directory_path() /
            ("glossmark-import-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".csv");
  }
  void TearDown() override {
    // Does nothing when the test never wrote the file, as with those that only import stored ones.
    std::filesystem::remove(path_);
    // Clears what a test left untaken, so that the next one doesn't find it in ShownKeys.
    QelDrwError::TakeShownErrors();
  }

  QelResult Import(const std::string& bytes, double maxHeight = 0.0) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // import opens the file. Binary mode keeps CR LF and LF as the test wrote them.
    std::ofstream(path_, std::ios::binary) << bytes;
    return ImportPath(path_.string(), maxHeight);
  }
  QelResult ImportPath(const QelUnicodeString& path, double maxHeight = 0.0) {
    QelIView_var target = view;
    return QelDrwCSVTableGenerator::CreateTableFromCSVFile(target, {100, 50}, maxHeight, path,
                                                           nullptr);
  }

  /// The tables of a view, in the order they were made.
  static std::vector<QelIDftTable_var> Tables(const QelIView_var& inView) {
    std::vector<QelIDftTable_var> tables;
    for (const QelISpecObject_var& annotation : inView->GetDressUp()->ListAnnotations()) {
      // The handle is empty when the annotation is no table, which leaves other annotations out.
      if (const QelIDftTable_var table = annotation) tables.push_back(table);
    }
    return tables;
  }

  // Taking the errors also empties the list, so each call tells only of the imports since the last
  // one.
  static std::vector<std::string> ShownKeys() {
    std::vector<std::string> keys;
    for (const QelAnnError& error : QelDrwError::TakeShownErrors()) {
      EXPECT_EQ(error.GetCatalog(), "QelAnnCsvImportError");
      EXPECT_EQ(error.GetBehaviour(), 1);
      keys.push_back(error.GetKey());
    }
    return keys;
  }

  std::filesystem::path path_;
};

TEST_F(TableImportTest, QuotedFieldsKeepTheirSeparatorsQuotesAndLineFeeds) {
  // Covers a separator, doubled quotes and a line break inside quotes, and a last record without a
  // line end. The CR LF inside the quotes comes out as a single line feed.
  ASSERT_EQ(Import("name,qty\r\n\"Bolt, M8\",4\r\n\"Washer \"\"A\"\"\",12\r\n\"two\r\nlines\",1"),
            kQelOk);
  const auto tables = Tables(view);
  ASSERT_EQ(tables.size(), 1u);
  const QelIDftTable_var& table = tables[0];
  EXPECT_EQ(Rows(table), 4);
  EXPECT_EQ(Columns(table), 2);
  EXPECT_THAT(Texts(table), ElementsAre("name", "qty", "Bolt, M8", "4", "Washer \"A\"", "12",
                                        QelUnicodeString("two\nlines"), "1"));
  QelRawColldouble heights;
  QelRawColldouble widths;
  ASSERT_EQ(QelIDrwTableModel_var(table)->GetRowsDimensionsFromVisu(heights), kQelOk);
  ASSERT_EQ(QelIDrwTableModel_var(table)->GetColumnsDimensionsFromVisu(widths), kQelOk);
  // Each column is as wide as its widest text, which stays on one line.
  EXPECT_GT(widths[1], widths[2]);
  EXPECT_GT(widths[2], 0);
  EXPECT_NEAR(heights[1], heights[2], 1e-6);
  EXPECT_NEAR(heights[1], heights[3], 1e-6);
  // Row 4 holds the text of two lines, so it must be clearly higher than a row of one line.
  EXPECT_GT(heights[4], 1.5 * heights[1]);
}

TEST_F(TableImportTest, AMaximumHeightCutsTheTableIntoChainedPiecesOnNewSheets) {
  // Imports a single row only to measure how high it is drawn, so the limit below needs no fixed
  // number. That table is deleted before the real import.
  ASSERT_EQ(Import("0\n"), kQelOk);
  QelRawColldouble heights;
  QelIDrwTableModel_var(Tables(view)[0])->GetRowsDimensionsFromVisu(heights);
  ASSERT_GT(heights[1], 0);
  QelDeleteFeature(Tables(view)[0]);
  const int sheetsBefore = QelISheet_var(view->GetSheet())->GetDrawing()->GetSheets().Size();

  std::string text;
  for (int row = 1; row <= 10; ++row) text += std::to_string(row) + "\n";
  // 4.5 row heights hold 4 whole rows, so 10 rows fall into pieces of 4, 4 and 2. The first stays
  // in the given view and the other two get a sheet each, hence two new sheets.
  ASSERT_EQ(Import(text, 4.5 * heights[1]), kQelOk);
  const auto sheets = QelISheet_var(view->GetSheet())->GetDrawing()->GetSheets();
  ASSERT_EQ(sheets.Size(), sheetsBefore + 2);
  std::vector<QelIDftTable_var> pieces = Tables(view);
  ASSERT_EQ(pieces.size(), 1u);
  for (int k = 1; k <= 2; ++k) {
    const auto views = sheets[sheetsBefore + k]->GetViews();
    const QelIView_var next = views[views.Size()];
    ASSERT_EQ(Tables(next).size(), 1u) << k;
    pieces.push_back(Tables(next)[0]);
  }
  std::vector<int> rows;
  int first = 1;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    rows.push_back(Rows(pieces[k]));
    // first is the number of the row that should open the piece: 1, then 5, then 9. A row lost or
    // repeated at a cut would shift it.
    EXPECT_EQ(Text(pieces[k], 1, 1), QelUnicodeString::FromNumber(first)) << k;
    first += Rows(pieces[k]);
    QelIDftTable_var next;
    pieces[k]->GetNextTable(next.Out());
    // The last piece has no next table and must give an empty handle.
    EXPECT_EQ(next, k + 1 < pieces.size() ? pieces[k + 1] : QelIDftTable_var()) << k;
  }
  EXPECT_THAT(rows, ElementsAre(4, 4, 2));
  // Deleting the first piece takes the whole chain with it.
  QelDeleteFeature(pieces[0]);
  for (const QelIDftTable_var& piece : pieces) EXPECT_TRUE(piece->IsNull());
}

// A row of one line of the default text, 3.5 high, stands 1.75 times that: 6.125. Each row is
// measured with the widths that its piece is drawn with, each column as wide as its widest text,
// so no text of these files wraps and a height that holds k rows gives a first piece of k rows.
TEST_F(TableImportTest, AHeightLimitMeasuresEachRowAtTheWidthsThatThePieceIsDrawnWith) {
  constexpr double kRow = 1.75 * 3.5;
  struct Case {
    const char* text;
    double maxHeight;
    std::vector<int> rows;
  };
  // With rows of 6.125, a limit of 15 holds two (12.25), while 2 * kRow - 0.25 is 12 and holds
  // one. Limits of 3.5 and 2.5 rows cut four rows into 3 and 1, and into 2 and 2. "Anytown" widens
  // its column, so its row must not be measured as if it wrapped.
  const Case cases[] = {
      {"a,b\nAB,1\n", 15, {2}},
      {"a,b\nAB,1\n", 2 * kRow - 0.25, {1, 1}},
      {"a,b\nAnytown,1\n", 15, {2}},
      {"a,b\nAB,1\nAnytown,2\nc,3\n", 3.5 * kRow, {3, 1}},
      {"a,b\nAB,1\nAnytown,2\nc,3\n", 2.5 * kRow, {2, 2}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.text << " " << each.maxHeight);
    ASSERT_EQ(Import(each.text, each.maxHeight), kQelOk);
    ASSERT_EQ(Tables(view).size(), 1u);
    std::vector<QelIDftTable_var> pieces = {Tables(view)[0]};
    for (;;) {
      QelIDftTable_var next;
      pieces.back()->GetNextTable(next.Out());
      if (!next) break;
      pieces.push_back(next);
    }
    std::vector<int> rows;
    for (const QelIDftTable_var& piece : pieces) {
      rows.push_back(Rows(piece));
      QelRawColldouble heights;
      ASSERT_EQ(QelIDrwTableModel_var(piece)->GetRowsDimensionsFromVisu(heights), kQelOk);
      for (const double height : heights) EXPECT_NEAR(height, kRow, 1e-4);
    }
    EXPECT_EQ(rows, each.rows);
    // Removes the whole chain, so that the next case again finds one table in the view.
    QelDeleteFeature(pieces[0]);
  }
}

TEST_F(TableImportTest, ARowTooTallOnItsOwnIsAPieceOfItsOwn) {
  // The middle row has five lines and exceeds 12 by itself, yet it is placed and not refused. Its
  // neighbours are one line each, and the three pieces take three sheets.
  ASSERT_EQ(Import("a\n\"b\n\n\n\nc\"\nd\n", 12), kQelOk);
  const auto sheets = QelISheet_var(view->GetSheet())->GetDrawing()->GetSheets();
  EXPECT_EQ(sheets.Size(), 3);
}

TEST_F(TableImportTest, EmptyOrTooLargeFilesAreShownAndMakeNothing) {
  EXPECT_EQ(Import(""), kQelInvalidArg);
  EXPECT_THAT(ShownKeys(), ElementsAre("Error_Empty_File"));
  std::string line;
  for (int field = 1; field <= 100; ++field) line += field == 1 ? "1" : ",1";
  std::string large;
  // 101 rows of 100 fields are refused; the same file with 100 rows, 10,000 fields, goes through
  // below.
  for (int row = 1; row <= 101; ++row) large += line + "\n";
  EXPECT_EQ(Import(large), kQelInvalidArg);
  EXPECT_THAT(ShownKeys(), ElementsAre("Error_TooLargefile"));
  EXPECT_TRUE(Tables(view).empty());
  // Cuts off the last row together with its line feed.
  large.resize(large.size() - line.size() - 1);
  EXPECT_EQ(Import(large), kQelOk);
  EXPECT_EQ(Rows(Tables(view)[0]), 100);
}

TEST_F(TableImportTest, AHeightOrPositionThatIsNoAdmissibleNumberMakesNothing) {
  // Writes the file directly, since Import has a fixed position and these cases vary it.
  std::ofstream(path_, std::ios::binary) << "a,b\nc,d\n";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    QelMathPoint2D position;
    double maxHeight;
  } kCases[] = {
      {{100, 50}, nan}, {{100, 50}, inf}, {{100, 50}, -1e300}, {{nan, 50}, 0}, {{100, 1e10}, 10}};
  for (const auto& [position, maxHeight] : kCases) {
    QelIView_var target = view;
    EXPECT_EQ(QelDrwCSVTableGenerator::CreateTableFromCSVFile(target, position, maxHeight,
                                                              path_.string(), nullptr),
              kQelInvalidArg)
        << position.x << " " << position.y << " " << maxHeight;
  }
  EXPECT_TRUE(Tables(view).empty());
  // A bad number is the caller's error and is only returned, while an empty file is also shown.
  EXPECT_TRUE(ShownKeys().empty());
  // A height of 0 or less asks for one piece.
  EXPECT_EQ(Import("a,b\nc,d\n", -5), kQelOk);
  EXPECT_EQ(Tables(view).size(), 1u);
}

TEST_F(TableImportTest, AnOpenQuoteKeepsTheRestAndAFolderOrAMissingFileFails) {
  ASSERT_EQ(Import("a,b\n\"c,d\ne"), kQelOk);
  // The open quote takes in the comma and the line feed up to the end of the file. The second
  // record thus has one field, and its missing cell is empty.
  EXPECT_THAT(Texts(Tables(view)[0]), ElementsAre("a", "b", QelUnicodeString("c,d\ne"), ""));
  EXPECT_EQ(ImportPath(std::filesystem::temp_directory_path().string()), kQelFail);
  EXPECT_EQ(ImportPath("/nonexistent/file.csv"), kQelFail);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Tables(view).size(), 1u);
}

}  // namespace

namespace {

// Exported with a common writer: quoted where needed, records ended by CR LF, a line feed inside a
// quoted field as it stands.
const std::vector<std::vector<std::string>> kExportedParts = {
    {"Pos.", "Désignation", "Qté", "Remarque"},
    {"1", "Vis à tête, M8×20", "4", "ISO 4762"},
    {"2", "Rondelle \"plate\"", "8", ""},
    {"3", "Écrou\nfreiné", "4", "zingué; noir"},
    {"4", "Goupille Ø6", "2", "ajustée"}};

// Lines the fields up row by row, the order in which Texts gives the cells.
std::vector<QelUnicodeString> ExpectedTexts() {
  std::vector<QelUnicodeString> texts;
  for (const auto& row : kExportedParts) texts.insert(texts.end(), row.begin(), row.end());
  return texts;
}

TEST_F(TableImportTest, ExportedFilesImportAsWritten) {
  for (const char* name : {"parts-comma-crlf.csv", "parts-no-final-line-feed.csv"}) {
    // The table of the first file is still in the view when the second is imported, so the test
    // counts from here and takes the last one.
    const std::size_t before = Tables(view).size();
    ASSERT_EQ(ImportPath(GLOSSMARK_SOURCE_DIR "/tests/table/data/" + std::string(name)), kQelOk);
    ASSERT_EQ(Tables(view).size(), before + 1) << name;
    const QelIDftTable_var table = Tables(view).back();
    EXPECT_EQ(Rows(table), 5) << name;
    EXPECT_EQ(Texts(table), ExpectedTexts()) << name;
  }
  // Where the decimal point is a comma, the semicolon separates.
  std::string bytes;
  ASSERT_EQ(QelDftSeparatedValues::ReadFile(
                GLOSSMARK_SOURCE_DIR "/tests/table/data/parts-semicolon.csv", "rt", bytes),
            kQelOk);
  QelDftSeparatedRecords records;
  // The import call takes no separator, so the semicolon file goes to the parser directly. Its
  // field "zingué; noir" holds the separator and must still come out whole.
  QelDftSeparatedValues::Parse(bytes, ';', records);
  std::vector<QelUnicodeString> texts;
  for (const QelListValQelUnicodeString& row : records.rows) {
    texts.insert(texts.end(), row.begin(), row.end());
  }
  EXPECT_EQ(texts, ExpectedTexts());
}

}  // namespace
