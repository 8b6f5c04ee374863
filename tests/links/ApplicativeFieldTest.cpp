/*
 * Exercises text fields that follow the drawing's sheets or the clock instead of a linked object.
 * A test selects a range of one shared text, inserts a key or a time there, changes the sheets or
 * the clock, and compares the string, the drawn output and the stored keys or values. Positions
 * count from 1, and an insertion shifts the characters behind it, so the order of insertions
 * matters.
 */
#include "platform/annotation/QelIAnnApplicativeText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/system/QelTime.h"
#include "platform/visu/QelIDrwPrintable.h"
#include "tests/links/LinkFixture.h"
#include "tests/support/Recorder.h"

namespace {

constexpr int kTimeOfDay = 1;

/// The text "< of >" on the third of five sheets.
class ApplicativeFieldTest : public TextFixture {
 protected:
  ApplicativeFieldTest() {
    for (int added = 0; added < 4; ++added) document.AddSheet();
    document.Drawing()->MoveSheet(document.Sheet(), 3);
  }
  // The clock is set through a static call, so a time set by one test would otherwise outlast it.
  ~ApplicativeFieldTest() override { QelTime::SetClock(std::nullopt); }

  /// An end of 0 puts the caret before the start.
  QelIAnnApplicativeText& Select(int start, int end = 0) {
    QelIDrwSubString_var(text)->SetSubString(start, end, QelDrwSubStringMode::Positions);
    return *fields;
  }
  void InsertSheetKeys() {
    // The later position is filled first, because a field inserted at 2 would move the ">" away
    // from 6.
    EXPECT_EQ(Select(6).InsertKey("nbSheet"), kQelOk);
    EXPECT_EQ(Select(2).InsertKey("numSheet"), kQelOk);
  }
  QelListValQelUnicodeString StoredKeys() {
    QelListValQelUnicodeString keys;
    fields->ListKeys(keys);
    return keys;
  }

  QelIDrwText_var text = NewText("< of >");
  // This is the same text through another interface, so it has to be declared after the member
  // that initialises it.
  QelIAnnApplicativeText_var fields = text;
};

TEST_F(ApplicativeFieldTest, SheetKeysFollowTheDrawing) {
  InsertSheetKeys();
  EXPECT_EQ(StringOf(text), "<3 of 5>");
  for (int added = 0; added < 5; ++added) document.AddSheet();
  EXPECT_EQ(StringOf(text), "<3 of 10>");
  QelDeleteFeature(document.Drawing()->GetSheets()[1]);
  EXPECT_EQ(StringOf(text), "<2 of 9>");
  document.Drawing()->MoveSheet(document.Sheet(), 9);
  EXPECT_EQ(StringOf(text), "<9 of 9>");

  const QelISheetPageManager_var pages = text;
  // The sheet is announced as leaving but is still in the drawing: the shown values already count
  // 8 while the present ones stay at 9.
  pages->OnSheetRemoving(document.Drawing()->GetSheets()[1]);
  QelListValQelUnicodeString values;
  fields->ListKeyValues(values, QelIAnnApplicativeText::KeyValues::Shown);
  EXPECT_THAT(values, ElementsAre("8", "8"));
  fields->ListKeyValues(values, QelIAnnApplicativeText::KeyValues::Present);
  EXPECT_THAT(values, ElementsAre("9", "9"));
}

TEST_F(ApplicativeFieldTest, UnusedKeysAreDroppedAndTheOthersKeepTheirFields) {
  // The insertion fails and yet leaves its key in the stored list, where it stays until Build
  // drops it as unused.
  EXPECT_EQ(Select(1).InsertKey("author"), kQelFail);
  InsertSheetKeys();
  EXPECT_THAT(StoredKeys(), ElementsAre("author", "nbSheet", "numSheet"));
  // Characters 3 to 7 of "<3 of 5>" are " of 5", so "<3>" remains and nbSheet loses its field.
  ASSERT_EQ(text->SetString("", 3, 7), kQelOk);
  text->Build();
  EXPECT_THAT(StoredKeys(), ElementsAre("numSheet"));
  document.Drawing()->MoveSheet(document.Sheet(), 4);
  EXPECT_EQ(StringOf(text), "<4>");
}

TEST_F(ApplicativeFieldTest, ATimeIsDisplayedAsInsertedAndPrintedAsItIs) {
  text->SetTextProperty(QelDrwTextProperty::Size, 0, 0, 7.0);
  // The range 2 to 5 covers " of ", which gives "<09:15>". The clock is set afterwards, so the
  // inserted time and the current one can be told apart.
  ASSERT_EQ(Select(2, 5).InsertValue(kTimeOfDay, "09:15"), kQelOk);
  QelIDrwSubString_var(text)->ResetSubString();
  QelTime::SetClock(QelTime::Local(2030, 3, 7, 16, 40));

  const Recorder printed(QelIDrwPrintable_var(text)->GetPrintableRep());
  EXPECT_THAT(printed.Strings(), ElementsAre("<", "16:40", ">"));
  EXPECT_NEAR(printed.FindText("16:40").Height(), 7, 1e-3);
  EXPECT_THAT(Recorder(text).Strings(), ElementsAre("<", "09:15", ">"));
  QelListValQelUnicodeString values;
  fields->ListValues(values);
  EXPECT_THAT(values, ElementsAre("16:40"));
}

TEST_F(ApplicativeFieldTest, ADittoShowsATimeAsInsertedOrSolved) {
  ASSERT_EQ(Select(2, 5).InsertValue(kTimeOfDay, "09:15"), kQelOk);
  QelTime::SetClock(QelTime::Local(2030, 3, 7, 16, 40));
  const QelIDftDittoVisu_var visu = text;
  EXPECT_THAT(Recorder(visu->BuildDittoRep(nullptr, {}, 0)).Strings(),
              ElementsAre("<", "09:15", ">"));
  EXPECT_THAT(Recorder(visu->BuildSolvedDittoRep(nullptr, {}, 0)).Strings(),
              ElementsAre("<", "16:40", ">"));
}

TEST_F(ApplicativeFieldTest, PlainTextFollowsNothing) {
  InsertSheetKeys();
  // Replaces the "<" of "<3 of 5>", so the text holds a time as well as two sheet keys when it is
  // made plain.
  ASSERT_EQ(Select(1, 1).InsertValue(kTimeOfDay, "09:15 "), kQelOk);
  EXPECT_EQ(fields->MakePlainText(), kQelOk);
  document.AddSheet();
  text->Build();

  EXPECT_EQ(StringOf(text), "09:15 3 of 5>");
  EXPECT_THAT(StoredKeys(), ElementsAre());
  QelRawCollint indexes;
  fields->ListValueIndexes(indexes);
  EXPECT_THAT(indexes, ElementsAre());
}

TEST_F(ApplicativeFieldTest, BadInsertionsChangeNothing) {
  EXPECT_EQ(fields->InsertKey("nbSheet"), kQelFail) << "nothing is selected";
  EXPECT_EQ(Select(1).InsertValue(6, "x"), kQelUnexpected);
  // The caret from the call before is still set, so it is the empty value that is refused here and
  // not a missing selection.
  EXPECT_EQ(fields->InsertValue(kTimeOfDay, ""), kQelUnexpected);
  EXPECT_EQ(fields->InsertKey(""), kQelUnexpected);
  // Counts the three kQelUnexpected results; the kQelFail for the missing selection is not a
  // failed check.
  EXPECT_EQ(TakeFailedChecks(), 3);
  EXPECT_EQ(StringOf(text), "< of >");
  EXPECT_THAT(StoredKeys(), ElementsAre());
}

}  // namespace
