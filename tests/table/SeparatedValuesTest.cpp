/*
 * Checks the separated-values code in its two steps: parsing a text into records of fields, and
 * reading a file into bytes. The parser tests work on literals, which ParseText turns into nested
 * vectors for comparison. The file tests write exact bytes into a temporary folder, made and
 * removed around each test, and compare what ReadFile returns.
 */
#include <filesystem>
#include <fstream>

#include "QelDftSeparatedValues.h"

#include "tests/support/Test.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows ParseText(std::string_view text, char separator = ',') {
  QelDftSeparatedRecords records;
  QelDftSeparatedValues::Parse(text, separator, records);
  Rows rows;
  for (const QelListValQelUnicodeString& row : records.rows) {
    rows.emplace_back();
    for (const QelUnicodeString& field : row) rows.back().push_back(field.ToUtf8());
  }
  return rows;
}

struct ParseCase {
  const char* text;
  char separator;
  Rows rows;
};

}  // namespace

TEST(SeparatedValuesTest, RecordsAndFieldsFollowTheQuotes) {
  // Within quotes, separators and line feeds are plain text and a doubled quote stands for one. An
  // empty line still makes a record, with a single empty field. The text 1,5;2,5 gives two fields
  // with a semicolon and three with a comma, so the separator has to fit the file.
  const ParseCase cases[] = {
      {"a,b,c\nd\n", ',', {{"a", "b", "c"}, {"d"}}},
      {"\"x,y\",z\n", ',', {{"x,y", "z"}}},
      {"\"Washer \"\"A\"\"\",12\n", ',', {{"Washer \"A\"", "12"}}},
      {"\"two\nlines\",1\n", ',', {{"two\nlines", "1"}}},
      {"a,\n\nb\n", ',', {{"a", ""}, {""}, {"b"}}},
      {"1,5;2,5\n", ';', {{"1,5", "2,5"}}},
      {"1,5;2,5\n", ',', {{"1", "5;2", "5"}}},
      // A quote inside an unquoted field opens a quoted stretch; text after a closing quote joins.
      {"ab\"c,d\"e,f\n", ',', {{"abc,de", "f"}}},
      {"\"a\"b,c", ',', {{"ab", "c"}}},
      // The last line is read without its line feed; the end after a line feed adds nothing.
      {"a\nb", ',', {{"a"}, {"b"}}},
      // A quote that is never closed keeps its field, the rest of the text.
      {"a,\"b\nc,d", ',', {{"a", "b\nc,d"}}},
      {"a,\"b\n", ',', {{"a", "b\n"}}},
      {"", ',', {}},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(ParseText(c.text, c.separator), c.rows) << c.text;
}

TEST(SeparatedValuesTest, TheLargestFieldCountIsThatOfTheWidestRecord) {
  QelDftSeparatedRecords records;
  // The widest record stands in the middle, so a count taken from the first or the last record
  // would give 2 or 1 instead of 4.
  QelDftSeparatedValues::Parse("a,b\nc,d,e,f\ng\n", ',', records);
  EXPECT_EQ(records.rows.Size(), 3);
  EXPECT_EQ(records.largestFieldCount, 4);
}

TEST(SeparatedValuesTest, UnderTheCLocaleTheSeparatorIsTheComma) {
  // A program starts in the C locale, and this check relies on no earlier code having changed it.
  EXPECT_EQ(QelDftSeparatedValues::GetLocaleSeparator(), ',');
}

class SeparatedValuesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so the tests of this fixture do not remove
    // each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("glossmark-sv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  QelUnicodeString Write(const std::string& bytes) const {
    const auto path = folder_ / "file.csv";
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before its path is returned. Binary mode keeps the returns as given. A second call
    // replaces the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(SeparatedValuesFileTest, TextModeDropsTheReturnsBeforeLineFeedsOnly) {
  std::string bytes;
  // Only a return directly before a line feed goes; the one between b and c and the one at the
  // very end stay.
  ASSERT_EQ(QelDftSeparatedValues::ReadFile(Write("a\r\nb\rc\r\n\r"), "rt", bytes), kQelOk);
  EXPECT_EQ(bytes, "a\nb\rc\n\r");
}

TEST_F(SeparatedValuesFileTest, LongLinesAndTheLastLineAreReadWhole) {
  // The first line has 70000 characters, more than a 64 KB buffer holds, and the last has no line
  // feed; neither may be cut or completed.
  const std::string text = std::string(70000, 'x') + "\n" + std::string(5, 'y');
  std::string bytes;
  ASSERT_EQ(QelDftSeparatedValues::ReadFile(Write(text), "r", bytes), kQelOk);
  EXPECT_EQ(bytes, text);
}

TEST_F(SeparatedValuesFileTest, AnEmptyFileGivesNoBytesAndAFolderOrAMissingFileFails) {
  std::string bytes;
  EXPECT_EQ(QelDftSeparatedValues::ReadFile(Write(""), "rt", bytes), kQelOk);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(QelDftSeparatedValues::ReadFile(folder_.string(), "rt", bytes), kQelFail);
  EXPECT_EQ(QelDftSeparatedValues::ReadFile((folder_ / "none.csv").string(), "rt", bytes),
            kQelFail);
  // The file exists here, so it is the writing mode that makes the call fail.
  EXPECT_EQ(QelDftSeparatedValues::ReadFile(Write("a"), "w", bytes), kQelFail);
}
