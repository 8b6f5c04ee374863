/*
 * Checks the text properties of a tolerance frame at two levels: set on the whole frame, where
 * they have to reach its texts, and set on the range of a single box. The first fixture keeps one
 * frame and its properties interface for each test, and reads single boxes back through their own
 * ranges to see what arrived. Other tests compare frame settings and strings with what is stored
 * in the model or the attributes, so that a setter and getter that merely agree with each other
 * are not enough.
 */
#include <cstdlib>

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/fonts/QelFont.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

class GDTTextPropertiesTest : public GDTModelFixture {
 protected:
  static double SizeOf(const QelIDftGDT_var& frame, int row, int box) {
    QelIDftTextRange_var range;
    QelIDftTextProperties_var properties;
    // Stays -1 when the range or its properties cannot be had, which no expected size equals.
    double size = -1;
    if (QelSucceeded(frame->GetTextRange(row, box, range.Out())) &&
        QelSucceeded(range->GetTextProperties(properties.Out()))) {
      properties->GetFontSize(&size);
    }
    return size;
  }

  static QelBoolean BoldOf(const QelIDftTextRange_var& range) {
    QelIDftTextProperties_var properties;
    // Starts at 2, neither true nor false, so a read that fails matches neither expectation.
    QelBoolean bold = 2;
    if (QelSucceeded(range->GetTextProperties(properties.Out()))) properties->GetBold(&bold);
    return bold;
  }

  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A", L"B"}}, {10, {L"0.05", L"A"}}});
  // Initialised from frame, so it has to stay declared after it: members are initialised in the
  // order of their declaration.
  const QelIDrwTextProperties_var properties = frame;
};

TEST_F(GDTTextPropertiesTest, AFontSizeReachesEveryTextAndTheBoxesAddedLater) {
  ASSERT_EQ(properties->SetFontSize(5), kQelOk);
  // Row 0 stands for texts outside the rows, with box 0 above the frame; the other pairs are boxes
  // of the two rows.
  for (const auto& [row, box] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
    EXPECT_DOUBLE_EQ(SizeOf(frame, row, box), 5) << row << ", " << box;
  }
  double size = 0;
  EXPECT_EQ(properties->GetFontSize(size), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5);

  QelIDftTextRange_var added;
  // Row 2 has boxes 0 and 1, so index 2 appends a box, and the new box has to take the size set
  // earlier.
  ASSERT_EQ(frame->InsertBox(2, 2, added.Out()), kQelOk);
  EXPECT_DOUBLE_EQ(SizeOf(frame, 2, 2), 5);

  const std::wstring before = TextOf(frame, 1, 1);
  // A size below the minimum is refused as a whole: both a box and the text above the frame still
  // have size 5.
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize / 2), kQelInvalidArg);
  EXPECT_DOUBLE_EQ(SizeOf(frame, 1, 1), 5);
  EXPECT_DOUBLE_EQ(SizeOf(frame, 0, 0), 5);
  EXPECT_EQ(properties->SetFontName(""), kQelFail);
  EXPECT_EQ(TextOf(frame, 1, 1), before);
}

TEST_F(GDTTextPropertiesTest, BoldAlsoReachesTheCaptionsOfIndicators) {
  const QelIAnnIndicatorSet_var set = frame;
  QelBaseUnknown_var item;
  ASSERT_EQ(set->AddAdjacentIndicator(2, DfAnnOrientationPlaneIndicator, item), kQelOk);
  // The caption is written before SetBold, so that there is a text for the property to reach.
  ASSERT_EQ(QelIAnnAdjacentIndicator_var(item)->SetCaption(u"A"), kQelOk);

  ASSERT_EQ(properties->SetBold(1), kQelOk);
  QelBoolean bold = 0;
  EXPECT_EQ(properties->GetBold(bold), kQelOk);
  EXPECT_EQ(bold, 1);
  QelList<QelIDftTextRange_var> captions;
  QelAnnIndicatorServices::RetrieveTextRanges(frame, captions);
  ASSERT_EQ(captions.Size(), 1);
  // QelList counts from 1, so this is the only caption.
  EXPECT_EQ(BoldOf(captions[1]), 1);
  QelIDftTextRange_var box;
  frame->GetTextRange(2, 1, box.Out());
  EXPECT_EQ(BoldOf(box), 1);
}

TEST_F(GDTTextPropertiesTest, ColoursAreOpaqueGraphicProperties) {
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  // The alpha of 7 is not kept: the colour reads back with 255, as do the frame and text colours
  // below.
  EXPECT_TRUE(QelSucceeded(properties->SetColor(10, 20, 30, 7)));
  EXPECT_TRUE(QelSucceeded(properties->GetColor(red, green, blue, alpha)));
  EXPECT_EQ(std::tuple(red, green, blue, alpha), std::tuple(10U, 20U, 30U, 255U));

  EXPECT_TRUE(QelSucceeded(properties->SetFrameColor(200, 0, 0, 0)));
  EXPECT_TRUE(QelSucceeded(properties->GetFrameColor(red, green, blue, alpha)));
  EXPECT_EQ(std::tuple(red, green, blue, alpha), std::tuple(200U, 0U, 0U, 255U));
  // No colour was set for the shapes, so they answer with the one from SetColor, not with the
  // frame colour set just before.
  EXPECT_TRUE(QelSucceeded(properties->GetShapesColor(red, green, blue, alpha)));
  EXPECT_EQ(std::tuple(red, green, blue), std::tuple(10U, 20U, 30U)) << "the whole frame's";

  // The texts take their colour into their runs.
  EXPECT_TRUE(QelSucceeded(properties->SetTextColor(0, 128, 0, 9)));
  EXPECT_TRUE(QelSucceeded(properties->GetTextColor(red, green, blue, alpha)));
  EXPECT_EQ(std::tuple(red, green, blue, alpha), std::tuple(0U, 128U, 0U, 255U));
  QelIDftTextRange_var box;
  QelIDftTextProperties_var boxProperties;
  frame->GetTextRange(2, 1, box.Out());
  box->GetTextProperties(boxProperties.Out());
  int packed = 0;
  EXPECT_EQ(boxProperties->GetTextColor(&packed), kQelOk);
  // Packed as red, green, blue, alpha from the highest byte down: 0, 128 (0x80), 0 and 255 (0xFF).
  // The cast lets the value be compared as unsigned.
  EXPECT_EQ(static_cast<unsigned>(packed), 0x008000FFU);

  unsigned thickness = 0;
  EXPECT_TRUE(QelSucceeded(properties->SetShapesThickness(3)));
  EXPECT_TRUE(QelSucceeded(properties->GetShapesThickness(thickness)));
  EXPECT_EQ(thickness, 3U);
}

TEST_F(GDTTextPropertiesTest, FrameSettingsAreThePackedParameters) {
  auto mirroring = QelDrwMirroringDefinition::None;
  EXPECT_EQ(properties->SetMirroring(QelDrwMirroringDefinition::Both), kQelOk);
  EXPECT_EQ(properties->GetMirroring(mirroring), kQelOk);
  EXPECT_EQ(mirroring, QelDrwMirroringDefinition::Both);
  int stored = 0;
  QelIDftGDTModel_var(frame)->GetParameter(QelDftGDTParameter::Mirroring, stored);
  // The number in the model is checked as well as the enumerator, since a changed mapping would
  // still survive the round trip above.
  EXPECT_EQ(stored, 4);

  int blanking = 0;
  EXPECT_EQ(properties->SetBlanking(2), kQelOk);
  EXPECT_EQ(properties->GetBlanking(blanking), kQelOk);
  EXPECT_EQ(blanking, 2);
  EXPECT_EQ(properties->SetScaleMode(2), kQelInvalidArg);
  // The refused mode also raises a failed check, which is taken and counted here.
  EXPECT_EQ(TakeFailedChecks("Bad linked scale parameter"), 1);

  EXPECT_EQ(properties->SetAnchorPoint(9), kQelOk);
  int anchor = 0;
  EXPECT_EQ(properties->GetAnchorPoint(anchor), kQelOk);
  EXPECT_EQ(anchor, 9);

  int count = 0;
  QelDrwAnchorType* types = nullptr;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelClassValue);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(types[0], QelDrwAnchorType::Text);
  // This call passes the array from the first one back in and is refused. The first array remains
  // the caller's to free.
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelFail);
  std::free(types);

  auto frameType = QelDrwFrameType{};
  EXPECT_EQ(properties->GetFrameType(frameType), kQelNotImplemented);
  double slant = 0;
  EXPECT_EQ(properties->SetFontSlant(slant), kQelNotImplemented);
}

}  // namespace

namespace {

// Holds no frame of its own, so a test here builds the one it needs.
class GDTTextRangeTest : public GDTModelFixture {};

// A box whose range was just emptied keeps its stored runs when a property is set on it; only a
// string written whole replaces them. The text above the frame has no such rule.
TEST_F(GDTTextRangeTest, AnEmptiedBoxKeepsItsRunsUntilAStringIsWritten) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}});
  const QelAttrKey strings = QelKeySetDraftCatalog::GetKeyDftGDTStringList();
  QelIDftTextRange_var box;
  ASSERT_EQ(frame->GetTextRange(1, 1, box.Out()), kQelOk);
  ASSERT_EQ(box->SetString(L""), kQelOk);
  // The string list counts from 1 across the boxes, so box 1 of row 1 is entry 2. The stored
  // string is remembered after the emptying, as the state that SetBold must leave alone.
  const QelUnicodeString emptied = Attributes(frame)->GetString(strings, 2);

  QelIDftTextProperties_var properties;
  ASSERT_EQ(box->GetTextProperties(properties.Out()), kQelOk);
  EXPECT_EQ(properties->SetBold(1), kQelOk);
  // SetBold reports success although the stored string stays as it was.
  EXPECT_EQ(Attributes(frame)->GetString(strings, 2), emptied);

  ASSERT_EQ(box->SetString(L"B"), kQelOk);
  EXPECT_EQ(TextOf(frame, 1, 1), L"B");

  QelIDftTextRange_var upper;
  ASSERT_EQ(frame->GetTextRange(0, 0, upper.Out()), kQelOk);
  upper->SetString(L"");
  const QelAttrKey upperKey = QelKeySetDraftCatalog::GetKeyDftGDTUpperText();
  const QelUnicodeString before = Attributes(frame)->GetString(upperKey);
  ASSERT_EQ(upper->GetTextProperties(properties.Out()), kQelOk);
  EXPECT_EQ(properties->SetItalic(1), kQelOk);
  // The text above the frame is emptied in the same way, yet here the property does change the
  // stored string.
  EXPECT_NE(Attributes(frame)->GetString(upperKey), before);
}

}  // namespace
