/*
 * Edits lists of text runs through ranges of positions and checks how the runs split, merge and
 * keep their properties. Positions count from 1, and a symbol or a line feed takes one. After a
 * start of 1 or more, an end of 0 inserts text before the start but takes a property to the end of
 * the text. The last test makes random edits to a run list and to a plain model, and compares the
 * two after writing and reading.
 */
#include <random>

#include "QelDrwParserGroup.h"

#include "platform/drafting/QelDftStandard.h"
#include "tests/support/RichText.h"
#include "tests/support/Test.h"

namespace {

using Edit = QelDrwParserGroup;
using Runs = QelListPtrQelDrwTextGroup;
using testing::ElementsAre;
using enum QelDrwTextProperty;

// Six positions: ab at 1 and 2, the field's 12 at 3 and 4, cd at 5 and 6.
constexpr char kLinked[] = R"({ab{\field{\*\zqindex1}{\fldrslt 12}}cd})";

std::vector<int> ValuesOf(const Runs& runs, QelDrwTextProperty property) {
  std::vector<int> values;
  for (const QelDrwTextGroup& run : runs) values.push_back(run.Integer(property));
  return values;
}

TEST(RangeEdit, APropertySplitsRunsAndTheyMergeAgain) {
  Runs runs = ReadRuns("{{abc}{de}}");
  // The ends come in reverse order and still cover 2 to 4; c and d, which stood in two groups,
  // share one bold run.
  Edit::SetParameter(&runs, Bold, 4, 2, 1);
  EXPECT_EQ(Outline(runs), "a|bcd|e");
  int value = -1, uniform = -1;
  Edit::GetParameter(&runs, Bold, 2, 5, value, uniform);
  EXPECT_EQ(std::pair(value, uniform), std::pair(0, 0));
  Edit::GetParameter(&runs, Bold, 2, 4, value, uniform);
  EXPECT_EQ(std::pair(value, uniform), std::pair(1, 1));
  Edit::SetParameter(&runs, Bold, 2, 4, 0);
  EXPECT_EQ(Outline(runs), "abcde");
}

TEST(RangeEdit, JustificationTakesWholeLines) {
  Runs runs = ReadRuns(R"({a\par b\b c\par d})");
  // Position 4 is the c. Its line runs from b at 3 to the line feed at 5, so both runs of that
  // line change and the lines around it keep 1.
  Edit::SetParameter(&runs, Justification, 4, 4, 3);
  EXPECT_THAT(ValuesOf(runs, Justification), ElementsAre(1, 3, 3, 1));
}

TEST(RangeEdit, TheEndOfAFrameStaysOnItsLastRun) {
  Runs runs = ReadRuns("{abcdef}");
  Edit::SetParameter(&runs, Frame, 1, 4, 3);
  Edit::SetParameter(&runs, Bold, 2, 2, 1);
  // The last run of a frame holds the negated value. Bold splits abcd into a, b and cd, and only
  // cd has -3; the text then inserted after it joins the frame and takes the mark over to y.
  EXPECT_THAT(ValuesOf(runs, Frame), ElementsAre(3, 3, -3, 0));
  Edit::SetString(&runs, 5, 0, "x\ty");
  EXPECT_EQ(Outline(runs), "a|b|cdx\t|y|ef");
  EXPECT_THAT(ValuesOf(runs, Frame), ElementsAre(3, 3, 3, -3, 0));
  Edit::SetParameter(&runs, Frame, 3, 0, 0);
  EXPECT_THAT(ValuesOf(runs, Frame), ElementsAre(3, -3, 0, 0));
}

TEST(RangeEdit, SetStringReplacesInsertsOrAppends) {
  // A start of 0 or past the end appends, yet 0 with an end of 1 replaces the whole text; a
  // negative start changes nothing.
  const struct {
    const char* stored;
    int start, end;
    const char* text;
    const char* outline;
  } cases[] = {
      {"{abcdef}", 2, 3, "X\nY", "aX\n|Y|def"},
      {"{abc}", 0, 0, "x", "abcx"},
      {"{abc}", 9, 12, "x", "abcx"},
      {"{abc}", 0, 1, "x\ty", "x\t|y"},
      {"{abc}", 1, 0, "x", "xabc"},
      {"{abc}", 1, 0, "", "abc"},
      {"{abc}", 1, 3, "", ""},
      {"{abc}", -1, 2, "x", "abc"},
      {R"({ab\par cd})", 3, 3, "", "abcd"},
      {R"({a\tab b})", 3, 3, "x", "a\t|x"},
      {R"({{\symb <S>}b})", 1, 1, "x", "x|b"},
      {kLinked, 5, 5, "x", "ab|[1:12]|x|d"},
      {kLinked, 3, 4, "x", "abx|cd"},
  };
  for (const auto& [stored, start, end, text, outline] : cases) {
    Runs runs = ReadRuns(stored);
    Edit::SetString(&runs, start, end, text);
    EXPECT_EQ(Outline(runs), outline) << stored << ' ' << start << ' ' << end;
  }
}

TEST(RangeEdit, TheTextOfARunGoesInWholeThoughTheEditSplitsThatRun) {
  Runs runs = ReadRuns(R"({ab\par cd})");
  Edit::SetString(&runs, 2, 2, runs[1].Text());
  EXPECT_EQ(Outline(runs), "aab\n|\n|cd");
}

TEST(RangeEdit, TextTypedOverAKeyIsPlain) {
  Runs runs = ReadRuns(R"({\appKey1 old})");
  Edit::SetString(&runs, 1, 3, "new");
  EXPECT_FALSE(runs[1].IsField());
}

TEST(RangeEdit, ARangeOutsideTheTextChangesNothing) {
  const Runs original = ReadRuns(kLinked);
  // The text ends at 6. Unlike SetString, which appends when the start is past the end,
  // SetParameter leaves the text alone here, and GetString empties its result.
  for (const auto& [start, end] : {std::pair(7, 9), {7, 0}, {-2, 3}, {2, -3}, {INT_MIN, INT_MAX}}) {
    Runs runs = original;
    Edit::SetParameter(&runs, Bold, start, end, 1);
    Edit::SetParameter(&runs, Size, start, end, 9.0);
    EXPECT_EQ(runs, original) << start << ' ' << end;
    QelUnicodeString text = "old";
    Edit::GetString(&runs, start, end, nullptr, text);
    EXPECT_EQ(text, "");
  }
}

TEST(RangeEdit, FieldsAreInsertedSwappedAndEnded) {
  Runs runs = ReadRuns(kLinked);
  Edit::SetVariableGroup(&runs, 3, "x", 2);
  Edit::SetVariableGroup(&runs, 1, "y", 2);
  Edit::SetParameter(&runs, LineFeed, 1, 1, 1);
  Edit::SwapVariableInP(&runs, 2, "345", 3);
  EXPECT_EQ(Outline(runs), "[3:345\n]|ab|[3:345]|[1:12]|cd");
  // Removing the text of the fields of index 3 leaves the line feed at 1 and an empty run after
  // ab, so field 1 now starts at 4.
  Edit::IsolateVariable(&runs, 3, Edit::IsolateMode::RemoveText);
  QelRawCollint positions;
  Edit::ScanParam(&runs, FieldIndex, 1, positions, Edit::ScanMode::PositionsOfEqual);
  EXPECT_THAT(positions, ElementsAre(4));
  Edit::IsolateVariable(&runs, 0, Edit::IsolateMode::KeepText);
  EXPECT_EQ(Outline(runs), "\n|ab||12|cd");
}

TEST(RangeEdit, SymbolsGoInByNameOrCharacterAndReadAsCharacters) {
  const auto standard = QelMake<QelDftStandard>(DftStandardName_ISO);
  Runs runs = ReadRuns("");
  EXPECT_EQ(Edit::SetSymbol(&runs, "<DIAMETER>", standard.Get(), 0, 0), kQelOk);
  Edit::SetString(&runs, 0, 0, "abc");
  // The square does go in, in place of the b, although the result is kQelFalse.
  EXPECT_EQ(Edit::InsertSymb(&runs, u"\u25A1", "SYM2.font", 3, 3), kQelFalse);
  EXPECT_EQ(Edit::InsertSymb(&runs, "x", "SYM2.font", 1, 2), kQelFail);
  EXPECT_EQ(Edit::SetSymbol(&runs, "<NONE>", standard.Get(), 1, 2), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  QelUnicodeString text;
  Edit::GetString(&runs, 0, 0, standard.Get(), text);
  EXPECT_EQ(text, "⌀a□c");
}

// One position of a text, as a plain model sees it. A symbol is '@'.
struct Cell {
  char16_t character;
  bool bold = false;
  int color = 0;
  int field = 0;

  bool operator==(const Cell&) const = default;
};

std::vector<Cell> CellsOf(const Runs& runs) {
  std::vector<Cell> cells;
  for (const QelDrwTextGroup& run : runs) {
    Cell cell{u'@', run.Integer(Bold) != 0, 0, run.RawFieldIndex()};
    run.GetEncodedColor(cell.color);
    if (run.IsSymbol()) cells.push_back(cell);
    // A symbol's run may hold text as well, such as a break behind the symbol, so the symbol's
    // cell comes first and the characters follow.
    for (const char16_t character : run.Text()) cells.emplace_back(cell).character = character;
    EXPECT_EQ(run.EndPosition(), std::ssize(cells));
  }
  return cells;
}

// Edits a run list and a plain model alike. Like the text feature, it never cuts a field.
class RandomEditor {
 public:
  void EditOnce() {
    const int length = static_cast<int>(model.size());
    // An end one below the start is an empty range, where text is inserted. If that spot lies
    // within a field, moving both ends outwards turns the insertion into a replacement of the
    // field.
    start_ = Pick(1, length + 1);
    end_ = Pick(start_ - 1, std::min(start_ + 4, length));
    while (CutsField(start_ - 1)) --start_;
    while (CutsField(end_)) ++end_;
    const int kind = Pick(0, 4);
    if (kind <= 1) return TypeText();
    if (kind == 2) return InsertSymbol();
    if (kind == 3) return InsertField();
    if (end_ >= start_) SetProperties();
  }

  Runs runs = ReadRuns("");
  std::vector<Cell> model;

 private:
  int Pick(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  int EndArgument() const { return end_ < start_ ? 0 : end_; }
  // The model counts from 0, so model[after] is the first cell behind a cut made after that many
  // positions. Fields that touch differ in index, as fields_ grows with each insertion.
  bool CutsField(int after) const {
    return after >= 1 && after < std::ssize(model) && model[after].field != 0 &&
           model[after].field == model[after - 1].field;
  }

  // New characters may take the look of either neighbour, so that is read from the runs.
  void Replace(std::u16string_view text, int field) {
    // The runs must be edited before this call, as the look is taken from them at the same index.
    // Character and field come from the caller, so a lost or misplaced character still shows.
    const std::vector<Cell> actual = CellsOf(runs);
    auto at = model.erase(model.begin() + start_ - 1, model.begin() + std::max(end_, start_ - 1));
    for (const char16_t character : text) {
      const Cell& look = actual.at(at - model.begin());
      at = model.insert(at, {character, look.bold, look.color, field}) + 1;
    }
  }

  void TypeText() {
    std::u16string text(Pick(0, 4), u' ');
    for (char16_t& character : text) character = u"ab {}\\;\n\t"[Pick(0, 8)];
    Edit::SetString(&runs, start_, EndArgument(), text);
    Replace(text, 0);
  }
  void InsertSymbol() {
    Edit::InsertSymb(&runs, u"\u2300", "SYM1.font", start_, EndArgument());
    Replace(u"@", 0);
  }
  void InsertField() {
    end_ = start_ - 1;
    Edit::SetVariableGroup(&runs, start_, "12", ++fields_);
    Replace(u"12", fields_);
  }
  void SetProperties() {
    // The green component varies from 0 to 3: 2 gives 0x000200FF.
    const int bold = Pick(0, 1), color = Pick(0, 3) << 16 | 0xFF;
    Edit::SetParameter(&runs, Bold, start_, end_, bold);
    Edit::SetParameter(&runs, Color, start_, end_, color);
    for (int i = start_ - 1; i < end_; ++i) {
      model[i].bold = bold;
      model[i].color = color;
    }
  }

  std::mt19937 random_{1};
  int start_ = 0, end_ = 0, fields_ = 0;
};

TEST(RangeEdit, RandomEditsLoseNoCharacterAndNoProperty) {
  RandomEditor editor;
  for (int step = 0; step < 2000; ++step) {
    const std::string before = Outline(editor.runs);
    editor.EditOnce();
    QelUnicodeString stored;
    QelDrwTextRTFParserServices::EncodeString(&editor.runs, stored);
    // The next edit starts from what was read back, so the model is held against many writings in
    // a row.
    editor.runs = ReadRuns(stored);
    ASSERT_TRUE(CellsOf(editor.runs) == editor.model)
        << before << " became " << Outline(editor.runs);
    if (editor.model.size() > 30) {
      editor.runs = ReadRuns("");
      editor.model.clear();
    }
  }
}

}  // namespace
