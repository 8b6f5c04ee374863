#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

using Parameter = QelDftGDTParameter;

QelAttrKey FirstWord() { return QelKeySetDraftCatalog::GetKeyDftGDTTextGlobalParameter(); }
QelAttrKey SecondWord() { return QelKeySetDraftCatalog::GetKeyDftGDTTextGlobalParameter2(); }

class ModelTest : public GDTModelFixture {
 protected:
  QelIDftGDT_var frame = NewFrame();
  QelIDftGDTModel_var model = frame;
};

TEST_F(ModelTest, BlankingIsStoredReversedOverBothWords) {
  struct Case {
    int value;
    int bit28;
    int secondBit0;
  };
  for (const Case c : {Case{1, 0, 0}, Case{0, 1, 0}, Case{2, 0, 1}}) {
    EXPECT_EQ(model->SetParameter(Parameter::Blanking, c.value), kQelOk);
    EXPECT_EQ(Word(frame, FirstWord()) >> 28 & 1, c.bit28) << c.value;
    EXPECT_EQ(Word(frame, SecondWord()) & 1, c.secondBit0) << c.value;
    int read = -1;
    EXPECT_EQ(model->GetParameter(Parameter::Blanking, read), kQelOk);
    EXPECT_EQ(read, c.value);
  }
  EXPECT_EQ(model->SetParameter(Parameter::Blanking, 3), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(ModelTest, AStoredBlankingCodeOfThreeIsRefusedWithOne) {
  Attributes(frame)->SetInteger(FirstWord(), 1 << 28);
  Attributes(frame)->SetInteger(SecondWord(), 1);
  int read = 0;
  EXPECT_EQ(model->GetParameter(Parameter::Blanking, read), kQelUnexpected);
  EXPECT_EQ(read, 1);
  EXPECT_EQ(TakeFailedChecks("Invalid blanking value"), 1);
}

TEST_F(ModelTest, FieldsTakeOnlyTheirValuesAndLeaveOtherBits) {
  Attributes(frame)->SetInteger(FirstWord(), 1 << 28);
  EXPECT_EQ(model->SetParameter(Parameter::TextBoxDisplay, 2), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Bad display box value"), 1);
  EXPECT_EQ(model->SetParameter(Parameter::TextBoxDisplay, 4), kQelOk);
  EXPECT_EQ(Word(frame, FirstWord()) >> 11 & 3, 3);
  EXPECT_EQ(model->SetParameter(Parameter::Mirroring, 5), kQelOk);
  EXPECT_EQ(Word(frame, FirstWord()) >> 25 & 7, 4);
  EXPECT_EQ(model->SetParameter(Parameter::Mirroring, 0), kQelInvalidArg);
  EXPECT_EQ(model->SetParameter(Parameter::Mirroring, 6), kQelInvalidArg);
  EXPECT_EQ(model->SetParameter(Parameter::FontPitch, 2), kQelInvalidArg);
  EXPECT_EQ(model->SetParameter(Parameter::LinkedScale, -1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Bad linked scale parameter"), 1);
  EXPECT_EQ(model->SetParameter(Parameter::StandardBehavior, 2), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Bad standard behavior parameter"), 1);
  EXPECT_EQ(model->SetParameter(Parameter{7}, 0), kQelInvalidArg);
  int read = 0;
  EXPECT_EQ(model->GetParameter(Parameter{-1}, read), kQelInvalidArg);
  EXPECT_EQ(Word(frame, FirstWord()) >> 28 & 1, 1);
  for (const auto& [parameter, expected] :
       {std::pair{Parameter::TextBoxDisplay, 4}, std::pair{Parameter::Mirroring, 5},
        std::pair{Parameter::FontPitch, 0}}) {
    EXPECT_EQ(model->GetParameter(parameter, read), kQelOk);
    EXPECT_EQ(read, expected);
  }
}

TEST_F(ModelTest, OnlyTheCurrentVersionCanBeStamped) {
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  EXPECT_EQ(model->SetParameter(Parameter::Version, current - 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  EXPECT_EQ(Word(frame, FirstWord()) & 0xFF, 0);
  EXPECT_EQ(model->SetParameter(Parameter::Version, current), kQelOk);
  int read = 0;
  EXPECT_EQ(model->GetParameter(Parameter::Version, read), kQelOk);
  EXPECT_EQ(read, current);
}

TEST_F(ModelTest, RemovingARowRemovesExactlyItsStrings) {
  frame = NewFrame({{10, {L"a", L"b"}}, {2, {L"c", L"d", L"e"}}, {3, {L"f"}}});
  model = frame;
  EXPECT_EQ(model->RemoveIndicatorRow(2), kQelOk);
  EXPECT_EQ(RowsOf(frame), 2);
  EXPECT_EQ(BoxesOf(frame, 2), 0);
  EXPECT_EQ(TextOf(frame, 1, 1), L"b");
  EXPECT_EQ(TextOf(frame, 2, 0), L"f");
  EXPECT_EQ(Attributes(frame)->GetListSize(QelKeySetDraftCatalog::GetKeyDftGDTStringList()), 3);
}

TEST_F(ModelTest, TheLastRowAndRowsWithoutBoxesStay) {
  frame = NewFrame({{10, {L"a"}}});
  model = frame;
  EXPECT_EQ(model->RemoveIndicatorRow(1), kQelFalse);
  EXPECT_EQ(model->RemoveIndicatorRow(0), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(frame->SetToleranceType(2, 3), kQelOk);
  EXPECT_EQ(model->RemoveIndicatorRow(2), kQelOk);
  EXPECT_EQ(RowsOf(frame), 2);
}

TEST_F(ModelTest, ClearingTheUpperAndLowerTexts) {
  QelIDftTextRange_var upper;
  ASSERT_EQ(frame->GetTextRange(0, 0, upper.Out()), kQelOk);
  upper->SetString(L"4X");
  EXPECT_EQ(model->ClearUpperText(), kQelOk);
  EXPECT_EQ(model->ClearLowerText(), kQelOk);
  EXPECT_EQ(TextOf(frame, 0, 0), L"");
}

}  // namespace
