// What a style gives a welding symbol, and what a symbol writes back into a style.

#include "platform/annotation/QelDftElementWithStyle.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

namespace {

using Words = std::vector<std::pair<std::string, std::u16string>>;

// Apply and Saved are the two directions under test. A test builds a style from words, applies it,
// reads the symbol through its own interfaces, then saves the symbol into a fresh style and reads
// the words again. Checking the symbol in between matters, because a wrong name that is mapped
// wrongly both ways would still give the right word at the end.
class WeldingStyle : public ViewTest {
 protected:
  // A leader is the default because the field weld and flag marks are kept in the anchor symbol of
  // the first leader. Without one, applying and saving each report a failed check.
  QelIDftWelding_var NewWelding(bool withLeader = true) const {
    const QelIDftWelding_var welding = NewAnnotation(DfDrwWelding);
    if (withLeader) {
      const QelIDftElementWithLeader_var element = welding;
      const double tip[] = {0, 0};
      EXPECT_EQ(element->AddLeader(0, tip, nullptr, QelSymbolType::Automatic), kQelOk);
    }
    return welding;
  }
  QelIDftStyle_var StyleOf(const Words& words) const {
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    for (const auto& [key, word] : words) style->SetString(key, QelUnicodeString(word));
    return style;
  }
  // Creation is the default context because it takes the contents of the style. Under Modification
  // the symbol keeps its weld, texts and identification line.
  static QelResult Apply(const QelIDftWelding_var& welding, const QelIDftStyle_var& style,
                         DftApplyContext context = DftApplyContext::Creation) {
    return QelIDftElementWithStyle_var(welding)->ApplyStyle(style.Get(), DftApplyMode::Overwrite,
                                                            context);
  }
  QelIDftStyle_var Saved(const QelIDftWelding_var& welding) const {
    const QelIDftStyle_var style = document.Standard().CreateStyle();
    EXPECT_EQ(QelIDftElementWithStyle_var(welding)->UpdateStyle(style.Get()), kQelOk);
    return style;
  }
  static std::u16string Word(const QelIDftStyle_var& style, std::string_view key) {
    const QelUnicodeString* word = style->GetString(key);
    // The marker tells a key that was not written from one written with an empty word: a symbol
    // without a leader saves no "FieldWeld", while an unused "Size2" is saved as an empty word.
    return word ? std::u16string(word->View()) : u"<missing>";
  }
  static std::u16string Symbol(const QelIDftWelding_var& welding, int side) {
    QelUnicodeString name;
    welding->GetSymbolName(name, side, 1);
    return std::u16string(name.View());
  }
  static std::u16string Contour(const QelIDftWelding_var& welding, int side) {
    QelUnicodeString name;
    welding->GetContourName(name, side, 1);
    return std::u16string(name.View());
  }
  static std::u16string Finish(const QelIDftWelding_var& welding, int side) {
    QelUnicodeString name;
    welding->GetFinishName(name, side);
    return std::u16string(name.View());
  }
  static int IdentificationLine(const QelIDftWelding_var& welding) {
    // Starts at -1, which no test expects, so a getter that writes nothing is noticed.
    int line = -1;
    welding->GetIdentificationLine(&line);
    return line;
  }
  static QelLeaderAnchorSymbol AnchorSymbol(const QelIDftWelding_var& welding) {
    auto symbol = QelLeaderAnchorSymbol::None;
    // Needs a symbol that has a leader. Leaders count from 1 here, so this is the first one.
    QelIDrwEltWithLeader_var(welding)->GetLeader(1)->GetAnchorSymbol(symbol);
    return symbol;
  }
  static void SetText(const QelIDftWelding_var& welding, int number, const wchar_t* text) {
    QelIDftTextRange_var range;
    ASSERT_EQ(welding->GetTextRange(number, range.Out()), kQelOk);
    range->SetString(text);
  }
  static std::wstring Text(const QelIDftWelding_var& welding, int number) {
    QelIDftTextRange_var range;
    welding->GetTextRange(number, range.Out());
    QelBuffer<wchar_t> text;
    if (range) range->GetString(text.Out());
    // A text number without a range and a range without a string both read as empty.
    return text ? std::wstring(text.Get()) : std::wstring();
  }
};

TEST_F(WeldingStyle, TheWordsOfAStyleBecomeTheSymbolAndComeBackFromIt) {
  const QelIDftWelding_var welding = NewWelding();
  // The digit at the end of a key is the side of the symbol. Side 2 gets only a weld here, which
  // leaves its contour, finish and size to show what absent words do.
  const Words words = {{"WeldingType1", u"FilletWelding"},
                       {"SurfaceShape1", u"Convex"},
                       {"FinishingMethod1", u"Grinding"},
                       {"FieldWeld", u"Yes"},
                       {"Flag", u"No"},
                       {"ReferenceLine", u"Down"},
                       {"Size1", u"a5"},
                       {"Length1", u"100"},
                       {"Reference", u"GTAW"},
                       {"WeldingType2", u"VGrooveWelding"}};
  EXPECT_EQ(Apply(welding, StyleOf(words)), kQelOk);

  // The words of a style are not the names in the symbol: "FilletWelding" becomes "Fillet" and
  // "Grinding" becomes "G", while "Convex" stays the same.
  EXPECT_EQ(Symbol(welding, 1), u"Fillet");
  EXPECT_EQ(Contour(welding, 1), u"Convex");
  EXPECT_EQ(Finish(welding, 1), u"G");
  EXPECT_EQ(Symbol(welding, 2), u"VGroove");
  // Missing words clear the other side's contour and finish.
  EXPECT_EQ(Contour(welding, 2), u"NoWelding");
  EXPECT_EQ(Finish(welding, 2), u"NoWelding");
  // "Down" for the reference line reads back as 1.
  EXPECT_EQ(IdentificationLine(welding), 1);
  // The anchor symbol's flag comes from "FieldWeld", not from "Flag"; the word "Flag" stands for
  // the circle. With "Yes" and "No" only the flag is shown.
  EXPECT_EQ(AnchorSymbol(welding), QelLeaderAnchorSymbol::Flag);
  EXPECT_EQ(Text(welding, 1), L"a5");
  EXPECT_EQ(Text(welding, 2), L"100");
  EXPECT_EQ(Text(welding, 3), L"GTAW");

  const QelIDftStyle_var saved = Saved(welding);
  for (const auto& [key, word] : words) EXPECT_EQ(Word(saved, key), word) << key;
  // Keys that the applied style lacked are written all the same: a cleared contour or finish as
  // "None", an empty text as an empty word.
  EXPECT_EQ(Word(saved, "SurfaceShape2"), u"None");
  EXPECT_EQ(Word(saved, "FinishingMethod2"), u"None");
  EXPECT_EQ(Word(saved, "Size2"), u"");
  EXPECT_EQ(Word(saved, "Text.LineSpacingMode"), u"Bottom to top");
}

TEST_F(WeldingStyle, EveryWeldOfTheTableGoesThereAndBackAndTheOthersSaveAsNone) {
  const QelIDftWelding_var welding = NewWelding();
  // The pairs need a table, as dropping "Welding" does not always give the name: "MRWelding" is
  // "BackingMR" and "RechargeWelding" is "Recharg". Both spellings are compared as they stand.
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"SquareWelding", u"Square"},
      {u"HUGrooveWelding", u"HUGroove"},
      {u"MRWelding", u"BackingMR"},
      {u"RechargeWelding", u"Recharg"},
      {u"SpotJISWelding", u"SpotJIS"},
      {u"MeltThruWelding", u"MeltThrough"},
      {u"InclinedJointWelding", u"InclinedJoint"}};
  // One symbol serves for all rows, so each row also shows that a new weld replaces the one before
  // it.
  for (const auto& [word, name] : rows) {
    Apply(welding, StyleOf({{"WeldingType2", word}}));
    EXPECT_EQ(Symbol(welding, 2), name) << std::string(word.begin(), word.end());
    EXPECT_EQ(Word(Saved(welding), "WeldingType2"), word);
  }
  // The symbol accepts these names, but no style word matches them. Saving such a weld as "None"
  // means that a trip through a style loses it.
  for (const QelUnicodeString name : {u"Seam", u"EndToEnd"}) {
    ASSERT_EQ(welding->SetSymbolName(name, 2, 1), kQelOk);
    EXPECT_EQ(Word(Saved(welding), "WeldingType2"), u"None");
  }
  // The loop above leaves "EndToEnd" on this side, so the word "None" has a weld to clear.
  Apply(welding, StyleOf({{"WeldingType2", u"None"}}));
  EXPECT_EQ(Symbol(welding, 2), u"NoWelding");
  // A word that the table lacks is no weld, not an error.
  EXPECT_EQ(Apply(welding, StyleOf({{"WeldingType1", u"Seam"}})), kQelOk);
  EXPECT_EQ(Symbol(welding, 1), u"NoWelding");
}

TEST_F(WeldingStyle, FinishesAndContoursHaveTheirOwnWords) {
  const QelIDftWelding_var welding = NewWelding();
  Apply(welding, StyleOf({{"FinishingMethod2", u"Unspecified"}, {"SurfaceShape1", u""}}));
  EXPECT_EQ(Finish(welding, 2), u"F");
  EXPECT_EQ(Contour(welding, 1), u"NoWelding");
  EXPECT_EQ(Word(Saved(welding), "FinishingMethod2"), u"Unspecified");
  // The names are now set directly on the symbol, so the saved words depend on the mapping from
  // name to word alone. "F" and "U" are separate finishes, saved as "Unspecified" and
  // "UnspecifiedU".
  ASSERT_EQ(welding->SetFinishName(QelUnicodeString(u"U"), 2), kQelOk);
  ASSERT_EQ(welding->SetContourName(QelUnicodeString(u"Flush"), 1, 1), kQelOk);
  const QelIDftStyle_var saved = Saved(welding);
  EXPECT_EQ(Word(saved, "FinishingMethod2"), u"UnspecifiedU");
  EXPECT_EQ(Word(saved, "SurfaceShape1"), u"Flush");
}

TEST_F(WeldingStyle, BothMarksMeetInTheAnchorSymbolOfTheFirstLeader) {
  const QelIDftWelding_var welding = NewWelding();
  // The order of the rows matters, because they are applied to the same symbol one after another.
  // The last row expects the flag that the third row left behind.
  const struct {
    std::u16string fieldWeld, flag;
    QelLeaderAnchorSymbol symbol;
  } cases[] = {{u"No", u"Yes", QelLeaderAnchorSymbol::Circle},
               {u"Yes", u"Yes", QelLeaderAnchorSymbol::FlagAndCircle},
               {u"Yes", u"No", QelLeaderAnchorSymbol::Flag},
               // Neither leaves the symbol as it was.
               {u"No", u"No", QelLeaderAnchorSymbol::Flag}};
  for (const auto& [fieldWeld, flag, symbol] : cases) {
    Apply(welding, StyleOf({{"FieldWeld", fieldWeld}, {"Flag", flag}}));
    EXPECT_EQ(AnchorSymbol(welding), symbol);
    const QelIDftStyle_var saved = Saved(welding);
    // When both words are "No", the anchor symbol is still the flag of the row before, so the save
    // gives "Yes" for the field weld and "No" for the flag rather than the words just applied.
    const bool neither = fieldWeld == u"No" && flag == u"No";
    EXPECT_EQ(Word(saved, "FieldWeld"), neither ? u"Yes" : fieldWeld);
    EXPECT_EQ(Word(saved, "Flag"), neither ? u"No" : flag);
  }
}

TEST_F(WeldingStyle, AModificationKeepsTheContentsAndTakesOnlyTheFlag) {
  const QelIDftWelding_var welding = NewWelding();
  Apply(
      welding,
      StyleOf({{"WeldingType1", u"FilletWelding"}, {"Size1", u"a5"}, {"ReferenceLine", u"Down"}}));
  // Every value here differs from what the symbol holds, so one that was wrongly taken over would
  // show in the checks below.
  const Words other = {
      {"WeldingType1", u"PlugWelding"}, {"Size1", u"7"},       {"ReferenceLine", u"Up"},
      {"SurfaceShape1", u"Flat"},       {"FieldWeld", u"Yes"}, {"Flag", u"Yes"}};
  EXPECT_EQ(Apply(welding, StyleOf(other), DftApplyContext::Modification), kQelOk);
  EXPECT_EQ(Symbol(welding, 1), u"Fillet");
  // The first style named no contour. "Flat" is not taken even so: a modification does not fill in
  // contents that are still empty.
  EXPECT_EQ(Contour(welding, 1), u"NoWelding");
  EXPECT_EQ(Text(welding, 1), L"a5");
  EXPECT_EQ(IdentificationLine(welding), 1);
  // "Flag" alone counts: the circle, not the flag and circle.
  EXPECT_EQ(AnchorSymbol(welding), QelLeaderAnchorSymbol::Circle);
}

TEST_F(WeldingStyle, LineSpacingComesFromTheTextGroup) {
  const QelIDftWelding_var welding = NewWelding();
  const QelIDftStyle_var style = StyleOf({{"Text.LineSpacingMode", u"Base to base"}});
  // The spacing is a real number while its mode is a word, so StyleOf cannot set it.
  style->SetReal("Text.LineSpacing", 2.5);
  Apply(welding, style);
  const QelIDrwTextProperties_var properties = welding;
  // Starts from a mode other than the expected one, so that a getter that writes nothing fails the
  // test.
  auto mode = QelDrwLineSpacingDefinition::BottomToTop;
  EXPECT_EQ(properties->GetLineSpacingMode(mode), kQelOk);
  EXPECT_EQ(mode, QelDrwLineSpacingDefinition::BaseToBase);
  double spacing = 0;
  EXPECT_EQ(properties->GetLineSpacing(spacing), kQelOk);
  EXPECT_DOUBLE_EQ(spacing, 2.5);
  const QelIDftStyle_var saved = Saved(welding);
  EXPECT_EQ(Word(saved, "Text.LineSpacingMode"), u"Base to base");
  // A missing value counts as 0 and so fails against 2.5.
  EXPECT_DOUBLE_EQ(saved->GetReal("Text.LineSpacing").value_or(0), 2.5);
}

TEST_F(WeldingStyle, WithoutALeaderTheValuesStillGoBothWays) {
  const QelIDftWelding_var welding = NewWelding(false);
  EXPECT_EQ(Apply(welding, StyleOf({{"WeldingType1", u"SpotWelding"}, {"FieldWeld", u"Yes"}})),
            kQelOk);
  // The missing leader costs one failed check in each direction but does not stop the rest: the
  // weld is still set, and the call still returns kQelOk. Taking the count also clears it, which
  // is why the save below counts 1 again and not 2.
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
  EXPECT_EQ(Symbol(welding, 1), u"Spot");
  const QelIDftStyle_var saved = Saved(welding);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
  EXPECT_EQ(Word(saved, "WeldingType1"), u"SpotWelding");
  // With no leader there is no anchor symbol to read the mark from, so the key is left out rather
  // than saved as "No".
  EXPECT_EQ(Word(saved, "FieldWeld"), u"<missing>");
  EXPECT_EQ(QelIDftElementWithStyle_var(welding)->ApplyStyle(nullptr, DftApplyMode::Overwrite,
                                                             DftApplyContext::Creation),
            kQelFail);
}

TEST_F(WeldingStyle, TheStandardsStyleNamesNoWeld) {
  const QelIDftWelding_var welding = NewWelding();
  // A weld is set beforehand, because a new symbol without one could not show that the style
  // clears it.
  ASSERT_EQ(welding->SetSymbolName(QelUnicodeString(u"Fillet"), 1, 1), kQelOk);
  Apply(welding, document.Standard().GetStyle("WeldingSymbol"));
  EXPECT_EQ(Symbol(welding, 1), u"NoWelding");
  wchar_t** types = nullptr;
  int count = 0;
  ASSERT_EQ(QelIDftElementWithStyle_var(welding)->GetStyleTypes(&types, &count), kQelOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::wstring(types[0]), L"WeldingSymbol");
  // The caller owns both the array and its strings. The string goes first, since the array holds
  // the only pointer to it, and the count of 1 asserted above means that there is no other to
  // free.
  std::free(types[0]);
  std::free(types);
}

}  // namespace
