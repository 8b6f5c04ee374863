// What a welding symbol stores: its symbol list in both layouts, its texts, its packed fields, and
// what its public interface makes of them.

#include "QelIAnnFactory.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"
#include "tests/support/WeldingForms.h"

namespace {

using Kind = QelDrwWeldingParameter;

// Length of the current symbol list, seven elements for each side: three symbols, three contours
// and one finish. Side 2 follows side 1, so its second contour is element 7 + 3 + 2 = 12.
constexpr int kCurrent = 14;

class WeldingData : public ViewTest {
 protected:
  QelIDftWelding_var NewWelding() const {
    QelIDftWelding_var welding;
    constexpr double kPosition[] = {10, 20};
    EXPECT_EQ(
        QelIAnnFactory_var(view)->CreateDftWelding(kPosition, welding.Out(), nullptr, nullptr),
        kQelOk);
    return welding;
  }
  // Reads the stored list itself, past the symbol's getters, so that a test can tell what is
  // stored from how it is interpreted. The vector counts from 0 while the tests number elements
  // from 1, hence indices such as 12 - 1.
  static std::vector<int> Symbols(const QelIDftWelding_var& welding) {
    return QelISpecAttrAccess_var(welding)
        ->GetIntegers(QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols())
        .Items();
  }
  static int Word(const QelIDftWelding_var& welding, QelAttrKey key) {
    return QelISpecAttrAccess_var(welding)->GetInteger(key);
  }
  // The version takes bits 2 to 9 of the packed word. The shift binds tighter than the mask, so
  // version 20, stored as 80, gives 80 >> 2 = 20 and then 20 & 0xFF = 20.
  static int Version(const QelIDftWelding_var& welding) {
    return QelISpecAttrAccess_var(welding)->GetInteger(
               QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter()) >>
               2 &
           0xFF;
  }
  // The assertion ends only this helper when the range is refused; the calling test runs on with
  // the text unset.
  static void SetText(const QelIDftWelding_var& welding, int index, const char* text) {
    QelIDftTextRange_var range;
    ASSERT_EQ(welding->GetTextRange(index, range.Out()), kQelOk);
    range->SetString(QelUnicodeString(text).ToWide().c_str());
  }
  // Gives an empty string for a range that was refused as well as for a text that is empty, so an
  // empty result alone does not show that the range exists.
  static std::string Text(const QelIDftWelding_var& welding, int index) {
    QelIDftTextRange_var range;
    welding->GetTextRange(index, range.Out());
    QelBuffer<wchar_t> string;
    if (range) range->GetString(string.Out());
    return string ? QelUnicodeString(string.Get()).ToUtf8() : "";
  }

  /// Every getter of the symbol, as one list, in a fixed order.
  static std::vector<int> Getters(const QelIDftWelding_var& welding) {
    // Seven values for each side: a symbol and a contour for positions 1 to 3, then the finish.
    // The symbol at side 2, position 2 is therefore at index 7 + 2 = 9. Results start at -1, so a
    // getter that writes nothing shows up in the comparison.
    std::vector<int> values;
    for (int side = 1; side <= 2; ++side) {
      for (int position = 1; position <= 3; ++position) {
        int symbol = -1, contour = -1;
        welding->GetSymbol(&symbol, side, position);
        welding->GetContour(&contour, side, position);
        values.insert(values.end(), {symbol, contour});
      }
      int finish = -1;
      welding->GetFinish(&finish, side);
      values.push_back(finish);
    }
    return values;
  }

  // The order of these two members matters: model is a second interface of the same symbol and is
  // initialised from welding. Both are set up while the fixture is constructed, after the base
  // class that supplies the view.
  QelIDftWelding_var welding = NewWelding();
  QelIDrwWeldingModel_var model = welding;
};

TEST_F(WeldingData, ANewSymbolHasTheCurrentLayoutAndVersionAndEmptyTexts) {
  // The parentheses make a vector of 14 zeros, not one that holds the number 14.
  EXPECT_EQ(Symbols(welding), std::vector<int>(kCurrent));
  int version = -1;
  EXPECT_EQ(model->GetGlobalParameter(Kind::Version, version), kQelOk);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  // 15 is the highest text index that GetTextRange accepts.
  EXPECT_EQ(Text(welding, 15), "");
  EXPECT_FALSE(welding->IsStaggered());
}

TEST_F(WeldingData, SymbolsContoursAndFinishesTakeTheirElementsAndNames) {
  struct Case {
    const char* name;
    int side, position, element;
  };
  // A symbol on side 1 is stored at its position and one on side 2 at 7 + position: Plug at side
  // 2, position 1 goes to element 8, and Square at position 3 to element 10.
  for (const Case& c : {Case{"Fillet", 1, 1, 1}, Case{"VGroove", 1, 3, 3}, Case{"Plug", 2, 1, 8},
                        Case{"Square", 2, 3, 10}}) {
    ASSERT_EQ(welding->SetSymbolName(QelUnicodeString(c.name), c.side, c.position), kQelOk);
    // Only a nonzero code is asked for here; reading the name back below settles that it is the
    // right one.
    EXPECT_NE(Symbols(welding)[c.element - 1], 0) << c.name;
    QelUnicodeString name;
    EXPECT_EQ(welding->GetSymbolName(name, c.side, c.position), kQelOk);
    EXPECT_EQ(name.ToUtf8(), c.name);
  }
  ASSERT_EQ(welding->SetContourName(QelUnicodeString("Convex"), 2, 2), kQelOk);
  ASSERT_EQ(welding->SetFinishName(QelUnicodeString("G"), 2), kQelOk);
  // Contour at side 2, position 2 is element 7 + 3 + 2 = 12, and the finish of side 2 is the last
  // element, 14.
  EXPECT_EQ(Symbols(welding)[12 - 1], 2);
  EXPECT_EQ(Symbols(welding)[14 - 1], 3);
  // Unknown words store 0; unknown numbers are refused, and one that a document holds reads as
  // none.
  ASSERT_EQ(welding->SetFinishName(QelUnicodeString("Polished"), 1), kQelOk);
  EXPECT_EQ(Symbols(welding)[7 - 1], 0);
  EXPECT_EQ(welding->SetContour(7, 1, 1), kQelInvalidArg);
  EXPECT_EQ(Symbols(welding)[4 - 1], 0);
  // Writes 7 straight into element 4, the contour at side 1, position 1. SetContour has just
  // refused this number, so the attribute is the way to imitate a document that holds it. The
  // index of SetInteger counts from 1.
  ASSERT_EQ(QelISpecAttrAccess_var(welding)->SetInteger(
                QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols(), 7, 4),
            kQelOk);
  QelUnicodeString contour;
  EXPECT_EQ(welding->GetContourName(contour, 1, 1), kQelOk);
  EXPECT_EQ(contour.ToUtf8(), "NoWelding");
}

TEST_F(WeldingData, AJISSpotIsKeptOnBothSidesAndLeavesBothWhenReplaced) {
  ASSERT_EQ(welding->SetSymbolName(QelUnicodeString("SpotJIS"), 1, 2), kQelOk);
  // One call fills two elements: position 2 of side 1 is element 2, and its counterpart on side 2
  // is element 2 + 7 = 9.
  EXPECT_EQ(Symbols(welding)[2 - 1], 21);
  EXPECT_EQ(Symbols(welding)[9 - 1], 21);
  ASSERT_EQ(welding->SetSymbolName(QelUnicodeString("Fillet"), 1, 2), kQelOk);
  EXPECT_EQ(Symbols(welding)[2 - 1], 8);
  // Setting another symbol on one side must also clear the copy on the other, or half of the pair
  // would stay behind.
  EXPECT_EQ(Symbols(welding)[9 - 1], 0);
}

TEST_F(WeldingData, MakingSymmetricCopiesTheFilledSideAndSymmetryComparesTheSizes) {
  // Only side 2 is filled: its symbol, its contour and text 4, which is the size of side 2 as text
  // 1 is that of side 1.
  ASSERT_EQ(welding->SetSymbol(8, 2, 1), kQelOk);
  ASSERT_EQ(welding->SetContour(2, 2, 1), kQelOk);
  SetText(welding, 4, "4");
  // With side 1 empty, the argument 1 fails and leaves side 1 as it was, whereas 0 further down
  // copies side 2 over to it.
  EXPECT_EQ(welding->MakeSymmetric(1), kQelFail);
  int symbol = -1;
  welding->GetSymbol(&symbol, 1, 1);
  EXPECT_EQ(symbol, 0);

  ASSERT_EQ(welding->MakeSymmetric(0), kQelOk);
  int contour = -1;
  welding->GetSymbol(&symbol, 1, 1);
  welding->GetContour(&contour, 1, 1);
  EXPECT_EQ(symbol, 8);
  EXPECT_EQ(contour, 2);
  EXPECT_EQ(Text(welding, 1), "4");

  struct Case {
    int first, second;
    const char *size1, *size2;
    int state;
  };
  // State 0 stands for equal symbols whose sizes agree, and also for a second size left empty.
  // Sizes 5 and 6 under equal symbols give 1, and different symbols give 2 even though both sizes
  // are 5.
  for (const Case& c : {Case{8, 8, "5", "", 0}, Case{8, 8, "5", "6", 1}, Case{8, 8, "5", "5", 0},
                        Case{1, 2, "5", "5", 2}}) {
    welding->SetSymbol(c.first, 1, 1);
    welding->SetSymbol(c.second, 2, 1);
    SetText(welding, 1, c.size1);
    SetText(welding, 4, c.size2);
    int state = -1;
    EXPECT_EQ(welding->GetSymmetry(&state), kQelOk);
    EXPECT_EQ(state, c.state) << c.size1 << " " << c.size2;
  }
}

TEST_F(WeldingData, SidesPositionsAndBytesOutsideTheFormatChangeNothing) {
  welding->SetSymbol(8, 1, 1);
  // The list and the identification word are kept here and compared at the end, so a refusal that
  // had still stored something would be noticed.
  const std::vector<int> before = Symbols(welding);
  const QelAttrKey identification = QelKeySetDraftCatalog::GetKeyDrwWeldingIdentificationLine();
  const int word = Word(welding, identification);
  EXPECT_EQ(welding->SetSymbol(8, 3, 1), kQelInvalidArg);
  EXPECT_EQ(welding->SetSymbol(8, 1, 4), kQelInvalidArg);
  EXPECT_EQ(welding->SetContour(1, 0, 1), kQelInvalidArg);
  EXPECT_EQ(welding->SetFinish(1, 3), kQelInvalidArg);
  // The name starts as a valid word to show that a refused GetSymbolName does not leave it alone
  // but sets it to NoWelding.
  QelUnicodeString name(u"Fillet");
  EXPECT_EQ(welding->GetSymbolName(name, 1, 4), kQelInvalidArg);
  EXPECT_EQ(name.ToUtf8(), "NoWelding");
  // Each of these three values has one byte in the word, so 256, -1 and 300 do not fit. Storing
  // them unmasked would spill into the neighbouring bytes.
  EXPECT_EQ(welding->SetSideSwap(256), kQelInvalidArg);
  EXPECT_EQ(welding->SetIdentificationLine(-1), kQelInvalidArg);
  EXPECT_EQ(welding->SetForcedTail(300), kQelInvalidArg);
  QelIDftTextRange_var range;
  // Text indices run from 1 to 15; 0 and 16 are the first ones outside on either end, and neither
  // hands out a range.
  EXPECT_EQ(welding->GetTextRange(0, range.Out()), kQelInvalidArg);
  EXPECT_EQ(welding->GetTextRange(16, range.Out()), kQelInvalidArg);
  EXPECT_FALSE(range);
  EXPECT_EQ(Symbols(welding), before);
  EXPECT_EQ(Word(welding, identification), word);
}

TEST_F(WeldingData, TheBytesOfTheIdentificationWordAreWrittenApart) {
  ASSERT_EQ(welding->SetSideSwap(1), kQelOk);
  ASSERT_EQ(welding->SetIdentificationLine(1), kQelOk);
  ASSERT_EQ(welding->SetForcedTail(255), kQelOk);
  // Clearing the swap after the other two are set shows that a write touches its own byte only.
  ASSERT_EQ(welding->SetSideSwap(0), kQelOk);
  // Swap in bits 0-7, identification line in bits 8-15, forced tail in bits 16-23: 0 | 1 << 8 |
  // 255 << 16 = 0xFF0100.
  EXPECT_EQ(Word(welding, QelKeySetDraftCatalog::GetKeyDrwWeldingIdentificationLine()), 0xFF0100);
  int value = -1;
  welding->GetIdentificationLine(&value);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(welding->SetStaggered(true), kQelOk);
  EXPECT_TRUE(welding->IsStaggered());
  // A stored -1 is nonzero and yet reads as not staggered, so the getter does not simply test for
  // nonzero.
  QelISpecAttrAccess_var(welding)->SetInteger(QelKeySetDraftCatalog::GetKeyDrwWeldingIsStaggered(),
                                              -1);
  EXPECT_FALSE(welding->IsStaggered());
  EXPECT_EQ(welding->ReservedOperation(1, 2), kQelNotImplemented);
}

TEST_F(WeldingData, ThePackedParameterReadsAndWritesEachField) {
  const QelAttrKey packed = QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter();
  const QelISpecAttrAccess_var attributes = welding;
  // Sets bits 13 to 31 and clears the rest. The writes below must leave these upper bits alone.
  attributes->SetInteger(packed, static_cast<int>(0xFFFFE000u));
  int value = -1;
  ASSERT_EQ(model->SetGlobalParameter(Kind::LineSpacingMode, 3), kQelOk);
  ASSERT_EQ(model->SetGlobalParameter(Kind::ScaleMode, 1), kQelOk);
  // Line spacing mode 3 is held as 2 in the lowest two bits and scale mode 1 as bit 11. The getter
  // turns the 2 back into 3.
  EXPECT_EQ(attributes->GetInteger(packed), static_cast<int>(0xFFFFE000u | 2 | 1 << 11));
  model->GetGlobalParameter(Kind::LineSpacingMode, value);
  EXPECT_EQ(value, 3);

  // Blanking 0 is stored as bit 10, which is also the tail at the start.
  attributes->SetInteger(packed, 0);
  model->GetGlobalParameter(Kind::Blanking, value);
  // With neither bit 10 nor bit 12 set the blanking is 1, so a cleared word does not mean blanking
  // 0.
  EXPECT_EQ(value, 1);
  ASSERT_EQ(model->SetGlobalParameter(Kind::Blanking, 0), kQelOk);
  EXPECT_EQ(attributes->GetInteger(packed), 1 << 10);
  model->GetTailAtStart(value);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(model->SetGlobalParameter(Kind::Blanking, 2), kQelOk);
  // Blanking 2 is bit 12. Bit 10, left by the previous write, has to go at the same time, since
  // the two together are not a valid state.
  EXPECT_EQ(attributes->GetInteger(packed), 1 << 12);

  // Both blanking bits at once contradict each other, so reading them returns an error and records
  // a failed check.
  attributes->SetInteger(packed, 1 << 10 | 1 << 12);
  EXPECT_EQ(model->GetGlobalParameter(Kind::Blanking, value), kQelUnexpected);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(TakeFailedChecks("Invalid blanking value"), 1);

  // A version other than the current one is refused for writing, here the one just before it.
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  EXPECT_EQ(model->SetGlobalParameter(Kind::Version, current - 1), kQelInvalidArg);
  EXPECT_EQ(model->SetGlobalParameter(Kind::LineSpacingMode, 4), kQelInvalidArg);
  EXPECT_EQ(model->SetGlobalParameter(Kind::ScaleMode, 2), kQelInvalidArg);
  EXPECT_EQ(model->SetGlobalParameter(Kind::Blanking, 3), kQelUnexpected);
  // One failed check for each of the four refusals above. Taking them here also keeps them out of
  // the later count.
  EXPECT_EQ(TakeFailedChecks(), 4);
  EXPECT_EQ(model->SetGlobalParameter(static_cast<Kind>(6), 0), kQelInvalidArg);
  EXPECT_EQ(model->GetGlobalParameter(static_cast<Kind>(6), value), kQelInvalidArg);
  EXPECT_EQ(model->SetTailAtStart(2), kQelFail);
  // None of the refused writes has changed the word stored above.
  EXPECT_EQ(attributes->GetInteger(packed), 1 << 10 | 1 << 12);

  // Puts a version one above the current into the field at bit 2. Reading it fails, gives 0 and
  // records a failed check.
  attributes->SetInteger(packed, (current + 1) << 2);
  EXPECT_EQ(model->GetGlobalParameter(Kind::Version, value), kQelFail);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(TakeFailedChecks("Le model n'a pas un numero de version"), 1);
}

/// A symbol of the earlier release: symbols at positions 1 to 3, and contours and finishes, on
/// both sides.
class EarlierWelding : public WeldingData {
 protected:
  // Builds the earlier list over a new symbol. Its elements go in pairs, side 1 then side 2: 1-2
  // symbols at position 1, 3-4 contour with finish, 5-6 symbols at position 2, 7-8 symbols at
  // position 3, 9-10 contours at position 2, 11-12 contours at position 3. Bit 20 of element 3 is
  // a spare bit that the getters must ignore.
  QelIDftWelding_var NewEarlier(int version = 20) const {
    QelIDftWelding_var earlier = NewWelding();
    // Contour in bits 0-7 and finish in bits 8-15 of elements 3 and 4; spare bits above.
    StoreWeldingForm(*QelISpecAttrAccess_var(earlier),
                     {8, 2, 3 | 5 << 8 | 1 << 20, 2 | 9 << 8, 1, 6, 17, 13, 4, 5, 1, 3},
                     std::vector<QelUnicodeString>(5), version);
    const char* texts[] = {"a5", "100", "GTAW", "6", "50"};
    // Set after the form is stored, because the form brings five empty texts. Fetching ranges 1 to
    // 5 does not rewrite the list, so the symbol keeps its earlier version.
    for (int index = 1; index <= 5; ++index) SetText(earlier, index, texts[index - 1]);
    return earlier;
  }
  // The stored values in the order of Getters. Element 3, 3 | 5 << 8 | 1 << 20, supplies the
  // contour 3 in second place and the finish 5 in seventh.
  static constexpr int kBefore[] = {8, 3, 1, 4, 17, 1, 5,   // side 1
                                    2, 2, 6, 5, 13, 3, 9};  // side 2
};

TEST_F(EarlierWelding, GettersReadTheEarlierLayout) {
  const QelIDftWelding_var earlier = NewEarlier();
  EXPECT_EQ(Getters(earlier), std::vector<int>(std::begin(kBefore), std::end(kBefore)));
  EXPECT_EQ(Text(earlier, 3), "GTAW");
}

TEST_F(EarlierWelding, EveryGetterAnswersTheSameAfterTheListIsRewritten) {
  const std::vector<int> before(std::begin(kBefore), std::end(kBefore));
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();

  const QelIDftWelding_var written = NewEarlier();
  // A single write converts the whole list: it grows from 12 to 14 elements and takes the current
  // version, while the other values keep their meaning.
  ASSERT_EQ(written->SetSymbol(26, 2, 2), kQelOk);
  std::vector<int> expected = before;
  // Index 9 is 7 for side 1 plus 2 for the symbol at position 2, which was 6 before.
  expected[9] = 26;
  EXPECT_EQ(Getters(written), expected);
  EXPECT_EQ(Symbols(written).size(), 14U);
  EXPECT_EQ(Version(written), current);

  const QelIDftWelding_var read = NewEarlier();
  QelIDftTextRange_var range;
  // The earlier layout has five texts, so fetching the fifth needs no conversion and the version
  // stays at 20.
  EXPECT_EQ(read->GetTextRange(5, range.Out()), kQelOk);
  EXPECT_EQ(Version(read), 20);
  range = nullptr;
  // The sixth text does not exist in the earlier layout, so merely asking for its range upgrades
  // the symbol.
  EXPECT_EQ(read->GetTextRange(6, range.Out()), kQelOk);
  EXPECT_EQ(Getters(read), before);
  EXPECT_EQ(Version(read), current);

  const QelIDftWelding_var upgraded = NewEarlier();
  // The explicit upgrade must carry over the texts as well as the list, checked here by the first
  // and the last of the five.
  ASSERT_EQ(QelIVurUpgrade_var(upgraded)->Upgrade(), kQelOk);
  EXPECT_EQ(Getters(upgraded), before);
  EXPECT_EQ(Version(upgraded), current);
  EXPECT_EQ(Text(upgraded, 1), "a5");
  EXPECT_EQ(Text(upgraded, 5), "50");
}

TEST_F(EarlierWelding, AFinishOfAShortListChangesOnlyItsByte) {
  const QelIDftWelding_var earlier = NewWelding();
  // Only the first four elements of the earlier list are stored. Element 4 holds contour 2 and, in
  // bit 16, something that is neither contour nor finish.
  StoreWeldingForm(*QelISpecAttrAccess_var(earlier), {8, 8, 1, 2 | 1 << 16}, {}, 20);
  ASSERT_EQ(earlier->SetFinish(5, 2), kQelOk);
  // The finish replaces bits 8-15 of element 4 and leaves contour 2 and bit 16. The list also
  // stays four elements long, so this write does not convert it.
  EXPECT_EQ(Symbols(earlier), (std::vector<int>{8, 8, 1, 2 | 5 << 8 | 1 << 16}));
  int contour = -1;
  earlier->GetContour(&contour, 2, 1);
  EXPECT_EQ(contour, 2);
  EXPECT_EQ(earlier->SetFinish(256, 2), kQelInvalidArg);
  EXPECT_EQ(earlier->SetContour(-1, 1, 1), kQelInvalidArg);
  // A write past the end fills the gap with zeros.
  ASSERT_EQ(earlier->SetSymbol(1, 1, 2), kQelOk);
  EXPECT_EQ(Symbols(earlier)[2 - 1], 1);
  // Position 2 has no element in the list of four, so this write moves the symbol to the current
  // layout, where side 1, position 2 is element 2.
  EXPECT_EQ(Symbols(earlier).size(), 14U);
}

TEST_F(EarlierWelding, ASymbolOfALaterReleaseKeepsItsList) {
  const int later = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion() + 1;
  // Read by the current layout: side 1 has symbol 8, contour 2 and finish 3 in elements 1, 4 and
  // 7, and side 2 has symbol 1 in element 8.
  const std::vector<int> list = {8, 0, 0, 2, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0};
  // A new symbol for each operation: 0 sets a symbol, 1 asks for a text beyond the fifth, 2
  // upgrades. None may convert a list whose version is above the current one.
  for (int operation = 0; operation < 3; ++operation) {
    const QelIDftWelding_var stored = NewWelding();
    StoreWeldingForm(*QelISpecAttrAccess_var(stored), list, {}, later);
    if (operation == 0) {
      // The write goes straight to element 2 and the length stays 14.
      ASSERT_EQ(stored->SetSymbol(8, 1, 2), kQelOk);
      EXPECT_EQ(Symbols(stored)[2 - 1], 8);
      EXPECT_EQ(Symbols(stored).size(), 14U);
      continue;
    }
    if (operation == 1) {
      QelIDftTextRange_var range;
      // The call reports failure because of the version but still hands out the range, so a caller
      // cannot take failure to mean that there is none.
      EXPECT_EQ(stored->GetTextRange(6, range.Out()), kQelFail);
      EXPECT_TRUE(range);
      EXPECT_EQ(TakeFailedChecks("Le model n'a pas un numero de version"), 1);
    } else {
      QelIVurUpgrade_var(stored)->Upgrade();
    }
    EXPECT_EQ(Symbols(stored), list) << operation;
    int symbol = -1;
    stored->GetSymbol(&symbol, 2, 1);
    EXPECT_EQ(symbol, 1);
  }
}

}  // namespace
