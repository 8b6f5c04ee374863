// What a roughness symbol stores: its packed parameter, anchor code, texts and flip flag, and
// what its public interface makes of them.

#include "QelIAnnFactory.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelEnvironment.h"
#include "tests/support/ViewTest.h"

namespace {

using Kind = QelDftRoughParameter;

// The three handles are one symbol seen from three sides: the public interface, the model and the
// raw attributes. A test can write through one and check through another.
class RoughModel : public ViewTest {
 protected:
  QelIDftRough_var NewRough() const {
    QelIDftRough_var rough;
    constexpr double kPosition[] = {50, 80};
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftRough(kPosition, rough.Out()), kQelOk);
    return rough;
  }
  // The packed word as stored, without the model's decoding, for tests that look at single bits.
  int Word() const {
    return attributes->GetInteger(QelKeySetDraftCatalog::GetKeyDftRoughGlobalParameter());
  }
  void SetWord(int word) const {
    attributes->SetInteger(QelKeySetDraftCatalog::GetKeyDftRoughGlobalParameter(), word);
  }
  // Starts at -1, so a value that the model did not write stands out.
  int Read(Kind kind) const {
    int value = -1;
    EXPECT_EQ(model->GetGlobalParameter(kind, value), kQelOk);
    return value;
  }
  static std::string TextOf(const QelIDftTextRange_var& range) {
    QelBuffer<wchar_t> string;
    range->GetString(string.Out());
    return string ? QelUnicodeString(string.Get()).ToUtf8() : "";
  }

  // The order matters: the other two handles are taken from this one.
  QelIDftRough_var rough = NewRough();
  QelIDftRoughModel_var model = rough;
  QelISpecAttrAccess_var attributes = rough;
};

TEST_F(RoughModel, ANewSymbolIsBasicWithItsLineAndBlankingAndTheCurrentVersion) {
  EXPECT_EQ(Read(Kind::Type), 0);
  EXPECT_EQ(Read(Kind::AllAround), 0);
  EXPECT_EQ(Read(Kind::SpecificationLine), 1);
  EXPECT_EQ(Read(Kind::Reversed), 0);
  EXPECT_EQ(Read(Kind::Blanking), 1);
  // Compared with the toolbox and not with a number, so the test holds when the current version
  // moves on.
  EXPECT_EQ(Read(Kind::Version), QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  int anchor = 0;
  EXPECT_EQ(model->GetAnchorPosition(anchor), kQelOk);
  EXPECT_EQ(anchor, 36);
  EXPECT_FALSE(model->GetFlipText());
}

TEST_F(RoughModel, ARawZeroHasNoScaleModeUntilAVersionIsStamped) {
  SetWord(0);
  int value = -1;
  // A word of 0 carries no version, and the scale mode is refused for that reason; the value is
  // still set to 0.
  EXPECT_EQ(model->GetGlobalParameter(Kind::ScaleMode, value), kQelNotImplemented);
  EXPECT_EQ(value, 0);
  // Bit 6 supplies a version. The scale mode takes bits 14 and 15 together, so bit 15 alone reads
  // as binary 10, which is 2.
  SetWord(1 << 6 | 1 << 15);
  // Bit 15 is never written, yet read with bit 14.
  EXPECT_EQ(Read(Kind::ScaleMode), 2);
}

TEST_F(RoughModel, EachWriteKeepsTheFieldsWidthAndTheHighBits) {
  // Bits 17 to 31, which lie above the fields and must survive every write.
  constexpr int kHighBits = static_cast<int>(0xFFFE0000u);
  // With a version, which the scale mode needs.
  SetWord(kHighBits | 1 << 6);
  struct Case {
    Kind kind;
    int written;
    int read;
  };
  // The cases share one word and run in order. A value too wide for its field loses its upper
  // bits: type 5 is binary 101 and keeps 01, which is 1, and all-around 2 is binary 10 and keeps
  // 0. Blanking 2 comes just before blanking 0, so the check after the loop also shows that the 2
  // was cleared.
  for (const Case c :
       {Case{Kind::Type, 5, 1}, Case{Kind::AllAround, 2, 0}, Case{Kind::SpecificationLine, 0, 0},
        Case{Kind::Reversed, 1, 1}, Case{Kind::Blanking, 2, 2}, Case{Kind::Blanking, 0, 0},
        Case{Kind::ScaleMode, 1, 1}}) {
    EXPECT_EQ(model->SetGlobalParameter(c.kind, c.written), kQelOk);
    EXPECT_EQ(Read(c.kind), c.read) << static_cast<int>(c.kind);
    EXPECT_EQ(Word() & kHighBits, kHighBits);
  }
  // Blanking 0 sets bit 5 and clears bit 16.
  EXPECT_EQ(Word() & (1 << 5 | 1 << 16), 1 << 5);
  EXPECT_EQ(model->SetGlobalParameter(Kind::SpecificationLine, 1), kQelOk);
  // The line is stored the other way round: bit 3 set means no line. A word of 0 therefore has its
  // line.
  EXPECT_EQ(Word() & 1 << 3, 0);
}

TEST_F(RoughModel, ARefusedWriteLeavesTheWordAsItIs) {
  const int before = Word();
  // A bad value and an unknown kind fail differently: the value raises a failed check and returns
  // kQelUnexpected, the kind returns kQelFail.
  EXPECT_EQ(model->SetGlobalParameter(Kind::Blanking, 3), kQelUnexpected);
  EXPECT_EQ(model->SetGlobalParameter(Kind::Blanking, -1), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 2);
  EXPECT_EQ(model->SetGlobalParameter(QelDftRoughParameter{7}, 1), kQelFail);
  EXPECT_EQ(Word(), before);
  // Both blanking bits set make no blanking.
  SetWord(1 << 5 | 1 << 16);
  int value = -1;
  // The call fails but still delivers 1, so a caller must not judge by the value alone.
  EXPECT_EQ(model->GetGlobalParameter(Kind::Blanking, value), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("Invalid blanking value"), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(model->GetGlobalParameter(QelDftRoughParameter{-1}, value), kQelFail);
  // For an unknown kind the value is the whole packed word, again along with a failing result.
  EXPECT_EQ(value, Word());
}

TEST_F(RoughModel, AnOtherVersionIsReportedAndStoredAllTheSame) {
  // The failed check is only a report: the result is kQelOk, and 12 is read back.
  EXPECT_EQ(model->SetVersion(12), kQelOk);
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  int version = 0;
  EXPECT_EQ(model->GetVersion(version), kQelOk);
  EXPECT_EQ(version, 12);
}

TEST_F(RoughModel, AnchorCodesAreNormalisedOrRefused) {
  // Codes below 20 move to the thirties with the same last digit, 15 and 5 both to 35. For -1 the
  // result is 30 - 1 = 29, and codes from 21 to 39 that do not end in 0 stay as they are.
  for (const auto& [code, stored] : {std::pair{15, 35}, {5, 35}, {-1, 29}, {25, 25}, {39, 39}}) {
    EXPECT_EQ(model->SetAnchorPosition(code), kQelOk) << code;
    int read = 0;
    model->GetAnchorPosition(read);
    EXPECT_EQ(read, stored) << code;
  }
  for (const int code : {0, 10, 20, 30, 40, 41}) {
    EXPECT_EQ(model->SetAnchorPosition(code), kQelFail) << code;
  }
}

TEST_F(RoughModel, TheUnsetAnchorIsNotWrittenAsItself) {
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDftRoughAnchorPosition();
  // Code 6 becomes 36, which is also what an unset anchor reads as, so nothing is written.
  EXPECT_EQ(model->SetAnchorPosition(6), kQelOk);
  EXPECT_FALSE(attributes->HasValue(key));
  model->SetAnchorPosition(26);
  // Once 26 has been stored, 36 must be written out, or the old code would remain in force.
  model->SetAnchorPosition(36);
  EXPECT_EQ(attributes->GetInteger(key), 36);
}

TEST_F(RoughModel, TextRangesCoverTheLayAndEightTextsAndTruncationKeepsTheLay) {
  // The nearest indices outside 0 to 8, one on each side.
  for (const int index : {9, -1}) {
    QelIDftTextRange_var range;
    EXPECT_EQ(model->GetTextRange(index, range.Out()), kQelFail);
  }
  for (int index = 0; index <= 8; ++index) {
    QelIDftTextRange_var range;
    ASSERT_EQ(model->GetTextRange(index, range.Out()), kQelOk);
    const std::string text = "t" + std::to_string(index);
    range->SetString(QelUnicodeString(text).ToWide().c_str());
  }
  QelIDftTextRange_var first;
  // The public numbers match the model's from 1 on; index 0 of the model is the lay.
  rough->GetText(1, first.Out());
  EXPECT_EQ(TextOf(first), "t1");
  EXPECT_EQ(model->TruncateTexts(), kQelOk);
  const QelAttrKey texts = QelKeySetDraftCatalog::GetKeyDftRoughTexts();
  EXPECT_EQ(attributes->GetListSize(texts), 1);
  // A second truncation finds one entry and must leave it there.
  EXPECT_EQ(model->TruncateTexts(), kQelOk);
  EXPECT_EQ(attributes->GetListSize(texts), 1);
}

TEST_F(RoughModel, TheFlipFlagIsAddedOnItsFirstWrite) {
  // Before the first write the attribute does not exist at all, so code that reads the flag has to
  // cope with its absence.
  EXPECT_FALSE(attributes->GetAttrKey("RoughFlipText"));
  EXPECT_EQ(model->SetFlipText(true), kQelOk);
  EXPECT_TRUE(model->GetFlipText());
  EXPECT_EQ(model->SetFlipText(false), kQelOk);
  EXPECT_FALSE(model->GetFlipText());
}

TEST_F(RoughModel, ThePublicInterfaceRefusesTypesAndTextsOutOfRange) {
  // The public interface takes 0 to 2, a narrower range than the model behind it.
  for (const int type : {3, -1, 4}) EXPECT_EQ(rough->SetType(type), kQelInvalidArg) << type;
  EXPECT_EQ(rough->SetType(2), kQelOk);
  int type = 0;
  EXPECT_EQ(rough->GetType(&type), kQelOk);
  EXPECT_EQ(type, 2);
  // The model still takes 3, which draws both the bar and the circle.
  model->SetGlobalParameter(Kind::Type, 3);
  EXPECT_EQ(rough->GetType(&type), kQelOk);
  EXPECT_EQ(type, 3);
  // Index 0 is valid in the model but refused here, because the lay has its own method,
  // GetLayRange.
  for (const int index : {0, 9}) {
    QelIDftTextRange_var range;
    EXPECT_EQ(rough->GetText(index, range.Out()), kQelFail);
  }
  EXPECT_EQ(rough->GetType(nullptr), kQelFail);
}

TEST_F(RoughModel, FlagsGoThroughTheModel) {
  bool on = false;
  EXPECT_EQ(rough->SetSpecificationLine(false), kQelOk);
  EXPECT_EQ(rough->GetSpecificationLine(&on), kQelOk);
  EXPECT_FALSE(on);
  // Switching the line off sets the bit, as the storage is inverted.
  EXPECT_EQ(Word() & 1 << 3, 1 << 3);
  rough->SetAllAround(true);
  rough->SetInverted(true);
  EXPECT_EQ(Read(Kind::AllAround), 1);
  EXPECT_EQ(Read(Kind::Reversed), 1);
  EXPECT_EQ(rough->GetInverted(&on), kQelOk);
  EXPECT_TRUE(on);
}

TEST_F(RoughModel, LayModesWriteTheirTextAndReadBack) {
  // Mode 2 has no letter to compare: its text is the perpendicularity symbol, so only the mode
  // itself is read back.
  const char* const texts[] = {"n", "=", nullptr, "X", "M", "C", "R", "P"};
  for (int mode = 0; mode <= 7; ++mode) {
    EXPECT_EQ(rough->SetLayMode(mode), kQelOk) << mode;
    int read = -1;
    EXPECT_EQ(rough->GetLayMode(&read), kQelOk);
    EXPECT_EQ(read, mode);
    QelIDftTextRange_var lay;
    rough->GetLayRange(lay.Out());
    if (texts[mode]) {
      EXPECT_EQ(TextOf(lay), texts[mode]);
    }
  }
  EXPECT_EQ(rough->SetLayMode(8), kQelFail);
  QelIDftTextRange_var lay;
  rough->GetLayRange(lay.Out());
  // The match depends on case: "M" is mode 4, but "m" is no known lay and reads as 0.
  lay->SetString(L"m");
  int read = -1;
  EXPECT_EQ(rough->GetLayMode(&read), kQelOk);
  EXPECT_EQ(read, 0);
  // A letter with the symbol added is no longer the letter alone.
  lay->SetString(L"X");
  lay->InsertSymbol(QelUnicodeString(PerpendicularitySymbolStruct.name), 0);
  EXPECT_EQ(rough->GetLayMode(&read), kQelOk);
  // The inserted symbol decides, so the text reads as mode 2 and no longer as 3, the mode of the
  // letter X.
  EXPECT_EQ(read, 2);
}

TEST_F(RoughModel, TheFactoryRefusesAFilledOutputAndANullPosition) {
  const QelIAnnFactory_var factory = view;
  constexpr double kPosition[] = {1, 2};
  EXPECT_EQ(factory->CreateDftRough(kPosition, nullptr), kQelFail);
  QelIDftRough_var none;
  EXPECT_EQ(factory->CreateDftRough(nullptr, none.Out()), kQelFail);
  EXPECT_FALSE(none);
  // The output must be empty on entry. A pointer that already holds a symbol is refused and not
  // overwritten.
  QelIDftRough* filled = rough.Get();
  EXPECT_EQ(factory->CreateDftRough(kPosition, &filled), kQelFail);
  // The one annotation is the fixture's own symbol, so none of the refused calls left anything in
  // the view.
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
}

}  // namespace

namespace {

// Run once with "Qel_RoughFlipText_LA" set and once without.
TEST_F(RoughModel, NewSymbolsFlipTheirTextsUnderTheSwitch) {
  // The fixture makes its symbol before the test body runs, so the switch has to be set from
  // outside and cannot be changed here.
  EXPECT_EQ(model->GetFlipText(), QelIsSwitchSet("Qel_RoughFlipText_LA"));
}

TEST_F(RoughModel, AnUpgradeStampsTheCurrentVersion) {
  model->SetVersion(12);
  // Takes the report that version 12 raises, so that it is not mixed up with anything from the
  // upgrade.
  TakeFailedChecks("Invalid version number");
  ASSERT_EQ(QelIVurUpgrade_var(rough)->Upgrade(), kQelOk);
  int version = 0;
  model->GetVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
}

}  // namespace

namespace {

TEST_F(RoughModel, ADefaultSymbolKeepsOnlyItsLay) {
  QelIDftTextRange_var first;
  rough->GetText(1, first.Out());
  first->SetString(L"Ra 3.2");
  rough->SetLayMode(3);
  // From here on new symbols start from the stored one. Text 1 was filled first, so the empty text
  // in the new symbol shows that it was left out on purpose, while lay 3 is passed on.
  QelIDrwDefault_var(rough)->StoreAsDefault(nullptr);
  const QelIDftRough_var made = NewRough();
  QelIDftTextRange_var text;
  made->GetText(1, text.Out());
  EXPECT_EQ(TextOf(text), "");
  int lay = 0;
  made->GetLayMode(&lay);
  EXPECT_EQ(lay, 3);
  // The stored symbol itself is left as it was.
  EXPECT_EQ(TextOf(first), "Ra 3.2");
}

}  // namespace
