/*
 * Checks how a text keeps its selection and how writes through that selection behave. The tests
 * set the two ends, write through the selection or the properties, and compare the string, the
 * stored runs or the ends read back. Positions number the characters from 1, and an end of 0 makes
 * a caret before the start; offsets number the gaps between characters from 0. The selection stays
 * with the text from one call to the next, so a test resets it before it works on the whole text
 * again.
 */
#include <functional>
#include <limits>

#include "platform/knowledge/QelIUjoParm.h"
#include "tests/editing/EditingFixture.h"

QEL_IMPLEMENTS(Listener, QelIDrwTextModelListener);

namespace {

using Mode = QelDrwSubStringMode;
using Ends = std::pair<int, int>;

class SubStringTest : public EditingFixture {
 protected:
  // Asks the text for its selection anew instead of using subString, so the answer shows that the
  // ends belong to the text. The result code is dropped; Ends starts as 0, 0, which is also what a
  // reset selection gives.
  Ends Current(Mode mode = Mode::Positions) const {
    Ends ends;
    QelIDrwSubString_var(text)->GetSubString(ends.first, ends.second, mode);
    return ends;
  }

  /// Makes the text "abcd[FIELD]wxyz", the field on positions 5 to 9.
  QelIUjoParm_var AddField() {
    QelIUjoParm_var parameter = document.Parameters()->CreateString("Name", "FIELD");
    // A start and an end of 0 append, which gives "abcdwxyz". Position 5 is then the w, and the
    // field goes in before it.
    text->SetString("wxyz", 0, 0);
    EXPECT_EQ(text->AddLink(5, parameter, {}), kQelOk);
    return parameter;
  }
};

TEST_F(SubStringTest, KeepsItsEndsBetweenQueriesInBothWaysOfCounting) {
  int start = 0, end = 0;
  // Nothing has been selected yet, which is a failure here, while the caret below answers
  // kQelFalse.
  EXPECT_EQ(subString->GetSubString(start, end, Mode::Positions), kQelFail);
  Select(3, 0);
  EXPECT_EQ(subString->GetSubString(start, end, Mode::Positions), kQelFalse);
  // The caret before position 3 has two characters on its left, so both offsets are 2.
  EXPECT_EQ(Current(Mode::Offsets), Ends(2, 2));
  // Gaps 1 to 3 enclose the b and the c, which are positions 2 to 3.
  subString->SetSubString(1, 3, Mode::Offsets);
  EXPECT_EQ(Current(), Ends(2, 3));
  Select(4, 2);
  EXPECT_EQ(Current(), Ends(2, 4));
  subString->ResetSubString();
  EXPECT_EQ(Current(), Ends(0, 0));
}

TEST_F(SubStringTest, NeverCutsAField) {
  AddField();
  // An end that falls inside the field moves to one of its edges. A caret crosses the field in the
  // direction it was going: from 2, asking for 7 gives 10, and from 10, asking for 9 gives 5. This
  // is why each case sets an earlier selection first. A selection in positions widens instead, so
  // 6 to 12 becomes 5 to 12.
  const struct {
    Ends before, asked;
    // In offsets an end that moves back into the field leaves it out. From 2 to 9, offsets 1 to 8
    // give 2 to 4, though positions 2 to 8 keep the whole field. From 5 to 9, offsets 4 to 8 close
    // up to a caret before 5.
    Mode mode;
    Ends expected;
  } cases[] = {
      {{2, 0}, {7, 0}, Mode::Positions, {10, 0}},  {{10, 0}, {9, 0}, Mode::Positions, {5, 0}},
      {{2, 0}, {5, 0}, Mode::Positions, {5, 0}},   {{0, 0}, {5, 9}, Mode::Positions, {5, 9}},
      {{0, 0}, {6, 12}, Mode::Positions, {5, 12}}, {{0, 0}, {2, 7}, Mode::Positions, {2, 9}},
      {{0, 0}, {7, 2}, Mode::Positions, {2, 9}},   {{0, 0}, {12, 7}, Mode::Positions, {5, 12}},
      {{0, 0}, {8, 6}, Mode::Positions, {5, 9}},   {{2, 9}, {2, 8}, Mode::Positions, {2, 9}},
      {{2, 9}, {1, 8}, Mode::Offsets, {2, 4}},     {{5, 9}, {4, 8}, Mode::Offsets, {5, 0}},
  };
  for (const auto& c : cases) {
    Select(c.before.first, c.before.second);
    subString->SetSubString(c.asked.first, c.asked.second, c.mode);
    EXPECT_EQ(Current(), c.expected) << c.asked.first << " to " << c.asked.second;
  }
}

TEST_F(SubStringTest, PropertiesChangeTheSelectionOrElseTheWholeText) {
  Select(2, 3);
  EXPECT_EQ(properties->SetBold(1), kQelOk);
  EXPECT_EQ(properties->SetFontSize(7), kQelOk);
  EXPECT_EQ(properties->SetColor(10, 20, 30, 0), kQelOk);
  // The getter's three values are packed as red, green and blue: 10, 20, 30 is 0x0A141E.
  EXPECT_EQ(Read(properties, &Properties::GetColor), 0x0A141Eu);
  const auto runs = StoredRuns();
  ASSERT_EQ(Outline(runs), "a|bc|d");
  // Runs are numbered from 1, so these are the "a" and the "d", which must still share the format
  // they had before the split.
  EXPECT_EQ(runs[1].Format(), runs[3].Format());
  EXPECT_EQ(runs[1].Real(Property::Size), 3.5);
  EXPECT_EQ(runs[2].Real(Property::Size), 7);
  EXPECT_EQ(runs[2].Integer(Property::Bold), 1);

  subString->ResetSubString();
  QelBoolean bold = 1;
  // Only the "bc" is bold, so the whole text has no single answer.
  EXPECT_EQ(properties->GetBold(bold), kQelNotUniform);
  properties->SetBold(1);
  properties->SetFontSize(7);
  properties->SetColor(10, 20, 30, 0);
  // Once the three runs have equal formats they are joined into one again.
  EXPECT_EQ(Outline(StoredRuns()), "abcd");
}

TEST_F(SubStringTest, WhatIsSetAtACaretAppliesToTheNextLetter) {
  const QelIDrwText_var other = NewText("other");
  QelIDrwTextProperties_var(other)->SetColor(0, 0, 255, 255);
  Select(3, 0);
  const QelUnicodeString before = StoredStringOf(text);
  properties->SetFontSize(7);
  properties->SetBold(1);
  // What is set at a caret waits for the next letter; the stored text must not change before one
  // is typed.
  EXPECT_EQ(StoredStringOf(text), before);
  properties->SetColor(255, 0, 0, 255);
  properties->SetFontName("Draft (TrueType)");
  // Reading the runs of a blue text in between must not disturb the red that waits at this caret.
  ReadRuns(StoredStringOf(other));
  EXPECT_EQ(Read(properties, &Properties::GetColor), 0xFF0000u);

  EXPECT_EQ(subString->SetString("X"), kQelOk);
  EXPECT_EQ(Outline(StoredRuns()), "ab|X|cd");
  // The caret stays at 3, which is now before the X, so the X has to be selected as 3 to 3 to read
  // its format.
  EXPECT_EQ(Current(), Ends(3, 0));
  Select(3, 3);
  EXPECT_EQ(Read(properties, &Properties::GetFontSize), 7);
  EXPECT_EQ(Read(properties, &Properties::GetColor), 0xFF0000u);
  EXPECT_EQ(Read(properties, &Properties::GetFontName), "Draft (TrueType)");

  // A caret takes the format of what stands before it.
  Select(4, 0);
  EXPECT_EQ(Read(properties, &Properties::GetFontSize), 7);
  // The b stands before this caret, so its 3.5 is read, although 7 was set at the same place
  // earlier.
  Select(3, 0);
  EXPECT_EQ(Read(properties, &Properties::GetFontSize), 3.5);
}

TEST_F(SubStringTest, TypingReplacesTheSelectionWhicheverWayItRuns) {
  Select(3, 2);
  // The ends run backwards over "bc", and the tabs arrive as spaces. The line feed typed below is
  // kept.
  subString->SetString("1\t2\t3");
  EXPECT_EQ(StringOf(text), "a1 2 3d");
  Select(2, 0);
  subString->SetString("\n");
  EXPECT_EQ(StringOf(text), "a\n1 2 3d");
}

TEST_F(SubStringTest, LinksReplaceTheSelectionAndAreListedOncePerField) {
  const QelIUjoParm_var parameter = AddField();
  Select(3, 2);
  EXPECT_EQ(subString->AddLink(parameter, {}), kQelOk);
  EXPECT_EQ(StringOf(text), "aFIELDdFIELDwxyz");
  // The fields now stand on 2 to 6 and 8 to 12 and link to the same parameter, yet each counts.
  // Going from 12 back to 2 covers both, 7 to 14 only the second, and a caret none.
  for (const auto& [ends, count] :
       {std::pair{Ends{0, 0}, 2}, {{12, 2}, 2}, {{7, 14}, 1}, {{2, 0}, 0}}) {
    Select(ends.first, ends.second);
    QelListValQelISpecObject_var features;
    EXPECT_EQ(subString->GetLinkedSpecObjects(&features), kQelOk);
    EXPECT_EQ(features.Size(), count);
  }
  EXPECT_EQ(subString->GetLinkedSpecObjects(nullptr), kQelFail);
}

TEST_F(SubStringTest, SymbolsGoInByNameOrNumber) {
  Select(2, 2);
  EXPECT_EQ(properties->SetSymbol("<DIAMETER>"), kQelOk);
  QelUnicodeString name;
  EXPECT_EQ(properties->GetSymbol(name), kQelOk);
  EXPECT_THAT(name.ToUtf8(), testing::HasSubstr("<DIAMETER>"));

  Select(4, 4);
  EXPECT_EQ(properties->GetSymbol(name), kQelFalse);
  EXPECT_EQ(properties->SetSymbol(kQelNoSymbol), kQelFail);
  EXPECT_EQ(properties->SetSymbol(1000), kQelInvalidArg);
  EXPECT_EQ(properties->SetSymbol(10), kQelOk);
  QelDrwSymbol number = 0;
  EXPECT_EQ(properties->GetSymbol(number), kQelOk);
  EXPECT_EQ(number, 10);
  EXPECT_EQ(StringOf(text), "a\u2300c\u2316");

  // The selection mixes letters and symbols, so there is no one name to give and the string is
  // left empty.
  Select(1, 4);
  EXPECT_EQ(properties->GetSymbol(name), kQelNotUniform);
  EXPECT_TRUE(name.IsEmpty());
}

TEST_F(SubStringTest, ASelectionFromBeforeTheTextWritesNothing) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const QelUnicodeString before = StoredStringOf(text);
  // Kept as asked, in order: a start taken as 0 would have named the whole text.
  const struct {
    Ends asked;
    Mode mode;
    Ends kept;
  } cases[] = {
      {{-1, 2}, Mode::Positions, {-1, 2}},           {{2, -1}, Mode::Positions, {-1, 2}},
      {{-1, 0}, Mode::Positions, {-1, 0}},           {{-2, -1}, Mode::Positions, {-2, -1}},
      {{kMin, kMax}, Mode::Positions, {kMin, kMax}}, {{-2, 3}, Mode::Offsets, {-2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.first << ", " << c.asked.second);
    // Resets first, because the earlier selection can affect where new ends come to rest and each
    // case must start alike.
    const auto select = [&] {
      subString->ResetSubString();
      subString->SetSubString(c.asked.first, c.asked.second, c.mode);
    };
    select();
    Ends kept;
    EXPECT_EQ(subString->GetSubString(kept.first, kept.second, c.mode), kQelOk);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(subString->SetString(u"X"), kQelInvalidArg);
    EXPECT_EQ(subString->SetParameter(Property::Bold, 1), kQelInvalidArg);
    EXPECT_EQ(subString->SetParameter(Property::Frame, 3), kQelInvalidArg);
    EXPECT_EQ(subString->InsertSymbol(u"\u2300", QelUnicodeString()), kQelInvalidArg);
    EXPECT_EQ(subString->SetSymbol(u"<DIAMETER>"), kQelInvalidArg);
    EXPECT_EQ(StoredStringOf(text), before);
    // Offsets -2 to 3 are positions -1 to 3: the start is one higher as a position, while the end
    // is the same number in both.
    EXPECT_EQ(Current(), c.mode == Mode::Positions ? c.kept : Ends(-1, 3));
  }
  // A start of 0 is the whole text, as without a selection.
  Select(0, 2);
  EXPECT_EQ(subString->SetString(u"X"), kQelOk);
  EXPECT_EQ(StringOf(text), "X");
}

TEST_F(SubStringTest, EveryFrameValueHasItsMeaning) {
  // The negation of kMin does not fit in an int, so that case also covers a value that cannot
  // simply be negated for the last run.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  using Codes = std::pair<int, int>;
  // Written over "ab" (bold) and "cd": the first run takes the value and the last its negation,
  // which ends the frame. A frame code of either sign is stored as it is, 0 is no frame, and any
  // other value ends a frame that a run has open.
  const struct {
    int written;
    // The codes of both runs after the write, for a text without a frame and for one framed with
    // 3, -3. Writing 14 to the framed text ends the frame in the first run, giving -3, -3; on the
    // plain text there is nothing to end and both stay 0.
    Codes fromPlain, fromFramed;
  } cases[] = {
      {0, {0, 0}, {0, 0}},    {3, {3, -3}, {3, -3}},      {-3, {-3, 3}, {-3, 3}},
      {5, {5, -5}, {5, -5}},  {21, {21, -21}, {21, -21}}, {-21, {-21, 21}, {-21, 21}},
      {14, {0, 0}, {-3, -3}}, {17, {0, 0}, {-3, -3}},     {20, {0, 0}, {-3, -3}},
      {22, {0, 0}, {-3, -3}}, {127, {0, 0}, {-3, -3}},    {-127, {0, 0}, {-3, -3}},
      {53, {0, 0}, {-3, -3}}, {kMax, {0, 0}, {-3, -3}},   {kMin, {0, 0}, {-3, -3}},
  };
  const auto codes = [](const QelIDrwText_var& framed) {
    const auto runs = ReadRuns(StoredStringOf(framed));
    EXPECT_EQ(runs.Size(), 2);
    return Codes(runs[1].Frame(), runs[2].Frame());
  };
  using Write = std::function<QelResult(const QelIDrwText_var&, int)>;
  // Writing on the text by positions and writing through a selection must give the same codes, so
  // every case goes through both.
  const std::pair<const char*, Write> ways[] = {
      {"text", [](const QelIDrwText_var& on,
                  int frame) { return on->SetTextProperty(Property::Frame, 1, 4, frame); }},
      {"selection",
       [](const QelIDrwText_var& on, int frame) {
         const QelIDrwSubString_var selection = on;
         selection->SetSubString(1, 4, Mode::Positions);
         return selection->SetParameter(Property::Frame, frame);
       }},
  };
  for (const auto& [way, write] : ways) {
    for (const auto& c : cases) {
      for (const bool framed : {false, true}) {
        SCOPED_TRACE(testing::Message() << way << " " << c.written << (framed ? " framed" : ""));
        const QelIDrwText_var on = NewText("abcd");
        // Runs of equal format would be joined, so the bold "ab" is what gives the two runs that
        // codes() expects.
        ASSERT_EQ(on->SetTextProperty(Property::Bold, 1, 2, 1), kQelOk);
        if (framed) {
          ASSERT_EQ(on->SetTextProperty(Property::Frame, 1, 4, 3), kQelOk);
        }
        ASSERT_EQ(codes(on), framed ? Codes(3, -3) : Codes(0, 0));
        EXPECT_EQ(write(on, c.written), kQelOk);
        EXPECT_EQ(codes(on), framed ? c.fromFramed : c.fromPlain);
      }
    }
  }
}

TEST_F(SubStringTest, AWriteThatChangesNothingStoresNothing) {
  // The added space marks the stored string: a setter that stored the text again in its own form
  // would lose the mark. The setters below ask for values that the text already has.
  const QelUnicodeString foreign = StoredStringOf(text) + " ";
  text->SetEncodedString(foreign);
  properties->SetBold(0);
  properties->SetColor(0, 0, 0, 255);
  properties->SetJustification(QelDrwJustification::Left);
  EXPECT_EQ(StoredStringOf(text), foreign);
}

TEST_F(SubStringTest, ListenersHearEachChangeOnce) {
  AddField();
  const auto listener = QelMake<Listener>();
  auto shortLived = QelMake<Listener>();
  observable->AddListener(shortLived.Get());
  observable->AddListener(listener.Get());
  // Adding a listener a second time must not make it hear a change twice, and the single removal
  // further down must be enough.
  observable->AddListener(listener.Get());
  // The test lets go of this listener while it is still registered, so the changes that follow
  // also cover that case.
  shortLived.Reset();

  Select(2, 0);
  // Selecting the same place again is no change, so only one "s" is heard.
  Select(2, 0);
  EXPECT_EQ(listener->Take(), "s");
  properties->SetBold(1);
  EXPECT_EQ(listener->Take(), "");
  properties->SetFontSize(5);
  EXPECT_EQ(listener->Take(), "s");
  properties->Refresh(0);
  EXPECT_EQ(listener->Take(), "t");
  // Offset 6 lies inside the field on positions 5 to 9, and this selection is told twice.
  subString->SetSubString(1, 6, Mode::Offsets);
  EXPECT_EQ(listener->Take(), "ss");
  subString->ResetSubString();
  properties->SetSymbol("NoSymbol");
  EXPECT_EQ(listener->Take(), "sty");

  observable->RemoveListener(listener.Get());
  observable->NotifyFrameChanged();
  EXPECT_EQ(listener->Take(), "");
  EXPECT_EQ(observable->AddListener(nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("ON POINTER"), 1);
}

TEST_F(SubStringTest, AListenerMayLeaveWhileItIsTold) {
  struct Leaver : Listener {
    // Removes itself in the middle of a notification, so the list of listeners changes while it is
    // being gone through. The override also replaces the recording one, which is why Leaver has
    // nothing to show for the frame change.
    void OnFrameChanged() override { from->RemoveListener(this); }
    QelIDrwTextModelObservable* from = nullptr;
  };
  const auto leaver = QelMake<Leaver>();
  const auto listener = QelMake<Listener>();
  leaver->from = observable.Get();
  observable->AddListener(leaver.Get());
  observable->AddListener(listener.Get());
  observable->NotifyFrameChanged();
  observable->NotifyFieldInserted();
  // The "f" shows that the next listener was not skipped when the one before it left. The empty
  // answer below shows that the field insertion no longer reached the leaver.
  EXPECT_EQ(listener->Take(), "fi");
  EXPECT_EQ(leaver->Take(), "");
}

}  // namespace
