/*
 * Checks ranges, objects that stand over part of a text or over one element of a string list and
 * write through to it. A range remembers its start and length, grows with what is inserted beside
 * it, and takes account of what others wrote to the same text since: it moves along while its
 * characters still stand, and otherwise refuses to write. Between OpenEdition and CloseEdition its
 * edits are held back and stored together. Positions count from 1; most refusal tests compare the
 * stored string before and after, since a refused write must leave no trace.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "QelDftTextRange.h"

#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/system/QelBuffer.h"
#include "tests/editing/EditingFixture.h"

namespace {

using Range = QelRef<QelDftTextRange>;
using Extent = std::pair<int, int>;

class TextRangeTest : public EditingFixture {
 protected:
  // With both ends left at 0 the range covers the whole text, so "abcd" gives the extent 1, 4.
  Range OverText(int start = 0, int end = 0) const {
    return QelMake<QelDftTextRange>(text, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), 0, start,
                                    end);
  }
  // The elements of the list count from 1; an index of 0 names none.
  Range OverElement(int index) const { return QelMake<QelDftTextRange>(text, list, index, 0, 0); }

  static std::string Plain(const Range& range) {
    return QelIDrwSubText_var(range)->GetString().ToUtf8();
  }
  // The second number is a length and not an end: positions 4 to 5 give the extent 4, 2.
  static Extent ExtentOf(const Range& range) {
    Extent extent;
    range->GetStart(&extent.first);
    range->GetLength(&extent.second);
    return extent;
  }
  static QelIDftTextProperties_var PropertiesOf(const Range& range) {
    QelIDftTextProperties_var found;
    range->GetTextProperties(found.Out());
    return found;
  }

  // These initialisers run while the fixture is being constructed, before any SetUp, so they
  // depend on the base constructor having set text.
  QelISpecAttrAccess_var attributes = text;
  QelAttrKey list = QelISpecObject_var(text)->AddAttribute("Texts", kQelStringListAttr);
};

TEST_F(TextRangeTest, InsertionsGrowTheRangeAndSurviveABuild) {
  QelIDftTextRange_var range;
  ASSERT_EQ(QelIDftText_var(text)->GetTextRange(range.Out(), 2, 3), kQelOk);
  EXPECT_EQ(range->InsertBefore(L"["), kQelOk);
  EXPECT_EQ(range->InsertAfter(L"]"), kQelOk);
  EXPECT_EQ(QelIDrwSubText_var(range)->GetString(), "[bc]");
  // Building the text must keep what the range wrote.
  text->Build();
  EXPECT_EQ(StringOf(text), "a[bc]d");
}

TEST_F(TextRangeTest, SetStringReplacesEverythingInTheFirstFormatAndFindsSymbols) {
  PropertiesOf(OverText(1, 1))->SetBold(7);
  // The range covers only "cd", but SetString replaces the whole text, and the range then covers
  // all of the new one.
  const Range range = OverText(3, 4);
  EXPECT_EQ(range->SetString(L"2x\u23005"), kQelOk);
  EXPECT_EQ(ExtentOf(range), Extent(1, 4));
  EXPECT_EQ(StringOf(text), "2x\u23005");
  const auto runs = StoredRuns();
  // The runs are "2x", the symbol found in the string, and "5". The last one is bold because the
  // old first letter was, and the 7 passed for bold is stored as 1.
  ASSERT_EQ(runs.Size(), 3);
  EXPECT_TRUE(runs[2].IsSymbol());
  EXPECT_EQ(runs[3].Integer(Property::Bold), 1);

  QelIDrwSubText_var(range)->SetString("");
  EXPECT_EQ(ExtentOf(range), Extent(1, 0));
  QelBuffer<wchar_t> buffer;
  EXPECT_EQ(range->GetString(buffer.Out()), kQelOk);
  // An empty range succeeds without giving a buffer, so a caller has to expect a null string
  // together with kQelOk.
  EXPECT_FALSE(buffer);
}

TEST_F(TextRangeTest, SymbolsAndLineFeedsInARowCountOnePositionEach) {
  const Range range = OverText();
  EXPECT_EQ(range->SetString(L"\u2300\u2316\n\u2300"), kQelOk);
  // Two symbols side by side and a line feed take three positions. If one were miscounted, the x
  // would not land at the very end.
  EXPECT_EQ(range->InsertAfter(L"x"), kQelOk);
  EXPECT_EQ(Plain(range), "\u2300\u2316\n\u2300x");
  EXPECT_EQ(StringOf(text), "\u2300\u2316\n\u2300x");
}

TEST_F(TextRangeTest, WritesOneElementOfAListAndFillsItUp) {
  EXPECT_EQ(OverElement(1)->SetString(L"one"), kQelOk);
  // The list has one element at this point, so elements 2 and 3 are filled in as empty ones.
  // Element 2 is then written in its place without making the list longer.
  EXPECT_EQ(OverElement(4)->SetString(L"four"), kQelOk);
  EXPECT_EQ(OverElement(2)->SetString(L"two"), kQelOk);
  EXPECT_EQ(OverElement(0)->SetString(L"none"), kQelFail);
  // An index this high must be refused and not answered by filling the list up to it.
  EXPECT_EQ(OverElement(std::numeric_limits<int>::max())->SetString(L"none"), kQelFail);
  EXPECT_EQ(attributes->GetListSize(list), 4);
  // Goes through the indexes 0 to 5. Neither 0 nor 5 is in the list, and both read as empty.
  for (int index = 0; const char* expected : {"", "one", "two", "", "four", ""}) {
    EXPECT_EQ(Plain(OverElement(index++)), expected);
  }
  // An element that was only filled in has the extent 0, 0, whereas a range emptied by SetString
  // has 1, 0.
  EXPECT_EQ(ExtentOf(OverElement(3)), Extent(0, 0));
  EXPECT_EQ(ExtentOf(OverElement(4)), Extent(1, 4));
}

TEST_F(TextRangeTest, AnEditionStoresNothingUntilItCloses) {
  const QelIDftTextRangeEditor_var editor = OverText();
  EXPECT_EQ(editor->OpenEdition(), kQelOk);
  EXPECT_EQ(editor->OpenEdition(), kQelUnexpected);
  // While the edition is open, an edit answers kQelFalse: it was accepted but is not stored yet.
  EXPECT_EQ(editor->SetString("x"), kQelFalse);
  EXPECT_EQ(editor->InsertSymbolAfter("<POSITION>"), kQelFalse);
  EXPECT_EQ(StringOf(text), "abcd");
  // Reading other runs in the middle of the edition must not disturb the edits held back.
  ReadRuns("");
  EXPECT_EQ(editor->InsertAfter("y"), kQelFalse);
  EXPECT_EQ(editor->CloseEdition(), kQelOk);
  EXPECT_EQ(StringOf(text), "x\u2316y");
  EXPECT_EQ(editor->CloseEdition(), kQelUnexpected);
  // One check comes from opening twice and one from closing twice.
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 2);
}

TEST_F(TextRangeTest, RangesEditedInTurnKeepTheirOwnFontsAndColours) {
  const struct {
    Range range;
    const wchar_t* font;
    int color;
  } texts[] = {{OverElement(1), L"Draft (TrueType)", 0x112233FF},
               {OverElement(2), L"SYM1.font", 0x445566FF}};
  // Each step is done for both ranges before the next one starts, so anything the ranges shared by
  // mistake would carry a font or colour from one to the other.
  for (const auto& t : texts) t.range->SetString(L"a");
  for (const auto& t : texts) PropertiesOf(t.range)->SetFontName(t.font);
  for (const auto& t : texts) PropertiesOf(t.range)->SetTextColor(t.color);
  // The added letter must take the format of its own range; otherwise the range would no longer
  // have one font and one colour to read.
  for (const auto& t : texts) t.range->InsertAfter(L"b");
  for (const bool fromStored : {false, true}) {
    for (const auto& t : texts) {
      // The second round reads everything again from what is stored, so it also shows that the
      // values were written and not only remembered.
      if (fromStored) t.range->UpdateAfterUndoRedo();
      QelBuffer<wchar_t> font;
      int color = 0;
      EXPECT_EQ(PropertiesOf(t.range)->GetFontName(font.Out()), kQelOk);
      EXPECT_EQ(PropertiesOf(t.range)->GetTextColor(&color), kQelOk);
      EXPECT_STREQ(font.Get(), t.font);
      EXPECT_EQ(color, t.color);
    }
  }
}

TEST_F(TextRangeTest, MixedPropertiesReadAsNeutralValues) {
  const Range whole = OverText();
  QelIDftTextRange_var part;
  // The text has four positions, so an end of 5 fails instead of being cut to fit.
  EXPECT_EQ(whole->GetTextRange(part.Out(), 2, 5), kQelFail);
  ASSERT_EQ(whole->GetTextRange(part.Out(), 1, 2), kQelOk);
  const QelIDftTextProperties_var ofPart = part, ofWhole = whole;
  ofPart->SetBold(1);
  ofPart->SetFontSize(7);
  QelBoolean bold = 1;
  EXPECT_EQ(ofWhole->GetBold(&bold), kQelOk) << "the parent keeps its own runs";

  // Makes the parent give up the runs it kept, so that it sees the bold and the size that the part
  // has written.
  whole->CleanListOfGroup();
  whole->ApplyScale(Property::Size, 2);
  double size = 0;
  EXPECT_EQ(ofWhole->GetBold(&bold), kQelFalse);
  EXPECT_EQ(bold, 0);
  EXPECT_EQ(ofWhole->GetFontSize(&size), kQelFalse);
  // A neutral value for a mixed size; the first run itself went from 7 to 14.
  EXPECT_EQ(size, 3.5);
  EXPECT_EQ(StoredRuns()[1].Real(Property::Size), 14);
}

TEST_F(TextRangeTest, ASymbolCharacterTakesTheStandardsFontAndLeavesTheEnd) {
  const Range range = OverText();
  EXPECT_EQ(range->InsertSymbol(L"\u2316", 2, 0, nullptr), kQelOk);
  EXPECT_THAT(Outline(StoredRuns()), testing::MatchesRegex("a.*<POSITION>__SYM2.*bcd"));
  // The text now has five positions, but the range still counts four: a symbol put in at a
  // position of its own does not grow the range.
  EXPECT_EQ(ExtentOf(range), Extent(1, 4));
}

TEST_F(TextRangeTest, WritesThatStartBeforeTheTextAreRefused) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const Range range = OverText();
  const QelIDrwPrivateText_var model = text;
  QelDrwTextGroup run;
  run.SetString(u"X");
  // The calls are collected first and then run one after the other on the same text, which works
  // because each of them must leave it unchanged. The start and end are copied into each call,
  // while run is shared by reference and has to live until the last one.
  std::vector<std::pair<std::string, std::function<QelResult()>>> calls;
  const auto add = [&](const char* name, int start, int end, std::function<QelResult()> call) {
    calls.emplace_back(std::string(name) + " " + std::to_string(start) + ", " + std::to_string(end),
                       std::move(call));
  };
  for (const auto& [start, end] :
       {std::pair{-2, -1}, {-1, 2}, {kMin, 0}, {kMin, kMin}, {kMin, kMax}}) {
    add("SetString", start, end, [=, this] { return text->SetString(u"X", start, end); });
  }
  for (const int position : {-1, kMin}) {
    add("InsertSymbol", position, 0,
        [=] { return range->InsertSymbol(QelUnicodeString("<POSITION>"), position); });
  }
  for (const auto& [start, end] : {std::pair{-1, 0}, {-1, 2}, {kMin, kMax}}) {
    add("InsertSymbol with a font", start, end,
        [=] { return range->InsertSymbol(L"\u2316", start, end, nullptr); });
    add("InsertTextGroup of the range", start, end,
        [=, &run] { return QelIDrwPrivateText_var(range)->InsertTextGroup(&run, start, end); });
    add("InsertTextGroup of the text", start, end,
        [=, &run] { return model->InsertTextGroup(&run, start, end); });
  }
  const QelUnicodeString before = StoredStringOf(text);
  for (const auto& [name, call] : calls) {
    EXPECT_EQ(call(), kQelInvalidArg) << name;
    EXPECT_EQ(StoredStringOf(text), before) << name;
    // The range must not move or grow on a refusal either.
    EXPECT_EQ(ExtentOf(range), Extent(1, 4)) << name;
  }
  QelIDftTextRange_var part;
  EXPECT_EQ(QelIDftText_var(text)->GetTextRange(part.Out(), -1, 2), kQelInvalidArg);
  EXPECT_EQ(QelIDftText_var(text)->GetTextRange(part.Out(), kMin, 0), kQelInvalidArg);
  // No range is handed out when the start is before the text.
  EXPECT_FALSE(part);

  // A start of 0 is the end of the text for a symbol.
  EXPECT_EQ(range->InsertSymbol(QelUnicodeString("<POSITION>"), 0), kQelOk);
  EXPECT_EQ(Plain(range), "abcd\u2316");
}

TEST_F(TextRangeTest, ARunOrSymbolPutInAtAStartInTheTextGoesThereWhateverTheEnd) {
  using Private = QelIDrwPrivateText_var;
  QelDrwTextGroup run;
  run.SetString(u"X");
  const auto rangeOver = [](const QelIDrwText_var& text) {
    return QelMake<QelDftTextRange>(text, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), 0, 0, 0);
  };
  const struct {
    const char* name;
    // Each entry inserts at position 2 of the text it is given and passes on an end that must not
    // matter. A negative end is ignored here, where a negative start would be refused.
    std::function<QelResult(const QelIDrwText_var&, int end)> insert;
    const char* after;
  } kInserts[] = {
      {"InsertTextGroup of the text",
       [&](const QelIDrwText_var& text, int end) {
         return Private(text)->InsertTextGroup(&run, 2, end);
       },
       "aXbcd"},
      {"InsertTextGroup of a range",
       [&](const QelIDrwText_var& text, int end) {
         return Private(rangeOver(text))->InsertTextGroup(&run, 2, end);
       },
       "aXbcd"},
      {"InsertSymbol of the text",
       [](const QelIDrwText_var& text, int end) {
         return text->InsertSymbol(u"\u2300", 2, end, QelUnicodeString());
       },
       "a\u2300bcd"},
      {"SetSymbol of the text",
       [](const QelIDrwText_var& text, int end) {
         return Private(text)->SetSymbol(u"<DIAMETER>", 2, end);
       },
       "a\u2300bcd"},
      {"InsertSymbol with a font of a range",
       [&](const QelIDrwText_var& text, int end) {
         return rangeOver(text)->InsertSymbol(L"\u2316", 2, end, nullptr);
       },
       "a\u2316bcd"},
  };
  for (const auto& [name, insert, after] : kInserts) {
    for (const int end : {-1, std::numeric_limits<int>::min()}) {
      // A new text for each call, since every insertion changes it.
      const QelIDrwText_var other = NewText("abcd");
      EXPECT_EQ(insert(other, end), kQelOk) << name << " " << end;
      EXPECT_EQ(StringOf(other), after) << name << " " << end;
    }
  }
}

TEST_F(TextRangeTest, WritesAtAPlaceBeforeTheTextAreRefused) {
  constexpr int kMin = std::numeric_limits<int>::min();
  const QelIDrwText_var hello = NewText("Hello");
  const QelUnicodeString before = StoredStringOf(hello);
  for (const auto& [start, end] : {std::pair{3, -2}, {2, kMin}, {0, kMin}}) {
    SCOPED_TRACE(testing::Message() << start << ", " << end);
    QelIDftTextRange_var range;
    // The range itself is made, because its start is acceptable; it is the place of the later
    // write that is refused.
    ASSERT_EQ(QelIDftText_var(hello)->GetTextRange(range.Out(), start, end), kQelOk);
    QelIDftTextProperties_var properties;
    ASSERT_EQ(range->GetTextProperties(properties.Out()), kQelOk);
    // Inserting after goes to the end + 1: with an end of -2 that is -1, still before the text.
    EXPECT_EQ(range->InsertAfter(L"A"), kQelInvalidArg);
    EXPECT_EQ(properties->SetItalic(1), kQelInvalidArg);
    EXPECT_EQ(StoredStringOf(hello), before);
  }
}

TEST_F(TextRangeTest, AnInsertionBesideARangeGoesInAtItsOwnPlaceWhateverTheOtherEnd) {
  // Before the range at its start; after it at its end + 1, where 0 is the end of the text.
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    int start, end;
    bool after;
    const char* text;
  } kCases[] = {
      {3, -2, false, "HeAllo"}, {2, kMin, false, "HAello"}, {0, kMin, false, "HelloA"},
      {2, -1, true, "HelloA"},  {0, -1, true, "HelloA"},
  };
  // Inserting before looks only at the start, so 3, -2 puts the A before position 3 and gives
  // "HeAllo". Inserting after looks only at the end: -1 + 1 is 0, which is the end of the text.
  for (const auto& [start, end, after, expected] : kCases) {
    SCOPED_TRACE(testing::Message() << start << ", " << end << (after ? " after" : " before"));
    const QelIDrwText_var hello = NewText("Hello");
    QelIDftTextRange_var range;
    ASSERT_EQ(QelIDftText_var(hello)->GetTextRange(range.Out(), start, end), kQelOk);
    EXPECT_EQ(after ? range->InsertAfter(L"A") : range->InsertBefore(L"A"), kQelOk);
    EXPECT_EQ(StringOf(hello), expected);
  }
}

TEST_F(TextRangeTest, ARangeFollowsWhatAnotherRangeWrote) {
  const QelIDrwText_var abc = NewText("abc");
  QelIDftTextRange_var first, second;
  ASSERT_EQ(QelIDftText_var(abc)->GetTextRange(first.Out(), 1, 1), kQelOk);
  ASSERT_EQ(QelIDftText_var(abc)->GetTextRange(second.Out(), 3, 3), kQelOk);
  EXPECT_EQ(first->InsertAfter(L"1"), kQelOk);
  EXPECT_EQ(StringOf(abc), "a1bc");
  // The first range has moved the c from 3 to 4. The second must find it there, since a stale
  // position 3 would put the 2 after the b.
  EXPECT_EQ(second->InsertAfter(L"2"), kQelOk);
  EXPECT_EQ(StringOf(abc), "a1bc2");
  Extent extent;
  second->GetStart(&extent.first);
  second->GetLength(&extent.second);
  // The c at 4 and the new 2 at 5.
  EXPECT_EQ(extent, Extent(4, 2));
}

TEST_F(TextRangeTest, ARangeWritesOnlyWhereItsCharactersStillStand) {
  const struct {
    const char* name;
    // The change made to the text after the range was taken and before it writes.
    std::function<QelResult(const QelIDrwText_var&)> change;
    QelResult answer;
    const char* after;
  } kCases[] = {
      {"the whole text replaced", [](auto& text) { return text->SetString(u"Hi", 0, 1); },
       kQelInvalidArg, "Hi"},
      {"its own characters replaced", [](auto& text) { return text->SetString(u"W", 7, 7); },
       kQelInvalidArg, "Hello World"},
      {"its last character removed", [](auto& text) { return text->SetString(u"", 11, 11); },
       kQelInvalidArg, "Hello worl"},
      {"text put in before it", [](auto& text) { return text->SetString(u">> ", 1, 0); }, kQelOk,
       ">> Hello world!"},
      {"text put in after it", [](auto& text) { return text->SetString(u".", 12, 0); }, kQelOk,
       "Hello world!."},
      {"a character before it replaced", [](auto& text) { return text->SetString(u"J", 1, 1); },
       kQelOk, "Jello world!"},
      {"only a format changed",
       [](auto& text) { return text->SetTextProperty(Property::Bold, 1, 11, 1); }, kQelOk,
       "Hello world!"},
  };
  for (const auto& [name, change, answer, after] : kCases) {
    const QelIDrwText_var text = NewText("Hello world");
    QelIDftTextRange_var world;
    // The range covers "world" on 7 to 11. Changes before or after it, or to the format alone,
    // leave these characters standing and the write goes through; a change to the characters
    // themselves has it refused.
    ASSERT_EQ(QelIDftText_var(text)->GetTextRange(world.Out(), 7, 11), kQelOk);
    ASSERT_EQ(change(text), kQelOk) << name;
    const QelUnicodeString changed = StoredStringOf(text);
    EXPECT_EQ(world->InsertAfter(L"!"), answer) << name;
    EXPECT_EQ(StringOf(text), after) << name;
    if (answer != kQelOk) {
      // The refusal keeps what the other path stored and does not put the older text back.
      EXPECT_EQ(StoredStringOf(text), changed) << name;
    }
  }
  // A format that another path wrote stays too.
  const Range world = OverText(3, 4);
  ASSERT_EQ(text->SetTextProperty(Property::Bold, 1, 2, 1), kQelOk);
  EXPECT_EQ(world->InsertAfter(L"!"), kQelOk);
  EXPECT_EQ(StringOf(text), "abcd!");
  int bold = 0, uniform = 0;
  EXPECT_EQ(text->GetTextProperty(Property::Bold, 1, 2, bold, uniform), kQelOk);
  // The range was made before the bold was set, so writing its older runs back would have lost it.
  EXPECT_EQ(bold, 1);
}

TEST_F(TextRangeTest, AnEditionLosesNothingThatAnotherPathStored) {
  const Range range = OverText();
  const QelIDftTextRangeEditor_var editor = range;
  // A change before the edition holds anything back is followed.
  ASSERT_EQ(editor->OpenEdition(), kQelOk);
  ASSERT_EQ(text->SetString(u"<", 1, 0), kQelOk);
  // The "<" has moved the text by one, and the edit has to be placed after the d in its new
  // position, although it is stored only at the close.
  EXPECT_EQ(editor->InsertAfter("y"), kQelFalse);
  EXPECT_EQ(StringOf(text), "<abcd");
  EXPECT_EQ(editor->CloseEdition(), kQelOk);
  EXPECT_EQ(StringOf(text), "<abcdy");
  // The range starts at 2, behind the "<", and its five characters are "abcdy".
  EXPECT_EQ(ExtentOf(range), Extent(2, 5));

  // A change under edits held back: the close refuses them and stores nothing.
  ASSERT_EQ(editor->OpenEdition(), kQelOk);
  EXPECT_EQ(editor->InsertAfter("z"), kQelFalse);
  ASSERT_EQ(text->SetString(u">", 8, 0), kQelOk);
  // The text no longer matches the one the held edits were made on. Storing them would overwrite
  // the ">", so the z is dropped.
  EXPECT_EQ(editor->CloseEdition(), kQelInvalidArg);
  EXPECT_EQ(StringOf(text), "<abcdy>");
  // The range stands where it stood before them, and follows the text from there.
  EXPECT_EQ(ExtentOf(range), Extent(2, 5));
  // After the refused close the range can be used again: its next write takes in the current text
  // and puts the z before the ">".
  EXPECT_EQ(range->InsertAfter(L"z"), kQelOk);
  EXPECT_EQ(StringOf(text), "<abcdyz>");
}

TEST_F(TextRangeTest, RefusalsChangeNothing) {
  const Range range = OverText();
  const QelUnicodeString before = StoredStringOf(text);
  // A plain letter is not a symbol character.
  EXPECT_EQ(range->InsertSymbol(L"q", 1, 2, nullptr), kQelFail);
  EXPECT_TRUE(QelFailed(range->InsertSymbol("<UNKNOWN>", 0)));
  EXPECT_EQ(PropertiesOf(range)->SetFontSize(0), kQelInvalidArg);
  EXPECT_EQ(PropertiesOf(range)->SetAnchorPoint(1), kQelNotImplemented);
  // Clears the checks counted so far, so that the count below covers only the four calls that
  // follow.
  TakeFailedChecks();
  EXPECT_EQ(range->InsertSymbol("", 0), kQelInvalidArg);
  EXPECT_EQ(range->GetTextRange(nullptr, 1, 2), kQelUnexpected);
  // A range made without a text, which has nowhere to write.
  EXPECT_EQ(QelMake<QelDftTextRange>(1, 2, nullptr)->SetEncodedString("x"), kQelUnexpected);
  EXPECT_FALSE(QelIDrwSubText_var(range)->GetFrame());
  EXPECT_EQ(TakeFailedChecks(), 4);
  EXPECT_EQ(Plain(range), "abcd");
  EXPECT_EQ(StoredStringOf(text), before);

  QelDeleteFeature(text);
  // The range outlives its text, and a write after the deletion must fail and not reach for it.
  EXPECT_EQ(range->InsertAfter(L"x"), kQelFail);
}

}  // namespace
