// The text and graphic properties of a welding symbol: its texts edited as one, the frame of its
// reference text, its settings, and the line style that it takes from its first leader.

#include "QelDftWeldingData.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

namespace {

// The number of texts depends on the version stamped on the symbol: 5 for version 20 and 15 for
// the current one. Reading a text beyond an earlier version's count converts the symbol to the
// current layout, so Range, and with it TextOf and SizeOf, can change what they look at. Tests on
// an early version must read the extra text last.
class WeldingTextProperties : public ViewTest {
 protected:
  /// With every text filled that its version has.
  QelIDftWelding_var NewWelding(int version) const {
    const QelIDftWelding_var welding = NewAnnotation(DfDrwWelding);
    // The version is stamped before the texts are filled, and the loop stops at that version's
    // count. Going on to text 6 of a version 20 symbol would convert it before the test began.
    Stamp(welding, version);
    for (int number = 1; number <= QelDftWeldingData::GetTextCount(version); ++number) {
      Range(welding, number)->SetString(std::to_wstring(number).c_str());
    }
    return welding;
  }
  static int Current() { return QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(); }
  /// As a document stores it, whatever the version.
  static void Stamp(const QelIDftWelding_var& welding, int version) {
    const QelISpecAttrAccess_var attributes = welding;
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter();
    attributes->SetInteger(key, kWeldingVersionBits.With(attributes->GetInteger(key), version));
  }
  static QelIDftTextRange_var Range(const QelIDftWelding_var& welding, int number) {
    QelIDftTextRange_var range;
    welding->GetTextRange(number, range.Out());
    EXPECT_TRUE(range) << number;
    return range;
  }
  static QelIDftTextProperties_var TextOf(const QelIDftWelding_var& welding, int number) {
    QelIDftTextProperties_var properties;
    Range(welding, number)->GetTextProperties(properties.Out());
    return properties;
  }
  static double SizeOf(const QelIDftWelding_var& welding, int number) {
    double size = 0;
    TextOf(welding, number)->GetFontSize(&size);
    return size;
  }
  // Reads the packed attribute itself rather than one field through the interface, so a test can
  // see whether setting one field disturbed the others.
  static int IdentificationBits(const QelIDftWelding_var& welding) {
    const QelISpecAttrAccess_var attributes = welding;
    return attributes->GetInteger(attributes->GetAttrKey("IdentificationLine"));
  }
};

TEST_F(WeldingTextProperties, ACharacterPropertyReachesTheTextsOfTheSymbolsVersion) {
  // One version before the current layout, the current one, and one from a later release.
  for (const int version : {20, Current(), Current() + 1}) {
    const QelIDftWelding_var welding = NewWelding(version);
    const QelIDrwTextProperties_var properties = welding;
    const int count = version == 20 ? 5 : 15;
    // The old size is taken from text 1 and stands for that of text 6, which cannot be read yet
    // without converting the symbol.
    const double before = SizeOf(welding, 1);
    // A symbol of a later release has the current layout, but its version does not read.
    EXPECT_EQ(properties->SetFontSize(5), version > Current() ? kQelFail : kQelOk);
    // Reading text 6 of an earlier symbol brings it to the current layout: read it last.
    for (int number = 1; number <= count; ++number) EXPECT_EQ(SizeOf(welding, number), 5) << number;
    if (count == 5) {
      EXPECT_EQ(SizeOf(welding, 6), before);
    }
    double size = 0;
    EXPECT_EQ(properties->GetFontSize(size), kQelOk);
    EXPECT_EQ(size, 5);
    // Each read of such a version says so.
    EXPECT_EQ(TakeFailedChecks("numero de version") > 0, version > Current());
  }
}

TEST_F(WeldingTextProperties, TheFirstTextAnswersForAll) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  ASSERT_EQ(properties->SetFontName(QelUnicodeString(u"SYM1.font")), kQelOk);
  // Only text 2 is changed after the common name is set, so the texts now disagree and the getter
  // has to choose one.
  TextOf(welding, 2)->SetFontName(L"Technical.font");
  QelUnicodeString name;
  EXPECT_EQ(properties->GetFontName(name), kQelOk);
  EXPECT_EQ(name, QelUnicodeString(u"SYM1.font"));
}

TEST_F(WeldingTextProperties, ASizeBelowTheSmallestIsRefusedAndChangesNothing) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  // The smallest size is itself allowed; only a size below it is refused. Text 3 is read to show
  // that the refusal left alone the texts after the first as well.
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize), kQelOk);
  EXPECT_EQ(SizeOf(welding, 3), DftMinFontSize);
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize / 2), kQelInvalidArg);
  EXPECT_EQ(SizeOf(welding, 3), DftMinFontSize);
}

TEST_F(WeldingTextProperties, APackedColourReadsOpaque) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  ASSERT_EQ(properties->SetColor(200, 10, 30, 0), kQelOk);
  int packed = 0;
  TextOf(welding, 15)->GetTextColor(&packed);
  // Red is in the highest byte and alpha in the lowest: 200, 10 and 30 are C8, 0A and 1E, and the
  // alpha of 0 that was passed in is stored as FF. The cast is needed because a red of 128 or more
  // sets the sign bit of the int.
  EXPECT_EQ(static_cast<unsigned>(packed), 0xC80A1EFFU);
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  EXPECT_EQ(properties->GetColor(red, green, blue, alpha), kQelOk);
  EXPECT_EQ(std::vector<unsigned>({red, green, blue, alpha}),
            std::vector<unsigned>({200, 10, 30, 255}));
}

TEST_F(WeldingTextProperties, TheFrameOfTheReferenceTextKeepsTheOtherFields) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  ASSERT_EQ(welding->SetIdentificationLine(1), kQelOk);
  // Taken after the identification line is set, so the comparisons below cover that field along
  // with the frame.
  const int before = IdentificationBits(welding);

  ASSERT_EQ(properties->SetFrameType(QelDrwFrameType::Rectangle), kQelOk);
  QelUnicodeString name;
  EXPECT_EQ(properties->GetFrameName(name), kQelOk);
  EXPECT_EQ(name, QelUnicodeString(u"Variable_Rectangle"));
  // The rectangle is bit 24 of the same integer as the identification line. Shifting binds tighter
  // than the bitwise or, so this is the old value with that one bit added.
  EXPECT_EQ(IdentificationBits(welding), before | 1 << 24);
  int side = 0;
  welding->GetIdentificationLine(&side);
  EXPECT_EQ(side, 1);

  // Any other frame is none.
  for (const auto other : {QelDrwFrameType::Square, QelDrwFrameType::Circle}) {
    // Going back to the rectangle each time makes sure that the other frame type really removes
    // something.
    properties->SetFrameType(QelDrwFrameType::Rectangle);
    ASSERT_EQ(properties->SetFrameType(other), kQelOk);
    auto type = QelDrwFrameType::Rectangle;
    EXPECT_EQ(properties->GetFrameType(type), kQelOk);
    EXPECT_EQ(type, QelDrwFrameType::None);
  }
  properties->SetFrameName(QelUnicodeString(u"Variable_Rectangle"));
  properties->SetFrameName(QelUnicodeString(u"Variable_Circle"));
  properties->GetFrameName(name);
  EXPECT_EQ(name, QelUnicodeString(u"NoFrame"));
  // Removing the frame clears its own bit and nothing else, so the integer is again what it was
  // before the first frame.
  EXPECT_EQ(IdentificationBits(welding), before);

  int count = 0;
  QelDrwFrameType* types = nullptr;
  // Success is kQelClassValue here, not kQelOk. The array is allocated for the caller, who frees
  // it.
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, &types), kQelClassValue);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(types[0], QelDrwFrameType::None);
  EXPECT_EQ(types[1], QelDrwFrameType::Rectangle);
  std::free(types);
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, nullptr), kQelInvalidArg);
}

TEST_F(WeldingTextProperties, SettingsLiveInThePackedParameterAndTheAttributes) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  // Starts at -1 so that the 0 of a symbol with no spacing set is seen to come from the getter.
  double spacing = -1;
  EXPECT_EQ(properties->GetLineSpacing(spacing), kQelOk);
  EXPECT_EQ(spacing, 0.0);

  ASSERT_EQ(properties->SetScaleMode(1), kQelOk);
  // A scale mode of 2 is refused with one failed check, and the mode read below is still the 1 set
  // before.
  EXPECT_EQ(properties->SetScaleMode(2), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  int mode = 0;
  EXPECT_EQ(properties->GetScaleMode(mode), kQelOk);
  EXPECT_EQ(mode, 1);

  ASSERT_EQ(properties->SetBlanking(2), kQelOk);
  int blanking = 0;
  EXPECT_EQ(properties->GetBlanking(blanking), kQelOk);
  EXPECT_EQ(blanking, 2);

  auto spacingMode = QelDrwLineSpacingDefinition::BottomToTop;
  ASSERT_EQ(properties->SetLineSpacingMode(QelDrwLineSpacingDefinition::BaseToCap), kQelOk);
  EXPECT_EQ(properties->GetLineSpacingMode(spacingMode), kQelOk);
  EXPECT_EQ(spacingMode, QelDrwLineSpacingDefinition::BaseToCap);
}

TEST_F(WeldingTextProperties, StylesOfCharactersThatASymbolCannotShowAreRefused) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelIDrwTextProperties_var properties = welding;
  QelBoolean on = 0;
  EXPECT_EQ(properties->GetUnderline(on), kQelNotImplemented);
  EXPECT_EQ(properties->SetUnderline(1), kQelNotImplemented);
  EXPECT_EQ(properties->SetSuperscript(1), kQelNotImplemented);
  EXPECT_EQ(properties->SetAnchorPoint(25), kQelNotImplemented);
  EXPECT_EQ(properties->SetFontSlant(10), kQelNotImplemented);
  // Only the symbol's own interface refuses. The single text still answers, and shows that the
  // refused underline did not reach it.
  EXPECT_EQ(TextOf(welding, 1)->GetUnderline(&on), kQelOk);
  EXPECT_FALSE(on);
}

TEST_F(WeldingTextProperties, TheTextColourReachesTheTextsOfTheSymbolsVersion) {
  for (const int version : {20, Current()}) {
    const QelIDftWelding_var welding = NewWelding(version);
    const QelIDrwTextProperties_var properties = welding;
    ASSERT_EQ(properties->SetTextColor(0, 0, 255, 255), kQelOk);
    // Each colour component starts at a value other than the one expected, so one that is not
    // written is noticed.
    unsigned red = 1, green = 1, blue = 0, alpha = 0;
    EXPECT_EQ(properties->GetTextColor(red, green, blue, alpha), kQelOk);
    EXPECT_EQ(std::vector<unsigned>({red, green, blue, alpha}),
              std::vector<unsigned>({0, 0, 255, 255}));
    // Text 6 of an earlier symbol is read last: reading it brings the symbol to the current layout.
    const int count = version == 20 ? 5 : 15;
    // For version 20 this reads texts 1 to 6, one more than were coloured. For the current version
    // the limit of 15 applies, as there is no text after the last.
    for (int number = 1; number <= std::min(count + 1, 15); ++number) {
      int packed = 0;
      TextOf(welding, number)->GetTextColor(&packed);
      // Both sides are truth values: a text has the opaque blue exactly when its number is within
      // the count. Text 6 of the version 20 symbol must therefore not have it.
      EXPECT_EQ(static_cast<unsigned>(packed) == 0x0000FFFFU, number <= count) << number;
    }
  }
}

TEST_F(WeldingTextProperties, WhatTheSymbolDoesNotSetIsThatOfItsFirstLeader) {
  const QelIDftWelding_var welding = NewWelding(Current());
  const QelILineicGraphicProperties_var lines = welding;
  int red = 1, green = 1, blue = 1;
  // Asked before there is a leader: 0 means that the symbol has no colour of its own to give. Only
  // in that case is the leader's red expected further down.
  const int alone = lines->GetColor(red, green, blue);

  const double tip[] = {0, 0};
  ASSERT_EQ(
      QelIDftElementWithLeader_var(welding)->AddLeader(0, tip, nullptr, QelSymbolType::Automatic),
      kQelOk);
  const QelILineicGraphicProperties_var leader = QelIDrwEltWithLeader_var(welding)->GetLeader(1);
  leader->SetColor(255, 0, 0);
  leader->SetLineType(3);
  leader->SetThickness(4);
  if (alone == 0) {
    EXPECT_NE(lines->GetColor(red, green, blue), 0);
    EXPECT_EQ(std::vector<int>({red, green, blue}), std::vector<int>({255, 0, 0}));
  }
  // The leader has line type 3 and is red. Once the symbol has values of its own, they win over
  // those of the leader.
  lines->SetLineType(2);
  EXPECT_EQ(lines->GetLineType(), 2);
  lines->SetColor(0, 128, 0);
  EXPECT_NE(lines->GetColor(red, green, blue), 0);
  EXPECT_EQ(std::vector<int>({red, green, blue}), std::vector<int>({0, 128, 0}));
}

}  // namespace
