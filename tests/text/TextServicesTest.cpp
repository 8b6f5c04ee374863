/*
 * Exercises the free functions that work on texts: widening a range to words, choosing which
 * selected annotations to move, splitting a string for line breaks, and reading the drafting
 * standard, along with the status marks kept on an annotation. Positions in strings and lists
 * count from 1, and several functions return their result through arguments, so the tests also
 * check what a failed call leaves there.
 */
#include "QelAnnBuildStatusToolbox.h"
#include "QelDrwTextServices.h"

#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "tests/support/TextFixture.h"

namespace {

using TextServicesTest = TextFixture;

TEST_F(TextServicesTest, ARangeWidensToWholeWordsAcrossRuns) {
  const QelIDrwText_var text = NewText(u"ab cde\nfg");
  // The bold set at character 5 falls inside "cde", so finding that word means crossing from one
  // run to another.
  text->SetTextProperty(QelDrwTextProperty::Bold, 5, 5, 1);
  // Rows hold start and end, then the widened start and end. The new end is one past the word:
  // "cde" fills 4 to 6 and gives 7. A range of 0, 0 stands for the whole text, 1 to 10.
  const std::array<int, 4> kCases[] = {{5, 5, 4, 7}, {2, 4, 1, 7}, {9, 9, 8, 10}, {0, 0, 1, 10}};
  // The row is copied because GetWord overwrites start and end.
  for (auto [start, end, wordStart, wordEnd] : kCases) {
    GetWord(text, start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(wordStart, wordEnd));
  }
}

TEST_F(TextServicesTest, AnAnnotationThatFollowsASelectedOneIsNotMoved) {
  const QelIDrwText_var base = NewText(u"Q"), middle = NewText(u"P"), top = NewText(u"T");
  const QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {9, 0});
  base->SetAssociativePosition(edge.Get());
  middle->SetAssociativePosition(base.Get());
  top->SetAssociativePosition(middle.Get());
  // Top follows middle, middle follows base, base follows the edge. The results are positions in
  // the selection. In {top, base} only base is kept, since top depends on it through the
  // unselected middle. The null entry is skipped but still counts as a position, so base is number
  // 3; following a selected edge does not hold it back.
  const std::pair<QelListValQelBaseUnknown_var, QelRawCollint> kCases[] = {
      {{middle, top}, {1}},
      {{top, middle}, {2}},
      {{top, base}, {2}},
      {{top, middle, base}, {3}},
      {{edge, nullptr, base}, {1, 3}}};
  for (const auto& [selection, moved] : kCases) {
    EXPECT_EQ(ExtractAnnotationToMove(&selection), moved);
  }

  QelIDrwAssociativePosition_var link;
  base->GetAssociativePosition(link);
  // This closes a ring: base now follows top. The search from middle must end, and middle must not
  // be dropped for following itself.
  link->Attach(top);
  const QelListValQelBaseUnknown_var inCycle{middle};
  EXPECT_EQ(ExtractAnnotationToMove(&inCycle), QelRawCollint{1});
}

TEST(TruncateStgTest, ListsTheSplitsFromTheLongestHeadDown) {
  using enum QelDrwSplitMode;
  const struct {
    const char* text;
    QelDrwSplitMode mode;
    const char* previous;
    // Splits are written as head|tail. Blanks at a break vanish from both sides, while a hyphen
    // stays with the head, as in "cd-|e". "abc" after "x" has no word break to use and is cut
    // between letters, longest head first.
    const char* splits;
  } kCases[] = {{"ab  cd-e", StartedLine, "", "ab  cd-|e,ab|cd-e,"},
                {"ab cd", EmptyLine, "", "ab|cd,a|b cd,"},
                {"abc", StartedLine, "x", "ab|c,a|bc,"},
                {"abc", StartedLine, "x-", "abc|,"},
                {"  ab", StartedLine, "", " |ab,"},
                {"a", StartedLine, "", "|a,"},
                {"a", EmptyLine, "x ", "a|,"}};
  for (const auto& [text, mode, previous, expected] : kCases) {
    QelListValQelUnicodeString heads, tails;
    TruncateStg(text, heads, tails, mode, previous);
    QelUnicodeString splits;
    for (int i = 1; i <= heads.Size(); ++i) splits += heads[i] + u"|" + tails[i] + u",";
    EXPECT_EQ(splits.ToUtf8(), expected);
  }
}

TEST_F(TextServicesTest, AKeyThatTheStandardLacksLeavesTheOutput) {
  const QelIDrwText_var text = NewText(u"A");
  document.Standard().SetParameter("Test.Gap", 1.5);
  double gap = 0;
  EXPECT_EQ(GetStandardValueFromKey(text.Get(), "Test.Gap", &gap), kQelOk);
  EXPECT_EQ(GetStandardValueFromKey(text.Get(), "Test.Missing", &gap), kQelFail);
  EXPECT_EQ(GetStandardValueFromKey(nullptr, "Test.Gap", &gap), kQelFail);
  // The two failed calls left the value of the successful one in place.
  EXPECT_EQ(gap, 1.5);
  QelUnicodeString word = u"kept";
  EXPECT_EQ(GetStandardStringFromKey(text.Get(), "", word), kQelFail);
  EXPECT_EQ(word, u"kept");
}

TEST_F(TextServicesTest, TheTwoStatusMarksAreIndependent) {
  const QelIDrwText_var text = NewText(u"A");
  QelAnnBuildStatusToolbox::SetBuildErrorStatus(text.Get(), true);
  QelAnnBuildStatusToolbox::SetDatum(text.Get(), true);
  QelAnnBuildStatusToolbox::SetBuildErrorStatus(text.Get(), false);
  // Each flag starts as the opposite of what is expected, so a getter that wrote nothing would be
  // noticed.
  bool error = true, datum = false;
  QelAnnBuildStatusToolbox::GetBuildErrorStatus(text.Get(), error);
  QelAnnBuildStatusToolbox::IsDatum(text.Get(), datum);
  EXPECT_EQ(std::pair(error, datum), std::pair(false, true));
}

}  // namespace
