/*
 * Drives a tolerance frame through its public interfaces and checks rows, boxes, text ranges,
 * leaders, parameters and the drawn representation. The texts of all rows lie in one flat list of
 * strings, so adding or removing a box in one row shifts the strings of the rows after it. Many
 * tests therefore change one row and then read another, or use a text range taken before the
 * change. Leaders are tied to numbered cells and have to be renumbered whenever a cell appears or
 * goes. The later suites derive from the first one for its helpers.
 */
#include <functional>

#include "QelDrwTextGroup.h"
#include "QelIDftTextRangeEditor.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

class InterfaceTest : public GDTModelFixture {
 protected:
  // Adds a leader with its tip at (-30, -30) and returns it under the interface that reports its
  // anchor. Anchors count eight to a cell, so cell c and place p give 8 * (c - 1) + p: place 3 on
  // cell 8 is 8 * 7 + 3 = 59.
  static QelIDrwLeader_var AddLeader(const QelIDftElementWithLeader_var& frame, int anchor) {
    const double tip[] = {-30, -30};
    QelIDftLeader_var leader;
    EXPECT_EQ(frame->AddLeader(anchor, tip, leader.Out(), QelSymbolType::Automatic), kQelOk);
    return leader;
  }

  // Counts the strings of all rows together, which shows whether a refused or partial change left
  // a string behind.
  static int StringCount(const QelBaseUnknown_var& frame) {
    return Attributes(frame)->GetListSize(QelKeySetDraftCatalog::GetKeyDftGDTStringList());
  }
};

TEST_F(InterfaceTest, RowsAreBuiltBoxByBoxAndReadBack) {
  // A row is given as its type and its texts. Boxes count from 0 and BoxesOf answers the index of
  // the last one: three texts give 2, one text gives 0 and a row without boxes gives -1.
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A", L"B"}}});
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(BoxesOf(frame, 1), 2);
  int type = 0;
  EXPECT_EQ(frame->GetToleranceType(1, &type), kQelOk);
  EXPECT_EQ(type, 10);
  EXPECT_EQ(TextOf(frame, 1, 0), L"0.1");
  EXPECT_EQ(TextOf(frame, 1, 1), L"A");
  EXPECT_EQ(TextOf(frame, 1, 2), L"B");
}

TEST_F(InterfaceTest, ABoxAddedToARowLeavesTheNextRowAlone) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {10, {L"0.05"}}});
  QelIDftTextRange_var range;
  // Box 2 is the place just after the last box of row 1. Its string goes in front of the string of
  // row 2, which has to move on by one.
  ASSERT_EQ(frame->InsertBox(1, 2, range.Out()), kQelOk);
  range->SetString(L"B");
  EXPECT_EQ(TextOf(frame, 1, 2), L"B");
  EXPECT_EQ(TextOf(frame, 2, 0), L"0.05");
  EXPECT_EQ(BoxesOf(frame, 2), 0);
}

TEST_F(InterfaceTest, ABoxBeyondTheEndOfARowIsRefusedAndWritesNothing) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}});
  QelIDftTextRange_var range;
  // Row 1 ends at box 1, so 2 is the furthest place a box can take; 5 would leave a gap. The three
  // strings and the box count stay as they were.
  EXPECT_EQ(frame->InsertBox(1, 5, range.Out()), kQelFail);
  EXPECT_FALSE(range);
  EXPECT_EQ(StringCount(frame), 3);
  EXPECT_EQ(BoxesOf(frame, 1), 1);
  EXPECT_EQ(TextOf(frame, 2, 0), L"0.2");
  // Nothing can be inserted at box 0 either, although that index is valid for reading.
  EXPECT_EQ(frame->InsertBox(1, 0, range.Out()), kQelFail);
}

TEST_F(InterfaceTest, AnEmptyFrame) {
  const QelIDftGDT_var frame = NewFrame();
  EXPECT_EQ(RowsOf(frame), 0);
  int value = 0;
  EXPECT_EQ(frame->GetNbBoxes(1, &value), kQelFail);
  EXPECT_EQ(frame->GetToleranceType(1, &value), kQelFail);
  QelIDftTextRange_var range;
  EXPECT_EQ(frame->GetTextRange(1, 0, range.Out()), kQelFail);
  EXPECT_EQ(frame->TruncateRow(1, 0), kQelFail);
  // Rows are added without gaps, so an empty frame refuses row 3 and takes row 1. The new row
  // comes with its box 0 and type 0, that is, without a symbol.
  EXPECT_EQ(frame->AddRow(3, range.Out()), kQelFail);
  ASSERT_EQ(frame->AddRow(1, range.Out()), kQelOk);
  EXPECT_TRUE(range);
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(BoxesOf(frame, 1), 0);
  EXPECT_EQ(frame->GetToleranceType(1, &value), kQelOk);
  EXPECT_EQ(value, 0);
}

TEST_F(InterfaceTest, TextRangesOfTheUpperAndLowerTexts) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  // Row 0 is no tolerance row: its box 0 is the upper text and its box 1 the lower one. Both can
  // be written without disturbing row 1.
  for (const int box : {0, 1}) {
    QelIDftTextRange_var range;
    ASSERT_EQ(frame->GetTextRange(0, box, range.Out()), kQelOk);
    range->SetString(box == 0 ? L"4X" : L"UNDER");
  }
  EXPECT_EQ(TextOf(frame, 0, 0), L"4X");
  EXPECT_EQ(TextOf(frame, 0, 1), L"UNDER");
  EXPECT_EQ(TextOf(frame, 1, 0), L"0.1");
  QelIDftTextRange_var range;
  // Row 0 ends after its two texts, there is no row below 0, and row 1 has a single box, so index
  // 1 is already outside.
  EXPECT_EQ(frame->GetTextRange(0, 2, range.Out()), kQelFail);
  EXPECT_EQ(frame->GetTextRange(-1, 0, range.Out()), kQelFail);
  EXPECT_EQ(frame->GetTextRange(1, 1, range.Out()), kQelFail);
}

TEST_F(InterfaceTest, TruncatingARow) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A", L"B"}}, {2, {L"0.2"}}});
  // Truncating removes the named box and those after it, so the index has to exist: row 1 ends at
  // box 2 and 3 fails.
  EXPECT_EQ(frame->TruncateRow(1, 3), kQelFail);
  EXPECT_EQ(frame->TruncateRow(1, 1), kQelOk);
  EXPECT_EQ(BoxesOf(frame, 1), 0);
  EXPECT_EQ(TextOf(frame, 2, 0), L"0.2");
  // Starting at box 0 empties the row, which then answers -1. Of the four strings, two went with
  // the first call and one with this one, which leaves 1.
  EXPECT_EQ(frame->TruncateRow(2, 0), kQelOk);
  EXPECT_EQ(BoxesOf(frame, 2), -1);
  EXPECT_EQ(StringCount(frame), 1);
}

TEST_F(InterfaceTest, ARangeWhoseBoxIsGoneOrMovedWritesNothing) {
  // Joins the texts of each row with a space after every box, so an empty box still shows: the new
  // box in the second case appears as the second of two spaces after "a2".
  const auto rowsOf = [](const QelIDftGDT_var& frame) {
    std::vector<std::wstring> rows;
    for (int row = 1; row <= RowsOf(frame); ++row) {
      std::wstring texts;
      for (int box = 0; box <= BoxesOf(frame, row); ++box) texts += TextOf(frame, row, box) + L" ";
      rows.push_back(texts);
    }
    return rows;
  };
  const struct {
    int row, box;
    std::function<QelResult(const QelIDftGDT_var&)> change;
    std::vector<std::wstring> after;
  } kCases[] = {
      // The box is gone: its element now holds the last box of row 2.
      {1, 2, [](auto& frame) { return frame->TruncateRow(1, 1); }, {L"a0 ", L"b0 b1 "}},
      // A box comes before it: its element now holds the new box.
      {2,
       0,
       [](auto& frame) {
         QelIDftTextRange_var added;
         return frame->InsertBox(1, 3, added.Out());
       },
       {L"a0 a1 a2  ", L"b0 b1 "}},
  };
  // The flat list starts as a0 a1 a2 b0 b1. Box 2 of row 1 is element 3; once row 1 is cut to a0,
  // element 3 is b1. Box 0 of row 2 is element 4; once a box is inserted at the end of row 1,
  // element 4 is that box. A range that trusted its element number would write to the wrong box in
  // both cases.
  for (const auto& [row, box, change, after] : kCases) {
    const QelIDftGDT_var frame = NewFrame({{10, {L"a0", L"a1", L"a2"}}, {2, {L"b0", L"b1"}}});
    QelIDftTextRange_var range;
    ASSERT_EQ(frame->GetTextRange(row, box, range.Out()), kQelOk);
    // The range has to be taken before this change, otherwise it would describe the new layout and
    // could rightly write.
    ASSERT_EQ(change(frame), kQelOk);
    EXPECT_EQ(range->SetString(L"X"), kQelFail) << row << ", " << box;
    EXPECT_EQ(range->InsertAfter(L"Y"), kQelFail) << row << ", " << box;
    EXPECT_EQ(rowsOf(frame), after) << row << ", " << box;
  }
}

TEST_F(InterfaceTest, EveryWriteThroughARangeWhoseBoxMovedIsRefused) {
  using Range = QelIDftTextRange_var;
  // Captured by reference in the table below, so it has to outlive the loop that runs the writes.
  QelDrwTextGroup run;
  run.SetString(u"G");
  // Answers kQelNoInterface when no properties are handed out, so that case shows up as a wrong
  // code and not as a call through null.
  const auto bold = [](const Range& range) {
    QelIDftTextProperties_var properties;
    EXPECT_EQ(range->GetTextProperties(properties.Out()), kQelOk);
    return properties ? properties->SetBold(1) : kQelNoInterface;
  };
  // Takes the first character of the box. This still succeeds on a range whose box has moved:
  // reading and dividing are allowed, and the refusal comes with the write through the part.
  const auto part = [](const Range& range) {
    Range part;
    EXPECT_EQ(range->GetTextRange(part.Out(), 1, 1), kQelOk);
    return part;
  };
  const struct {
    const char* name;
    std::function<QelResult(const Range&)> write;
  } kWrites[] = {
      {"SetString", [](const Range& range) { return range->SetString(L"X"); }},
      {"InsertAfter", [](const Range& range) { return range->InsertAfter(L"Y"); }},
      {"InsertBefore", [](const Range& range) { return range->InsertBefore(L"Y"); }},
      {"InsertSymbol", [](const Range& range) { return range->InsertSymbol(u"<POSITION>", 0); }},
      {"InsertSymbolAfter",
       [](const Range& range) {
         return QelIDftTextRangeEditor_var(range)->InsertSymbolAfter(u"<POSITION>");
       }},
      {"InsertSymbol with a font",
       [](const Range& range) { return range->InsertSymbol(L"\u2316", 1, 0, nullptr); }},
      {"InsertTextGroup",
       [&run](const Range& range) {
         return QelIDrwPrivateText_var(range)->InsertTextGroup(&run, 1, 0);
       }},
      {"ApplyScale",
       [](const Range& range) {
         return QelIDrwPrivateText_var(range)->ApplyScale(QelDrwTextProperty::Size, 2);
       }},
      {"SetEncodedString",
       [](const Range& range) { return QelIDrwPrivateText_var(range)->SetEncodedString(u"Z"); }},
      {"SetBold", bold},
      {"CloseEdition",
       [](const Range& range) {
         // In an edition the refusal comes late: opening succeeds, SetString answers kQelFalse,
         // and the kQelFail that the loop expects is returned on closing.
         const QelIDftTextRangeEditor_var editor = range;
         EXPECT_EQ(editor->OpenEdition(), kQelOk);
         EXPECT_EQ(editor->SetString(u"X"), kQelFalse);
         return editor->CloseEdition();
       }},
      {"SetString of a part", [&](const Range& range) { return part(range)->SetString(L"X"); }},
      {"InsertAfter of a part", [&](const Range& range) { return part(range)->InsertAfter(L"Y"); }},
      {"SetBold of a part", [&](const Range& range) { return bold(part(range)); }},
  };
  // Compares the stored strings and not the readable text, so a changed font, size or symbol in
  // the markup is noticed too.
  const auto strings = [](const QelIDftGDT_var& frame) {
    return Attributes(frame)->GetStrings(QelKeySetDraftCatalog::GetKeyDftGDTStringList()).Items();
  };
  for (const auto& [name, write] : kWrites) {
    const QelIDftGDT_var frame = NewFrame({{10, {L"a0", L"a1", L"a2"}}, {2, {L"b0", L"b1"}}});
    Range range;
    ASSERT_EQ(frame->GetTextRange(1, 2, range.Out()), kQelOk);
    // The range was on "a2", element 3 of the list. After this cut element 3 is "b1", so a write
    // that got through would damage row 2.
    ASSERT_EQ(frame->TruncateRow(1, 1), kQelOk);
    // Taken after the truncation, so that a difference can only come from the write under test.
    const auto before = strings(frame);
    EXPECT_EQ(write(range), kQelFail) << name;
    EXPECT_EQ(strings(frame), before) << name;
  }
}

TEST_F(InterfaceTest, ARangeOverABoxAsItStandsWrites) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"a0", L"a1"}}, {2, {L"b0"}}});
  QelIDftTextRange_var first, added, row;
  // Taken before the three changes below; all of them act behind element 1, so this range has to
  // stay usable.
  ASSERT_EQ(frame->GetTextRange(1, 0, first.Out()), kQelOk);
  ASSERT_EQ(frame->InsertBox(1, 2, added.Out()), kQelOk);
  // Type 4 on row 3 appends a row that has a symbol but no boxes. AddRow with the same number then
  // hands out the range of its first box.
  ASSERT_EQ(frame->SetToleranceType(3, 4), kQelOk);
  ASSERT_EQ(frame->AddRow(3, row.Out()), kQelOk);
  // A box that no change moved, the box just handed out, and a new row's.
  EXPECT_EQ(first->InsertAfter(L"!"), kQelOk);
  EXPECT_EQ(added->SetString(L"a2"), kQelOk);
  EXPECT_EQ(row->SetString(L"c0"), kQelOk);
  // And a part of a range whose box stands.
  QelIDftTextRange_var part;
  // Covers "a0" without the "!" written before, so the next insertion lands between the two:
  // "a0?!".
  ASSERT_EQ(first->GetTextRange(part.Out(), 1, 2), kQelOk);
  EXPECT_EQ(part->InsertAfter(L"?"), kQelOk);
  EXPECT_EQ(TextOf(frame, 1, 0), L"a0?!");
  EXPECT_EQ(TextOf(frame, 1, 2), L"a2");
  EXPECT_EQ(TextOf(frame, 2, 0), L"b0");
  EXPECT_EQ(TextOf(frame, 3, 0), L"c0");
}

TEST_F(InterfaceTest, APartOfABoxsRangeKeepsWhatItsParentWrote) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"a0", L"a1"}}});
  QelIDftTextRange_var box, part;
  ASSERT_EQ(frame->GetTextRange(1, 0, box.Out()), kQelOk);
  // The part covers only the "a". After the parent makes the text "a0!", the part's insertion has
  // to give "a?0!"; a part working on its own copy of the text would lose the "!".
  ASSERT_EQ(box->GetTextRange(part.Out(), 1, 1), kQelOk);
  EXPECT_EQ(box->InsertAfter(L"!"), kQelOk);
  EXPECT_EQ(part->InsertAfter(L"?"), kQelOk);
  EXPECT_EQ(TextOf(frame, 1, 0), L"a?0!");
  // And the parent keeps what its part wrote.
  EXPECT_EQ(box->InsertBefore(L"["), kQelOk);
  EXPECT_EQ(TextOf(frame, 1, 0), L"[a?0!");
  EXPECT_EQ(TextOf(frame, 1, 1), L"a1");
}

TEST_F(InterfaceTest, ASymbolThatTheStandardDoesNotKnowHoldsItsPositionInABox) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  // Written directly to the list, as element 1, to get a symbol name that the standard does not
  // have into the box.
  Attributes(frame)->SetString(QelKeySetDraftCatalog::GetKeyDftGDTStringList(),
                               uR"({No{\symb __NOSUCH__}te})", 1);
  QelIDftTextRange_var range;
  ASSERT_EQ(frame->GetTextRange(1, 0, range.Out()), kQelOk);
  int length = 0;
  // The unknown symbol yields no readable text but takes a position: N, o, symbol, t, e make 5,
  // while the text reads "Note". Counting only the four letters would put the Z in front of the e.
  EXPECT_EQ(range->GetLength(&length), kQelOk);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(TextOf(frame, 1, 0), L"Note");
  EXPECT_EQ(range->InsertAfter(L"Z"), kQelOk);
  EXPECT_EQ(TextOf(frame, 1, 0), L"NoteZ");
}

TEST_F(InterfaceTest, TruncatingARowWhoseStringsAreMissingChangesNothingAndFails) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}});
  // Takes away the second string but leaves the row's count alone, so row 1 still claims boxes 0
  // and 1 while one string is stored. Truncation has to notice this before it changes either of
  // them.
  Attributes(frame)->RemoveElement(QelKeySetDraftCatalog::GetKeyDftGDTStringList(), 2);
  EXPECT_EQ(frame->TruncateRow(1, 1), kQelFail);
  EXPECT_EQ(BoxesOf(frame, 1), 1);
  EXPECT_EQ(StringCount(frame), 1);
}

TEST_F(InterfaceTest, SettingTypesAppendsAndRemovesRows) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  // With one row present, 2 is the next number and appends a row; 3 would skip one and fails.
  EXPECT_EQ(frame->SetToleranceType(3, 2), kQelFail);
  EXPECT_EQ(frame->SetToleranceType(2, 2), kQelOk);
  EXPECT_EQ(RowsOf(frame), 2);
  EXPECT_EQ(BoxesOf(frame, 2), -1);
  // Type 0 removes the symbol. Row 2 has no boxes, so nothing is left of it and the row goes; row
  // 1 below keeps its box and therefore stays.
  EXPECT_EQ(frame->SetToleranceType(2, 0), kQelOk);
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(frame->SetToleranceType(1, 0), kQelOk);
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(TextOf(frame, 1, 0), L"0.1");
}

TEST_F(InterfaceTest, ARowLeftWithoutSymbolOrBoxesTakesItsIndicatorsAlong) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}, {2, {}}, {3, {L"0.3"}}});
  const QelISpecAttrAccess_var attributes = Attributes(frame);
  const QelAttrKey indicators = QelKeySetDraftCatalog::GetKeyDftGDTIndicatorRows();
  // No index is given, so each call appends, and the list ends up with one object per row.
  for (int r = 1; r <= 3; ++r) attributes->SetSpecObject(indicators, NewFeature("DrwAnnotation"));
  const QelISpecObject_var third = attributes->GetSpecObject(indicators, 3);
  // Row 2 has a symbol and no boxes, so taking the symbol removes the row.
  EXPECT_EQ(frame->SetToleranceType(2, 0), kQelOk);
  EXPECT_EQ(RowsOf(frame), 2);
  EXPECT_EQ(attributes->GetListSize(indicators), 2);
  // What was row 3 is now row 2, and its object has to move up with it; otherwise the row would
  // get the object of the removed one.
  EXPECT_EQ(attributes->GetSpecObject(indicators, 2), third);
}

TEST_F(InterfaceTest, AnchorPosition) {
  const QelIDftGDT_var frame = NewFrame();
  int position = 0;
  // As long as nothing is stored the answer is kQelFalse, with 1 filled in as the default. The
  // variable starts at 0 to prove that it was written.
  EXPECT_EQ(frame->GetAnchorPosition(&position), kQelFalse);
  EXPECT_EQ(position, 1);
  // Positions run from 1 to 9, and the values just outside both ends are refused.
  EXPECT_EQ(frame->SetAnchorPosition(0), kQelFail);
  EXPECT_EQ(frame->SetAnchorPosition(10), kQelFail);
  EXPECT_EQ(frame->SetAnchorPosition(9), kQelOk);
  EXPECT_EQ(frame->GetAnchorPosition(&position), kQelOk);
  EXPECT_EQ(position, 9);
}

TEST_F(InterfaceTest, RemovingTheMiddleRowKeepsTheOthersAndTheirLeaders) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}, {3, {L"0.3", L"B"}}});
  // Cells: 1 position, 2 "0.1", 3 "A", 4 flatness, 5 "0.2", 6 circularity, 7 "0.3", 8 "B".
  const QelIDrwLeader_var onB = AddLeader(frame, 8 * 7 + 3);
  const QelIDrwLeader_var onA = AddLeader(frame, 8 * 2 + 4);
  const QelIDrwLeader_var onRemoved = AddLeader(frame, 8 * 4 + 1);
  // Row 2 owned cells 4 and 5, so cells behind them drop by two: "B" goes from cell 8 to 6 and its
  // leader from 59 to 43. "A" is cell 3, before the removed ones, and its leader keeps 20.
  EXPECT_EQ(QelIDftGDTModel_var(frame)->RemoveIndicatorRow(2), kQelOk);
  EXPECT_EQ(RowsOf(frame), 2);
  EXPECT_EQ(TextOf(frame, 1, 1), L"A");
  EXPECT_EQ(TextOf(frame, 2, 0), L"0.3");
  EXPECT_EQ(TextOf(frame, 2, 1), L"B");
  EXPECT_EQ(onB->GetAnchorPoint(), 8 * 5 + 3);
  EXPECT_EQ(onA->GetAnchorPoint(), 8 * 2 + 4);
  // The flatness row's box is gone: the leader takes the same place on "A".
  EXPECT_EQ(onRemoved->GetAnchorPoint(), 8 * 2 + 1);
}

}  // namespace

namespace {

class FrameBehaviourTest : public InterfaceTest {};

TEST_F(FrameBehaviourTest, AFontSizeSetOnTheFrameReachesEveryTextAndLaterBoxes) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}});
  const QelIDrwTextProperties_var properties = frame;
  ASSERT_TRUE(properties);
  // Set before the box is inserted, so the new box can only have this size by taking it over from
  // the frame.
  EXPECT_EQ(properties->SetFontSize(5), kQelOk);
  QelIDftTextRange_var added;
  ASSERT_EQ(frame->InsertBox(1, 2, added.Out()), kQelOk);
  added->SetString(L"B");
  // Pair (0, 0) is the upper text, which the size has to reach although nothing was written to it;
  // (1, 2) is the box added afterwards.
  for (const auto& [row, box] :
       {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 0}, std::pair{1, 2}}) {
    QelIDftTextRange_var range;
    ASSERT_EQ(frame->GetTextRange(row, box, range.Out()), kQelOk);
    QelIDftTextProperties_var text;
    ASSERT_EQ(range->GetTextProperties(text.Out()), kQelOk);
    double size = 0;
    text->GetFontSize(&size);
    EXPECT_DOUBLE_EQ(size, 5) << row << ", " << box;
  }
}

TEST_F(FrameBehaviourTest, ParametersRoundTripWithoutTouchingTheVersion) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  const QelIDftGDTModel_var model = frame;
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  // Stores the version first, so that each pass of the loop can check that setting another
  // parameter left it alone.
  ASSERT_EQ(model->SetParameter(QelDftGDTParameter::Version, current), kQelOk);
  using enum QelDftGDTParameter;
  // Blanking comes twice: 2 at the start and 0 at the end, which shows that a value can be set
  // back to zero.
  for (const auto& [parameter, value] :
       {std::pair{Blanking, 2}, std::pair{Mirroring, 3}, std::pair{TextBoxDisplay, 3},
        std::pair{StandardBehavior, 1}, std::pair{LinkedScale, 1}, std::pair{Blanking, 0}}) {
    EXPECT_EQ(model->SetParameter(parameter, value), kQelOk);
    int read = -1;
    EXPECT_EQ(model->GetParameter(parameter, read), kQelOk);
    EXPECT_EQ(read, value);
    EXPECT_EQ(model->GetParameter(Version, read), kQelOk);
    EXPECT_EQ(read, current);
  }
  QelDftTextBoxDisplay display{};
  // The loop last set this display to 3 through the model; the component interface answers the
  // same frame's setting as a named value.
  EXPECT_EQ(QelIDrwAnnotationComponent_var(frame)->GetTextBoxDisplay(display), kQelOk);
  EXPECT_EQ(display, QelDftTextBoxDisplay::Box);
  // The cast forms a value that is refused with a code and with one failed check, which has to be
  // collected.
  EXPECT_EQ(QelIDrwAnnotationComponent_var(frame)->SetTextBoxDisplay(QelDftTextBoxDisplay{2}),
            kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Bad display box value"), 1);
}

TEST_F(FrameBehaviourTest, AMoveShiftsTheSameRepAndLeavesTheLeadersEnd) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}});
  const QelIDrwLeader_var leader = AddLeader(frame, 5);
  const QelI2DGeoVisu_var visu = frame;
  ASSERT_TRUE(visu);
  // Holding this reference keeps the representation alive, so the raw bag pointer below stays
  // valid and comparing addresses after the move means something.
  const QelRef<Qel2DRep> before = visu->GiveRep();
  ASSERT_TRUE(before);
  const auto* bag = QelCast<Qel2DBagRep>(before.Get());
  ASSERT_TRUE(bag && bag->GetMatrix());
  const QelMathVector2D translation = bag->GetMatrix()->GetTranslation();
  QelIDrwAnnotation_var(frame)->Move(5, 0);
  // The move has to shift the matrix of the existing representation and not build a new one.
  EXPECT_EQ(visu->GiveRep(), before);
  EXPECT_THAT(bag->GetMatrix()->GetTranslation().x, testing::DoubleNear(translation.x + 5, 1e-4));
  // Only the frame moves: the leader's end stays at the tip that AddLeader gave it.
  EXPECT_THAT(leader->GetPoint(1), IsAt(-30, -30));
  double position[2] = {};
  frame->GetPosition(position);
  EXPECT_EQ(position[0], 5);
  QelIDrwAnnotation_var(frame)->Move(0, 0);
  EXPECT_EQ(visu->GiveRep(), before);
}

TEST_F(FrameBehaviourTest, InsertedBoxesCarryTheLeadersOfTheCellsAfterThem) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2", L"B"}}});
  // Cells: 1 position, 2 "0.1", 3 "A", 4 flatness, 5 "0.2", 6 "B".
  const QelIDrwLeader_var onB = AddLeader(frame, 8 * 5 + 2);
  // Places 3 and 1 are the right and left sides of "A", the last box of row 1, and they react
  // differently to a box added behind it.
  const QelIDrwLeader_var rightOfA = AddLeader(frame, 8 * 2 + 3);
  const QelIDrwLeader_var leftOfA = AddLeader(frame, 8 * 2 + 1);
  QelIDftTextRange_var range;
  ASSERT_EQ(frame->InsertBox(1, 2, range.Out()), kQelOk);
  // The new box becomes cell 4. "B" moves from cell 6 to 7, so 42 becomes 50. The leader on the
  // right of "A" goes on to the right of the new box, 19 to 27, as that is now the end of the row;
  // the one on the left keeps 17.
  EXPECT_EQ(onB->GetAnchorPoint(), 8 * 6 + 2);
  EXPECT_EQ(rightOfA->GetAnchorPoint(), 8 * 3 + 3);
  EXPECT_EQ(leftOfA->GetAnchorPoint(), 8 * 2 + 1);
  // The second row joins the first one's symbol: its own cell goes.
  EXPECT_EQ(frame->SetToleranceType(2, 10), kQelOk);
  // After the insertion flatness was cell 5 and "B" cell 7. Without the flatness cell "B" is cell
  // 6 again, and 50 goes back to 42.
  EXPECT_EQ(onB->GetAnchorPoint(), 8 * 5 + 2);
}

}  // namespace

namespace {

class FrameExtensionTest : public InterfaceTest {};

TEST_F(FrameExtensionTest, AnchorPointsComeFromTheLayoutAndAreClamped) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}});
  const QelIDrwEltWithLeader_var leaders = frame;
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  leaders->GetLeaderAnchorPoints(points, codes);
  // The symbol cell and two boxes, eight anchors each.
  ASSERT_EQ(points.Size(), 24);
  EXPECT_EQ(codes.Size(), 24);
  // Codes outside the valid range do not fail: 0 gives the origin, and a code beyond the last
  // anchor gives the last anchor's point.
  EXPECT_THAT(leaders->GetLeaderAnchorPoint(0), IsAt(0, 0));
  const QelMathPoint2D last = points[points.Size()];
  EXPECT_THAT(leaders->GetLeaderAnchorPoint(points.Size() + 5), IsAt(last.x, last.y));
  QelMathPoint2D corners[4];
  QelIDrwAnnotationComponent_var(frame)->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  // The first two corners differ in x and the first and third in y, so the box has a real width
  // and height.
  EXPECT_LT(corners[0].x, corners[1].x);
  EXPECT_LT(corners[0].y, corners[2].y);
}

TEST_F(FrameExtensionTest, ALeaderOnlyJoinsWithGraphicProperties) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  const QelIDrwEltWithLeader_var leaders = frame;
  // Created on its own and then handed over, unlike the leaders that the frame itself creates in
  // the AddLeader helper. The frame has to list this very object.
  const QelIDrwLeader_var plain = NewFeature(DfDrwLeader);
  leaders->AddLeader(plain);
  EXPECT_EQ(leaders->GetNbLeader(), 1);
  EXPECT_EQ(leaders->GetLeader(1), plain);
}

TEST_F(FrameExtensionTest, ARowThatOnlySharedOrJoinsACellMovesNoLeader) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}, {10, {L"0.05"}}, {2, {L"0.2"}}});
  // Cells: 1 position, 2 "0.1", 3 "0.05", 4 flatness, 5 "0.2".
  const QelIDrwLeader_var onLastBox = AddLeader(frame, 8 * 4 + 2);
  const QelIDrwLeader_var leftOfRow = AddLeader(frame, 8 * 2 + 1);
  // Row 2 shares the symbol cell of row 1. Without a symbol it has no cell of its own either, so
  // neither this change nor the way back to 10 alters the numbering.
  EXPECT_EQ(frame->SetToleranceType(2, 0), kQelOk);
  EXPECT_EQ(onLastBox->GetAnchorPoint(), 8 * 4 + 2);
  EXPECT_EQ(frame->SetToleranceType(2, 10), kQelOk);
  EXPECT_EQ(onLastBox->GetAnchorPoint(), 8 * 4 + 2);
  // Leaving the shared cell opens a cell of its own: the rows below move, and the left of the
  // row stays where the row begins.
  EXPECT_EQ(frame->SetToleranceType(2, 7), kQelOk);
  // Type 7 gives row 2 its own cell 3. "0.05" becomes cell 4, flatness 5 and "0.2" 6, which takes
  // the leader from 34 to 42.
  EXPECT_EQ(onLastBox->GetAnchorPoint(), 8 * 5 + 2);
  // The number 17 stays but now means the new symbol cell, which has taken over the left end of
  // the row from "0.05".
  EXPECT_EQ(leftOfRow->GetAnchorPoint(), 8 * 2 + 1);
}

TEST_F(FrameExtensionTest, ARowThatJoinsTheCellAboveTakesItsLeadersThere) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {10, {L"0.05"}}, {2, {L"0.3"}}});
  // Cells: 1 position, 2 "0.1", 3 "A", 4 "0.05", 5 flatness, 6 "0.3".
  const QelIDrwLeader_var onSymbol = AddLeader(frame, 8 * 4 + 5);
  // The three leaders stand on, behind and before the symbol cell that is about to go, so each
  // kind of renumbering is covered.
  const QelIDrwLeader_var onBox = AddLeader(frame, 8 * 5 + 3);
  const QelIDrwLeader_var above = AddLeader(frame, 8 * 3 + 2);
  // With type 10 row 3 matches row 2, which already shares cell 1. Cell 5 goes, and its leader
  // changes from 37 to 5.
  EXPECT_EQ(frame->SetToleranceType(3, 10), kQelOk);
  // Cells: 1 position, 2 "0.1", 3 "A", 4 "0.05", 5 "0.3"; the symbol's leader goes to the cell
  // that the two rows above share, at the same place in it.
  EXPECT_EQ(onSymbol->GetAnchorPoint(), 5);
  // "0.3" drops from cell 6 to 5 and its leader from 43 to 35, while cell 4 lies before the
  // removed one and keeps 26.
  EXPECT_EQ(onBox->GetAnchorPoint(), 8 * 4 + 3);
  EXPECT_EQ(above->GetAnchorPoint(), 8 * 3 + 2);
}

TEST_F(FrameExtensionTest, EveryAnchorHasADeltaAndADirection) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}});
  QelRawColldouble deltas;
  QelList<QelMathDirection2D> vectors;
  EXPECT_EQ(QelIDrwEltWithLeader_var(frame)->GetAnchorDeltasAndVectors(deltas, vectors), kQelOk);
  int count = 0;
  QelIAnnLeadersAnchor_var(frame)->GetNbLeaderAnchors(count);
  EXPECT_EQ(deltas.Size(), count);
  EXPECT_EQ(vectors.Size(), count);
  // Five cells, the two symbols and three boxes, with eight anchors each make 40. Both lists need
  // one entry per anchor.
  EXPECT_EQ(count, 8 * 5);
}

}  // namespace
