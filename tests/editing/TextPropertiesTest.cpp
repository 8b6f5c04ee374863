/*
 * Checks what the properties of a text store, refuse, draw and undo. The tests set a value through
 * the properties interface and compare it with what that interface reads back, with the stored
 * parameters or runs, or with a description of the picture; after a direct change, Refresh comes
 * before the picture is compared. Later tests put small adapter classes on a feature to see what
 * the base adapter does by itself. The last fixture sets the stored version of the text first,
 * because that decides whether the frame and the shapes have separate colours.
 */
#include <limits>

#include "QelAnnTextPropertiesAdapter.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/feature/QelSpecTransaction.h"
#include "platform/fonts/QelFont.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/Recorder.h"

namespace {

using Frame = QelDrwFrameType;

class TextPropertiesTest : public EditingFixture {
 protected:
  // Each call draws into a new Recorder, so two descriptions can be compared as whole strings.
  std::string Picture() const { return Recorder(text).Describe(); }
  int Stored(QelDrwTextParameter parameter) const {
    // Starts at -1, so that a parameter that was not answered cannot pass for a stored 0.
    int value = -1;
    text->GetTextParameter(parameter, value);
    return value;
  }
};

TEST_F(TextPropertiesTest, CodesAreTranslatedBothWays) {
  using enum QelDrwMirroringDefinition;
  // Both is 3, the sum of 1 for UpsideDown and 2 for LeftToRight. None and AutoFlip both store 0
  // here and still read back as themselves, so this parameter alone does not tell them apart.
  for (const auto& [mirroring, stored] :
       {std::pair{None, 0}, {UpsideDown, 1}, {Both, 3}, {LeftToRight, 2}, {AutoFlip, 0}}) {
    properties->SetMirroring(mirroring);
    EXPECT_EQ(Stored(QelDrwTextParameter::Mirroring), stored);
    EXPECT_EQ(Read(properties, &Properties::GetMirroring), mirroring);
  }
  using enum QelDrwLineSpacingDefinition;
  for (const auto& [mode, stored] : {std::pair{BaseToCap, 1}, {BaseToBase, 3}, {BottomToTop, 0}}) {
    properties->SetLineSpacingMode(mode);
    EXPECT_EQ(Stored(QelDrwTextParameter::LineSpacingMode), stored);
    EXPECT_EQ(Read(properties, &Properties::GetLineSpacingMode), mode);
  }
  // A 9 is stored in the run as 2, while the getter of the properties answers 1. The two levels
  // use different codes, so compare values only within one level.
  properties->SetSubscript(9);
  int script = 0, uniform = 0;
  subString->GetParameter(Property::Subscript, script, uniform);
  EXPECT_EQ(script, 2);
  EXPECT_EQ(Read(properties, &Properties::GetSubscript), 1);
}

TEST_F(TextPropertiesTest, EveryUnitDisplayModeButHiddenShowsTheUnit) {
  using Mode = QelDrwUnitDisplayMode;
  for (const int mode : {2, -1, std::numeric_limits<int>::min(), 0, 1}) {
    // Starts from the opposite mode, so that a write that did nothing would be noticed.
    ASSERT_EQ(properties->SetUnitDisplayMode(mode == 0 ? Mode::Shown : Mode::Hidden), kQelOk);
    EXPECT_EQ(properties->SetUnitDisplayMode(Mode{mode}), kQelOk) << mode;
    // Values such as 2, -1 and the smallest int are stored as 1; only 0 hides the unit.
    EXPECT_EQ(Stored(QelDrwTextParameter::UnitDisplay), mode != 0) << mode;
    EXPECT_EQ(Read(properties, &Properties::GetUnitDisplayMode),
              mode != 0 ? Mode::Shown : Mode::Hidden)
        << mode;
  }
}

TEST_F(TextPropertiesTest, RefusalsChangeNothing) {
  const std::string before = Picture();
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize * 0.99), kQelInvalidArg);
  // A NaN compares false with every number, so a check that only asks whether the size is below
  // the minimum would let it through.
  EXPECT_EQ(properties->SetFontSize(std::nan("")), kQelInvalidArg);
  EXPECT_EQ(properties->SetJustification(QelDrwJustification::Justified), kQelNotImplemented);
  // Justified is a known value that is not implemented, while 0 is no justification at all, and
  // the two have different answers.
  EXPECT_EQ(properties->SetJustification(QelDrwJustification{0}), kQelFail);
  EXPECT_EQ(properties->SetBlanking(3), kQelFail);
  EXPECT_EQ(properties->SetFrameType(Frame{40}), kQelInvalidArg);
  // The text has no frame, so there is nothing to fill or to give a margin.
  EXPECT_EQ(properties->SetFrameFill(1), kQelFail);
  EXPECT_EQ(properties->SetFrameMargin(1, 1), kQelFail);
  EXPECT_EQ(properties->SetFrameName("Blob"), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  // Asking for no frame where there is none succeeds, and it must not create a frame object on the
  // way.
  EXPECT_EQ(properties->SetFrameType(Frame::None), kQelOk);
  EXPECT_FALSE(text->GetGlobalFrame());
  // Draws again before comparing, so that a value stored by a refused call would show.
  properties->Refresh(0);
  EXPECT_EQ(Picture(), before);
  // The minimum itself is allowed; 0.99 of it was refused above.
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize), kQelOk);
}

TEST_F(TextPropertiesTest, ATrueTypeFontHasNoRatio) {
  EXPECT_EQ(properties->SetFontRatio(0.5), kQelOk);
  properties->SetFontName("Draft (TrueType)");
  // The ratio is fixed at 1 while the TrueType font is in use, but the 0.5 set earlier stays in
  // the run.
  EXPECT_EQ(properties->SetFontRatio(2), kQelClassValue);
  EXPECT_EQ(Read(properties, &Properties::GetFontRatio), 1);
  EXPECT_EQ(StoredRuns()[1].Real(Property::CharacterScale), 0.5);
}

TEST_F(TextPropertiesTest, JustificationIsMixedOverLinesThatDiffer) {
  using enum QelDrwJustification;
  // Gives "abcd", a line feed at position 5, and "ef" on 6 and 7. Justification belongs to lines,
  // so setting it on the b centres the first line and setting it on the f moves the second to the
  // right.
  text->SetString("\nef", 0, 0);
  Select(2, 2);
  properties->SetJustification(Center);
  Select(7, 7);
  properties->SetJustification(Right);
  Select(7, 0);
  QelDrwJustification justification{};
  EXPECT_EQ(properties->GetJustification(justification), kQelOk);
  EXPECT_EQ(justification, Right);
  // Over both lines, the first run's, whichever way the selection runs.
  for (const auto& [start, end] : {std::pair{0, 0}, {3, 6}, {7, 1}}) {
    SCOPED_TRACE(testing::Message() << start << ", " << end);
    // A start of 0 in the list means no selection, which is made by a reset.
    if (start == 0) {
      subString->ResetSubString();
    } else {
      Select(start, end);
    }
    // Cleared in each round, so that Center must come from this call and not from the one before.
    justification = {};
    EXPECT_EQ(properties->GetJustification(justification), kQelNotUniform);
    EXPECT_EQ(justification, Center);
  }
  // The runs themselves name no value for lines that differ.
  int value = -1, uniform = -1;
  // At this level lines that differ give 0, unlike the properties interface, which gives the first
  // run's value with the same result code.
  EXPECT_EQ(text->GetTextProperty(Property::Justification, 0, 0, value, uniform), kQelNotUniform);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(uniform, 0);
  Select(3, 6);
  value = -1;
  EXPECT_EQ(subString->GetParameter(Property::Justification, value, uniform), kQelNotUniform);
  EXPECT_EQ(value, 0);
}

TEST_F(TextPropertiesTest, AFrameGoesAroundTheSelectionWhenThereIsOne) {
  int count = 0;
  QelBuffer<Frame> types;
  // Without a selection the types are not listed: the count comes back as -1, so it must be
  // checked before it is used as a size.
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, types.Out()), kQelClassValue);
  EXPECT_EQ(count, -1);
  Select(2, 3);
  properties->GetSupportedFrameTypes(count, types.Out());
  ASSERT_EQ(count, 19);
  EXPECT_EQ(types[10], Frame::RightOblong);

  EXPECT_EQ(properties->SetFrameType(Frame{22}), kQelInvalidArg);
  // Setting a frame by name also sets its type, and both read back.
  EXPECT_EQ(properties->SetFrameName("Variable_Oblong"), kQelOk);
  EXPECT_EQ(Read(properties, &Properties::GetFrameType), Frame::Oblong);
  EXPECT_EQ(Read(properties, &Properties::GetFrameName), "Variable_Oblong");
  EXPECT_EQ(properties->SetFrameColor(1, 2, 3, 255), kQelFail);
  EXPECT_EQ(properties->SetShapesColor(1, 2, 3, 255), kQelNotImplemented);
  subString->ResetSubString();
  // The oblong was put around "bc" only. Once the selection is gone the properties speak of the
  // frame of the whole text, and that one was not set.
  EXPECT_EQ(Read(properties, &Properties::GetFrameName), "NoFrame");
}

TEST_F(TextPropertiesTest, UndoAndRedoRestoreTheFrameAndThePicture) {
  const std::string bare = Picture();
  QelSpecTransaction framing(document.Document());
  properties->SetFrameType(Frame::Rectangle);
  properties->SetFrameType(Frame::Rectangle);
  // The count stays 0 after the rectangle is set twice, yet undoing this transaction below still
  // takes the frame away.
  EXPECT_EQ(framing.RecordCount(), 0);
  properties->Refresh(0);
  const std::string boxed = Picture();

  // A second transaction on top of the first. They are undone last to first and redone first to
  // last, since the circle was made from the rectangle.
  QelSpecTransaction rounding(document.Document());
  properties->SetFrameName("Variable_Circle");
  EXPECT_EQ(rounding.RecordCount(), 2);
  properties->SetFrameFill(1);
  properties->SetFrameFillColor(0, 255, 0, 255);
  properties->SetFrameMargin(2, 2);
  // The name gave 2 records, and the fill, its colour and the margin add 6 more.
  EXPECT_EQ(rounding.RecordCount(), 8);
  properties->Refresh(0);
  const std::string circled = Picture();
  EXPECT_NE(boxed, bare);
  EXPECT_NE(circled, boxed);

  const auto listener = QelMake<Listener>();
  observable->AddListener(listener.Get());
  rounding.Undo();
  EXPECT_EQ(listener->Take(), "st");
  EXPECT_EQ(Read(properties, &Properties::GetFrameType), Frame::Rectangle);
  // No Refresh is called after an undo or a redo, so the picture has to follow by itself.
  EXPECT_EQ(Picture(), boxed);
  framing.Undo();
  EXPECT_EQ(Picture(), bare);
  framing.Redo();
  EXPECT_EQ(Picture(), boxed);
  rounding.Redo();
  EXPECT_EQ(Picture(), circled);
}

TEST_F(TextPropertiesTest, UndoRestoresTheFrameOfABalloon) {
  const double tip[] = {0, 0}, position[] = {20, 20};
  QelIDftBalloon_var balloon;
  QelIDftAnnotationFactory_var(view)->CreateDftBalloon(tip, position, L"1", balloon.Out());
  const QelIDrwTextProperties_var look = balloon;
  const std::string circled = Recorder(balloon).Describe();
  QelSpecTransaction unframing(document.Document());
  // The balloon is made with a frame, so this is the opposite of the test above: undo has to bring
  // back a frame that was removed, and redo has to remove it again.
  look->SetFrameType(Frame::None);
  look->Refresh(0);
  const std::string bare = Recorder(balloon).Describe();
  EXPECT_NE(bare, circled);
  unframing.Undo();
  EXPECT_EQ(Recorder(balloon).Describe(), circled);
  unframing.Redo();
  EXPECT_EQ(Recorder(balloon).Describe(), bare);
}

TEST_F(TextPropertiesTest, UndoRestoresTheRunsAndThePicture) {
  const std::string before = Picture();
  QelSpecTransaction editing(document.Document());
  Select(2, 3);
  properties->SetFontSize(10);
  subString->SetString("XYZ");
  subString->ResetSubString();
  properties->Refresh(0);
  EXPECT_NE(Picture(), before);
  // One undo takes back both the size and the replaced letters.
  editing.Undo();
  EXPECT_EQ(StringOf(text), "abcd");
  EXPECT_EQ(Picture(), before);
}

TEST_F(TextPropertiesTest, ANewFrameMovesLeadersToAnchorsThatItHas) {
  const QelIDrwText_var note = NewTextWithLeader("note", {0, 0}, {30, 30});
  const QelIDftElementWithLeader_var element = note;
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(note)->GetLeader(1);
  element->SetStandardBehavior(false);
  leader->SetAnchorPoint(5);
  const QelIAnn3DLeader_var inSpace = Add3DLeader(note);
  inSpace->SetAnchorPoint(4);
  // The leader in the drawing was on anchor 5 and the one in space on anchor 4. The new frame
  // moves both to anchor 1.
  QelIDrwTextProperties_var(note)->SetFrameType(Frame::Triangle);
  EXPECT_EQ(leader->GetAnchorPoint(), 1);
  EXPECT_EQ(inSpace->GetAnchorPoint(), 1);
  // Starts at -1, so the 0 must have been written by the call.
  double delta = -1;
  element->GetAnchorDelta(1, &delta);
  EXPECT_EQ(delta, 0);
}

TEST_F(TextPropertiesTest, TheEarlierLinePropertiesLeaveATextWithASubStringAlone) {
  const QelILineicGraphicProperties_var lines = text;
  Select(2, 0);
  // Even a caret makes the text ignore this call, so the thickness stays 1 until the selection is
  // reset.
  lines->SetThickness(4);
  EXPECT_EQ(lines->GetThickness(), 1);
  subString->ResetSubString();
  lines->SetThickness(4);
  EXPECT_EQ(lines->GetThickness(), 4);
}

TEST_F(TextPropertiesTest, ATextWithoutAColourHasTheOneThatFrameAndLeadersShare) {
  const QelIDrwText_var bare = NewAnnotation("DrwText");
  QelIDrwTextProperties_var(bare)->SetFrameType(Frame::Rectangle);
  const double tip[] = {30, 30};
  QelIDftElementWithLeader_var(bare)->AddLeader(1, tip, nullptr, QelSymbolType::Automatic);
  const QelILineicGraphicProperties_var lines = bare, frame = bare->GetGlobalFrame(),
                                        leader = QelIDrwEltWithLeader_var(bare)->GetLeader(1);
  frame->SetColor(9, 0, 0);
  frame->SetLineType(2);
  int red = -1, green = -1, blue = -1;
  // The frame is at 9 and the leader is not, so there is no common colour: the answer is 0 and red
  // is written as 0. When the leader has the same colour the answer turns to 1 and red to 9.
  EXPECT_EQ(lines->GetColor(red, green, blue), 0);
  EXPECT_EQ(red, 0);
  leader->SetColor(9, 0, 0);
  EXPECT_EQ(lines->GetColor(red, green, blue), 1);
  EXPECT_EQ(red, 9);
  EXPECT_EQ(lines->GetLineType(), 2);
}

/// A kind with no more than the base has.
class PlainProperties : public QelAnnTextPropertiesBaseAdapter {
  QEL_CLASS(PlainProperties, QelAnnTextPropertiesBaseAdapter);

  // These overrides accept everything and do nothing, so whatever a test sees through this class
  // is the work of the base adapter.
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  bool IsFrameTypeAllowed(Frame, bool) override { return true; }
  QelResult AfterFrameChange() override { return kQelOk; }
};

/// The text properties of a kind, put on any feature.
QelIDrwTextProperties_var PropertiesFrom(const QelRegistration& kind, QelBaseUnknown* feature) {
  // The cast below is not checked at run time, so the kind must have been registered for this
  // interface.
  QelIDrwTextProperties_var properties;
  *properties.Out() = static_cast<QelIDrwTextProperties*>(kind.CreateFor(feature));
  return properties;
}

class AlwaysRound : public PlainProperties {
  QEL_CLASS(AlwaysRound, PlainProperties);

  QelResult GetSupportedFrameTypes(int& count, Frame** types) override {
    // The list has one entry, and that makes the frame type a fixed value of the kind.
    constexpr Frame kOnly[] = {Frame::Circle};
    return GiveFrameTypes(kOnly, count, types);
  }
};

TEST_F(TextPropertiesTest, AKindWithOneFrameTypeAlwaysHasIt) {
  const QelRegistration kind = QelRegistration::Make<Properties, AlwaysRound>("RoundKind");
  Frame type = Frame::None;
  // The text has no frame, but the kind answers Circle, with kQelClassValue to say that the value
  // comes from the kind and not from the text.
  EXPECT_EQ(PropertiesFrom(kind, text.Get())->GetFrameType(type), kQelClassValue);
  EXPECT_EQ(type, Frame::Circle);
}

TEST_F(TextPropertiesTest, AFeatureWithoutATextReportsFailures) {
  const QelRegistration kind =
      QelRegistration::Make<Properties, QelAnnTextPropertiesAdapter>("NoText");
  const QelBaseUnknown_var segment = AddSegment(view, {0, 0}, {1, 0});
  const QelIDrwTextProperties_var look = PropertiesFrom(kind, segment.Get());
  // Starts as another symbol, to show that the failing call still writes kQelNoSymbol.
  QelDrwSymbol symbol = 3;
  EXPECT_EQ(look->GetSymbol(symbol), kQelFail);
  EXPECT_EQ(symbol, kQelNoSymbol);
  EXPECT_EQ(look->SetBold(1), kQelFail);
  EXPECT_EQ(look->SetColor(1, 2, 3, 255), kQelFail);
  EXPECT_EQ(look->SetFrameType(Frame::Circle), kQelUnexpected);
  EXPECT_EQ(look->SetFrameFill(1), kQelUnexpected);
  EXPECT_EQ(look->Refresh(0), kQelUnexpected);
  // The three calls on the frame and the one to Refresh are four lines, but only three checks with
  // this wording are counted; the calls above them fail with kQelFail.
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 3);
}

class VersionTest : public EditingFixture {
 protected:
  void ExpectColorsKeptApart(int version, bool apart) {
    // The version goes in before any colour is written, because it decides where the colours go.
    SetStoredVersion(text, version);
    EXPECT_EQ(properties->SetFrameColor(1, 0, 0, 255), kQelOk);
    EXPECT_EQ(Read(properties, &Properties::GetFrameColor), 0x010000u);
    QelVisPropertiesValues shapes;
    QelIVisProperties_var(text)->GetPropertiesAtt(shapes, QelVisPropertyType::Color,
                                                  QelVisGeometry::Lines, QelVisSubElement::Shapes);
    // The frame was given a red of 1. The shapes keep 0 when the colours are apart and follow the
    // frame when they are not.
    EXPECT_EQ(shapes.color->red, apart ? 0 : 1);
    EXPECT_EQ(properties->SetShapesThickness(2), apart ? kQelOk : kQelNotImplemented);

    const QelRegistration plainKind =
        QelRegistration::Make<Properties, PlainProperties>("PlainKind");
    const QelIDrwTextProperties_var plain = PropertiesFrom(plainKind, text.Get());
    EXPECT_EQ(plain->SetFrameLineType(2), apart ? kQelOk : kQelNotImplemented);
    EXPECT_EQ(plain->SetColor(0, 0, 7, 255), kQelOk);
    // The colour of the text was set to 0, 0, 7 through the plain kind. It reaches the frame only
    // when the colours are shared.
    EXPECT_EQ(Read(properties, &Properties::GetFrameColor), apart ? 0x010000u : 0x000007u);
  }
};

TEST_F(VersionTest, ColoursAreKeptApartFromVersion27) { ExpectColorsKeptApart(27, true); }

// The switch is read when the library is loaded: tests/CMakeLists.txt runs this once more with it.
TEST_F(VersionTest, EarlierTextsKeepThemApartOnlyWithTheSwitch) {
  // Version 26 is just below the limit, so here the switch alone decides the outcome.
  ExpectColorsKeptApart(26, QelIsSwitchSet("Qel_DTLDL_LA"));
}

}  // namespace
