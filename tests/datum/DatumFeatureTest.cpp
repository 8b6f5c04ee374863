/*
 * Exercises a datum feature through the interfaces it answers: label, text properties, frame,
 * leaders and drawing. The tests start from NewDatum, which creates a datum at fixed points in the
 * fixture's view, then convert the handle to other interfaces of the same object, so that what is
 * written through one can be read through another. Result codes are part of what is checked:
 * kQelOk goes with a stored value, kQelClassValue with one the kind supplies itself,
 * kQelNotUniform with a range whose characters differ, and kQelNotImplemented with a setting the
 * kind does not offer. Expectations on label length and frame types branch on LabelIsFree.
 */
#include "QelDrwDatumFeatureExt.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelEnvironment.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

// With the switch on, a label of three characters is accepted and a rectangle is offered beside
// the square frame; the tests concerned compute their expected values from this instead of
// assuming one setting.
bool LabelIsFree() { return QelIsSwitchSet("Qel_DFWithRect_LA"); }

// Adds the datum's creation and a few readers to the text fixture. The readers are static where
// they need nothing but the handle they are given, and that handle must not be null.
class DatumFeatureTest : public TextFixture {
 protected:
  // The end of the leader. Tests repeat these coordinates as literals, and the sliding test needs
  // the end below and to the left of the position, so moving it changes more than this line.
  static constexpr double kAnchor[] = {10, 20};
  // Where the label stands, which is also the centre of the drawn frame.
  static constexpr double kPosition[] = {30, 40};

  // An empty label skips SetLabel and leaves the datum as the factory made it. A failed creation
  // is recorded and a null handle returned, since a fatal assertion cannot be used in a function
  // that returns a value; callers that go on to use the datum may assert on it first.
  QelIDftDatumFeature_var NewDatum(const QelUnicodeString& label = "A") const {
    QelIDftDatumFeature_var datum;
    EXPECT_EQ(factory->CreateDftDatumFeature(kAnchor, kPosition, datum.Out()), kQelOk);
    if (datum && !label.IsEmpty()) {
      EXPECT_EQ(datum->SetLabel(label), kQelOk);
    }
    return datum;
  }

  // Converted to UTF-8 so that it compares with plain literals.
  static std::string LabelOf(const QelIDftDatumFeature_var& datum) {
    QelUnicodeString label;
    EXPECT_EQ(datum->GetLabel(label), kQelOk);
    return label.ToUtf8();
  }

  static int AnchorOf(const QelIDrwText_var& text) {
    // No point code is negative, so a call that leaves its argument alone shows up as -1 and not
    // as a plausible code.
    int code = -1;
    text->GetAnchorPoint(code);
    return code;
  }

  // Counts over the whole document, not just the datums, so a creation that failed halfway and
  // left something else behind would show too.
  int FeatureCount() const { return document.Document().ListFeatures().Size(); }

  // Another interface of the base fixture's view. Base members are constructed first, so the view
  // exists by the time this is initialised.
  QelIAnnFactory_var factory = view;
};

TEST_F(DatumFeatureTest, IsCreatedFramedAtItsPositionWithOneLeaderToTheAnchor) {
  const QelIDftDatumFeature_var datum = NewDatum();
  ASSERT_TRUE(datum);
  EXPECT_EQ(LabelOf(datum), "A");

  const QelIDrwText_var text = datum;
  double x = 0, y = 0;
  text->GetPosition(x, y);
  EXPECT_EQ(QelMathPoint2D(x, y), QelMathPoint2D(30, 40));
  ASSERT_TRUE(text->GetGlobalFrame());
  EXPECT_EQ(text->GetGlobalFrame()->GetFrameType(), QelDrwFrameType::Square);
  // Compared with the toolbox's current version and not with a number, so the test still holds
  // when that version is raised.
  int version = 0;
  EXPECT_EQ(text->GetTextParameter(Parameter::Version, version), kQelOk);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());

  const QelIDrwEltWithLeader_var owner = datum;
  ASSERT_EQ(owner->GetNbLeader(), 1);
  // Leaders count from 1, but the points of a leader from 0: point 0 is its start at the label and
  // point 1 its end.
  EXPECT_EQ(owner->GetLeader(1)->GetPoint(1), QelMathPoint2D(10, 20));
  // A father shows that the datum was attached to the document's tree and does not just exist on
  // its own.
  EXPECT_TRUE(QelISpecObject_var(datum)->GetFather());
}

TEST_F(DatumFeatureTest, ACreationIntoAFilledOutputOrAtAnInadmissiblePointMakesNothing) {
  const QelIDftDatumFeature_var first = NewDatum();
  const int before = FeatureCount();
  // A bare copy of the pointer, without a reference of its own; the handle in first still owns the
  // datum. The creation must refuse an output that already holds something, as writing over it
  // would lose what was there.
  QelIDftDatumFeature* filled = first.Get();
  EXPECT_EQ(factory->CreateDftDatumFeature(kAnchor, kPosition, &filled), kQelFail);
  EXPECT_EQ(factory->CreateDftDatumFeature(kAnchor, kPosition, nullptr), kQelFail);
  // Finite, so the refusal is about its size and not about an infinity or a NaN. The position is
  // the usual one, which leaves the anchor as the only cause.
  const double far[] = {1e300, 0};
  QelIDftDatumFeature_var none;
  EXPECT_EQ(factory->CreateDftDatumFeature(far, kPosition, none.Out()), kQelFail);
  EXPECT_FALSE(none);
  // The first datum is already in the count taken before, so equality means that none of the three
  // refused calls added anything.
  EXPECT_EQ(FeatureCount(), before);
}

TEST_F(DatumFeatureTest, ALabelHasNoLineFeedAndAtMostTwoCharactersWithoutTheSwitch) {
  const QelIDftDatumFeature_var datum = NewDatum();
  EXPECT_EQ(datum->SetLabel(QelUnicodeString("AB")), kQelOk);
  EXPECT_EQ(LabelOf(datum), "AB");
  // The expected result does not branch on the switch: a line feed is refused with or without it.
  // The label read next is still "AB", so a refusal must leave the earlier text whole.
  EXPECT_EQ(datum->SetLabel(QelUnicodeString("A\nB")), kQelFail);
  EXPECT_EQ(LabelOf(datum), "AB");
  // Three characters are one too many without the switch, and the label then stays "AB".
  EXPECT_EQ(datum->SetLabel(QelUnicodeString("ABC")), LabelIsFree() ? kQelOk : kQelFail);
  EXPECT_EQ(LabelOf(datum), LabelIsFree() ? "ABC" : "AB");
}

TEST_F(DatumFeatureTest, TheLabelRulesBoundInsertionsByTheWholeLength) {
  // The refusals for length in the table would not hold with the switch on. The skip also returns
  // from the test, so nothing below runs.
  if (LabelIsFree()) GTEST_SKIP() << "The switch lifts the limit.";
  struct Case {
    const char* label;
    const char* added;
    int start, end;
    QelResult result;
  };
  // With start 0 the added text counts on top of what is there: "AB" and "C" make three characters
  // and are refused, "" and "AB" make two and pass. Over the characters 1 to 2, "CDE" is accepted
  // although it is longer than two by itself, while the same text from 0 to 1 is refused.
  for (const Case& c : {Case{"A", "B", 0, 0, kQelOk}, Case{"AB", "C", 0, 0, kQelFail},
                        Case{"AB", "CDE", 1, 2, kQelOk}, Case{"AB", "CDE", 0, 1, kQelFail},
                        Case{"", "AB", 0, 0, kQelOk}, Case{"AB", "X\n", 2, 2, kQelFail}}) {
    SCOPED_TRACE(std::string(c.label) + " + " + c.added);
    // A new datum for each case, so that an accepted insertion does not change the length the next
    // case starts from.
    const QelIDftDatumFeature_var datum = NewDatum(c.label);
    const QelIDrwText_var text = datum;
    EXPECT_EQ(text->SetString(c.added, c.start, c.end), c.result);
    // Only a refusal is followed up: the label must be exactly what it was.
    if (c.result != kQelOk) {
      EXPECT_EQ(LabelOf(datum), c.label);
    }
  }
}

TEST_F(DatumFeatureTest, TheWideLabelIsTheLabel) {
  const QelIDftDatumFeature_var datum = NewDatum();
  EXPECT_EQ(datum->SetLabel(L"B"), kQelOk);
  QelBuffer<wchar_t> wide;
  EXPECT_EQ(datum->GetLabel(wide.Out()), kQelOk);
  ASSERT_TRUE(wide);
  EXPECT_EQ(std::wstring(wide.Get()), L"B");
  // The buffer still owns the string; this copy only provides an output that is not null. As with
  // creation, a filled output is refused.
  wchar_t* held = wide.Get();
  EXPECT_EQ(datum->GetLabel(&held), kQelFail);
  // The cast names the wide overload; a bare nullptr would leave the choice between the overloads
  // to conversion rules.
  EXPECT_EQ(datum->SetLabel(static_cast<const wchar_t*>(nullptr)), kQelFail);
  // The datum answers QelIDrwText, as the other tests rely on, but not QelIDftText. Code that asks
  // for the latter to recognise a text will pass a datum by.
  EXPECT_FALSE(QelAnswers<QelIDftText>(datum));
  EXPECT_TRUE(QelAnswers<QelIDftAnnotation>(datum));
  EXPECT_FALSE(QelAnswers<QelIVurUpgrade>(datum));
  EXPECT_TRUE(QelAnswers<QelIBuild>(datum));
  EXPECT_TRUE(QelAnswers<QelIDrwDefault>(datum));
}

TEST_F(DatumFeatureTest, KeepsItsCharactersAndJustificationAndSuppliesItsSpacing) {
  const QelIDrwText_var text = NewDatum("AB");
  int value = 0, uniform = 0;
  double real = 0;

  // Character positions count from 1, and the range 0, 0 stands for the whole label. Only "A"
  // turns bold here, so reading the whole of "AB" finds two values and reports kQelNotUniform.
  EXPECT_EQ(text->SetTextProperty(Property::Bold, 1, 1, 1), kQelOk);
  EXPECT_EQ(text->GetTextProperty(Property::Bold, 0, 0, value, uniform), kQelNotUniform);
  EXPECT_EQ(text->SetTextProperty(Property::Justification, 0, 0, 3), kQelOk);
  EXPECT_EQ(text->GetTextProperty(Property::Justification, 0, 0, value, uniform), kQelOk);
  EXPECT_EQ(value, 3);

  // The spacing is supplied and not stored, hence kQelClassValue. The integer form is the real one
  // times 100000: 0.2 reads as 20000.
  EXPECT_EQ(text->GetTextProperty(Property::Expansion, 0, 0, value, uniform), kQelClassValue);
  EXPECT_EQ(value, 20000);
  EXPECT_EQ(text->GetTextProperty(Property::Expansion, 0, 0, real, uniform), kQelClassValue);
  EXPECT_DOUBLE_EQ(real, 0.2);
  // Refused alike for writing and reading, so a caller cannot take the value left in its variable
  // for an answer.
  for (const Property refused : {Property::Underline, Property::Frame, Property::Kerning}) {
    EXPECT_EQ(text->SetTextProperty(refused, 0, 0, 1), kQelNotImplemented);
    EXPECT_EQ(text->GetTextProperty(refused, 0, 0, value, uniform), kQelNotImplemented);
  }
  // An invalid argument and not merely an unsupported property, unlike the three above.
  EXPECT_EQ(text->GetTextProperty(Property::Symbol, 0, 0, value, uniform), kQelInvalidArg);
}

TEST_F(DatumFeatureTest, ASizeWrittenAsARealCoversTheWholeLabelAndAnIntegerOnlyTheRange) {
  const QelIDrwText_var text = NewDatum("AB");
  int uniform = 0;
  double size = 0;
  // The literal must stay a real: 5.0 selects the overload that ignores the range and sizes both
  // characters, although only the second is named. Writing 5 would select the integer overload and
  // its other rule.
  EXPECT_EQ(text->SetTextProperty(Property::Size, 2, 2, 5.0), kQelOk);
  EXPECT_EQ(text->GetTextProperty(Property::Size, 0, 0, size, uniform), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5.0);
  // The integer form counts in thousandths, so 7000 reads back as 7.0, and it keeps to its range:
  // the first character is still at 5.0.
  EXPECT_EQ(text->SetTextProperty(Property::Size, 2, 2, 7000), kQelOk);
  EXPECT_EQ(text->GetTextProperty(Property::Size, 1, 1, size, uniform), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5.0);
  EXPECT_EQ(text->GetTextProperty(Property::Size, 2, 2, size, uniform), kQelOk);
  EXPECT_DOUBLE_EQ(size, 7.0);
}

TEST_F(DatumFeatureTest, SuppliesOnlyTheAutoFlipAndTheSpacingOfItsParameters) {
  const QelIDrwText_var text = NewDatum();
  int value = 0;
  double real = 0;
  // A supplied value can be read but not written: the read gives 1 with kQelClassValue, and the
  // write that follows is refused.
  EXPECT_EQ(text->GetTextParameter(Parameter::AutoFlip, value), kQelClassValue);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(text->SetTextParameter(Parameter::AutoFlip, 0), kQelNotImplemented);
  // The same 0.2 that the Expansion property reports, here through the parameters.
  EXPECT_EQ(text->GetTextDoubleParameter(Parameter::CharacterExpansion, real), kQelClassValue);
  EXPECT_DOUBLE_EQ(real, 0.2);
  EXPECT_EQ(text->GetTextDoubleParameter(Parameter::LineSpacing, real), kQelNotImplemented);
  EXPECT_EQ(text->SetTextDoubleParameter(Parameter::LineSpacing, 1.0), kQelNotImplemented);
  EXPECT_EQ(text->GetTextParameter(Parameter::LineSpacingMode, value), kQelNotImplemented);
  // Stored, in contrast to the parameters above: the write succeeds and the read gives it back
  // with kQelOk.
  EXPECT_EQ(text->SetTextParameter(Parameter::Blanking, 1), kQelOk);
  EXPECT_EQ(text->GetTextParameter(Parameter::Blanking, value), kQelOk);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(text->GetTextParameter(static_cast<Parameter>(18), value), kQelInvalidArg);
}

TEST_F(DatumFeatureTest, FoldsEveryPointCodeOntoItsFrame) {
  const QelIDrwText_var text = NewDatum();
  // The last digit is kept and the tens become 2, the row of codes on the frame: 5, 15 and 25 all
  // end as 25, and 1 as 21.
  for (const auto& [given, kept] : {std::pair{5, 25}, {15, 25}, {25, 25}, {1, 21}, {29, 29}}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(text->SetAnchorPoint(given), kQelOk);
    EXPECT_EQ(AnchorOf(text), kept);
  }
  // A last digit of 0 names no point, whatever the tens, and neither does a negative code. Each
  // refusal leaves 29, the last code accepted by the loop above, so the two loops must keep their
  // order.
  for (const int refused : {0, 10, 20, 30, -1}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(text->SetAnchorPoint(refused), kQelFail);
    EXPECT_EQ(AnchorOf(text), 29);
  }
}

TEST_F(DatumFeatureTest, AStoredCodeThatItNeverWritesIsReportedAsOne) {
  const QelIDrwText_var text = NewDatum();
  const QelISpecAttrAccess_var attributes = text;
  // Written straight to the attribute, because SetAnchorPoint refuses 0 and would fold 5 to 25.
  // The reader has to cope with both: 0 is reported as 21 and 5 as 1.
  attributes->SetInteger(QelKeySetDraftCatalog::GetKeyDrwTextAnchorPos(), 0);
  EXPECT_EQ(AnchorOf(text), 21);
  attributes->SetInteger(QelKeySetDraftCatalog::GetKeyDrwTextAnchorPos(), 5);
  EXPECT_EQ(AnchorOf(text), 1);
  // One failed check for the two reads together, not one for each.
  EXPECT_EQ(TakeFailedChecks("Invalid Anchor Point found"), 1);
}

TEST_F(DatumFeatureTest, NeitherLinksNorWraps) {
  const QelIDrwText_var text = NewDatum();
  QelDrwWrappingMode mode{};
  EXPECT_EQ(text->GetWrappingMode(mode), kQelNotImplemented);
  EXPECT_EQ(text->SetWrapping(QelDrwWrappingMode::Fixed, 20.0), kQelNotImplemented);
}

TEST_F(DatumFeatureTest, OffersOneSquareFrameAndAnchorsOnIt) {
  const QelIDrwTextProperties_var properties = NewDatum();
  int count = 0;
  QelBuffer<QelDrwFrameType> types;
  // With a single type to offer the list is the kind's own answer, kQelClassValue; the switch adds
  // a second type and the result becomes kQelOk.
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, types.Out()),
            LabelIsFree() ? kQelOk : kQelClassValue);
  // Fatal, because the array is indexed next and its length is known only from this count.
  ASSERT_EQ(count, LabelIsFree() ? 2 : 1);
  EXPECT_EQ(types[0], QelDrwFrameType::Square);
  QelDrwFrameType* held = types.Get();
  // The buffer's own array is passed as a filled output; the call must fail and leave the pointer
  // untouched.
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, &held), kQelFail);
  EXPECT_EQ(held, types.Get());

  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Rectangle),
            LabelIsFree() ? kQelOk : kQelInvalidArg);
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::ScoredCircle), kQelInvalidArg);

  QelBuffer<QelDrwAnchorType> anchors;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, anchors.Out()), kQelClassValue);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(anchors[0], QelDrwAnchorType::WithFrame);

  // Starts at 1 so that the 0 read below must have been written by the call.
  QelBoolean on = 1;
  EXPECT_EQ(properties->GetUnderline(on), kQelClassValue);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(properties->SetStrikeThru(1), kQelNotImplemented);
}

TEST_F(DatumFeatureTest, TheLeaderStandardResetsTheAnchorsOfAllLeaders) {
  const QelIDftDatumFeature_var datum = NewDatum();
  const double tip[] = {50, 60};
  QelIDftLeader_var second;
  // A second leader, so that the reset further down is seen to reach beyond the first.
  ASSERT_EQ(QelIDftElementWithLeader_var(datum)->AddLeader(0, tip, second.Out(),
                                                           QelSymbolType::Automatic),
            kQelOk);
  const QelIDrwEltWithLeader_var owner = datum;
  for (int index = 1; index <= owner->GetNbLeader(); ++index) {
    // Any value but 0 would do: the reset writes 0, and a leader it missed would still show 7.
    owner->GetLeader(index)->SetAnchorPoint(7);
  }
  // The leader standard is reached through the implementing class here, so the interface pointer
  // is cast down to it.
  auto* text = dynamic_cast<QelDrwDatumFeatureExt*>(QelIDrwText_var(datum).Get());
  ASSERT_TRUE(text);

  // Leaving the standard keeps the leaders' anchors: the second still has 7 afterwards. Only the
  // way back, below, clears them.
  EXPECT_EQ(text->SetLeaderNonStandard(true), kQelOk);
  bool nonStandard = false;
  EXPECT_EQ(text->IsLeaderNonStandard(nonStandard), kQelOk);
  EXPECT_TRUE(nonStandard);
  EXPECT_EQ(owner->GetLeader(2)->GetAnchorPoint(), 7);
  QelRef<QelAnnLeaderAnchor> anchor;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(datum)->GetLeaderAnchor(1, anchor), kQelOk);
  EXPECT_EQ(anchor->GetDelta(), 0.0);
  EXPECT_EQ(anchor->GetDeltaValueMode(), QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale);

  EXPECT_EQ(text->SetLeaderNonStandard(false), kQelOk);
  EXPECT_EQ(text->IsLeaderNonStandard(nonStandard), kQelOk);
  EXPECT_FALSE(nonStandard);
  for (int index = 1; index <= owner->GetNbLeader(); ++index) {
    EXPECT_EQ(owner->GetLeader(index)->GetAnchorPoint(), 0);
  }
}

TEST_F(DatumFeatureTest, HasOneSubTextAndItsOwnTypeName) {
  auto* text = dynamic_cast<QelDrwDatumFeatureExt*>(QelIDrwText_var(NewDatum("AB")).Get());
  ASSERT_TRUE(text);
  const QelIDrwSubText_var label = text->GetSubText(1);
  ASSERT_TRUE(label);
  // Sub-texts count from 1. Asking for a second gives null and also raises a failed check, which
  // the next line has to collect.
  EXPECT_FALSE(text->GetSubText(2));
  EXPECT_EQ(TakeFailedChecks("Datum Feature has only 1 subtext"), 1);
  EXPECT_EQ(text->GetTypeName().ToUtf8(), "AnnDatumFeature");
}

TEST_F(DatumFeatureTest, IsDrawnCentredInASquareAtItsPosition) {
  const QelIDftDatumFeature_var datum = NewDatum();
  QelISpecObject_var(datum)->Build();
  const Recorder drawn(datum);
  const Qel2DBoundingBox label = drawn.FindText("A").box;
  ASSERT_FALSE(label.IsEmpty());
  // Looks for a closed stroke whose box encloses the label's strictly on four sides. Four points
  // are a minimum, which also admits a contour that repeats its first point at the end.
  const auto square = std::ranges::find_if(drawn.strokes, [&](const Recorder::Contour& c) {
    const Qel2DBoundingBox box = c.Box();
    return c.closed && c.points.size() >= 4 && box.XMin() < label.XMin() &&
           box.XMax() > label.XMax() && box.YMin() < label.YMin() && box.YMax() > label.YMax();
  });
  ASSERT_NE(square, drawn.strokes.end());
  const Qel2DBoundingBox frame = square->Box();
  // Width equals height, which is what makes the frame a square and not just a rectangle around
  // the label.
  EXPECT_NEAR(frame.XMax() - frame.XMin(), frame.YMax() - frame.YMin(), 1e-3);
  EXPECT_NEAR((frame.XMin() + frame.XMax()) / 2, 30, 1e-3);
  EXPECT_NEAR((frame.YMin() + frame.YMax()) / 2, 40, 1e-3);
  // Far looser than the frame's tolerance: this box is that of the drawn character, whose middle
  // need not be the middle of the frame.
  EXPECT_NEAR((label.XMin() + label.XMax()) / 2, 30, 0.3);
  EXPECT_TRUE(drawn.IsInked({10, 20}));
}

// The label slides away from the leader's end, outward from the anchor the leader starts on; the
// end and its triangle stay.
TEST_F(DatumFeatureTest, SlidingAlongTheLeaderLengthensTheStubAndMovesTheLabel) {
  const QelIDftDatumFeature_var datum = NewDatum();
  ASSERT_TRUE(datum);
  const QelIDrwText_var text = datum;
  const QelIDrwEltWithLeader_var owner = datum;
  const QelIDftElementWithLeader_var element = datum;
  const QelIDrwLeader_var leader = owner->GetLeader(1);
  int anchor = 0;
  bool stored = false;
  leader->ComputeAnchorPoint(anchor, stored);
  // The end lies below and to the left: the leader starts at the frame's lower left corner, which
  // slides sideways.
  ASSERT_EQ(anchor, 6);
  auto position = [&] {
    QelMathPoint2D at;
    text->GetPosition(at.x, at.y);
    return at;
  };
  // The leader's first point stands off from the frame's anchor by the stub. Both are read at each
  // call, since sliding moves the anchor with the label.
  auto stub = [&] { return (leader->GetPoint(0) - owner->GetLeaderAnchorPoint(anchor)).Norm(); };
  const QelMathPoint2D start = position();
  const double before = stub();
  const QelMathPoint2D end = leader->GetPoint(1);
  const QelSymbolType symbol = leader->GetSymbolType();

  // The end is to the left, so outward is to the right: x goes from 30 to 35, y stays at 40, and
  // the stub grows by the same 5 while the leader's end keeps its place.
  ASSERT_EQ(element->SlideAlongLeader(1, 5), kQelOk);
  EXPECT_NEAR(position().x, start.x + 5, 1e-9);
  EXPECT_NEAR(position().y, start.y, 1e-9);
  EXPECT_NEAR(stub(), before + 5, 1e-9);
  EXPECT_EQ(leader->GetPoint(1), end);
  EXPECT_EQ(leader->GetSymbolType(), symbol);

  // A negative distance shortens the stub again. The same 5 backwards must restore the label
  // exactly, so repeated slides do not drift.
  ASSERT_EQ(element->SlideAlongLeader(1, -5), kQelOk);
  EXPECT_NEAR(stub(), before, 1e-9);
  EXPECT_NEAR(position().x, start.x, 1e-9);
  EXPECT_NEAR(position().y, start.y, 1e-9);
  EXPECT_EQ(leader->GetPoint(1), end);
}

}  // namespace
