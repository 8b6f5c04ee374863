/*
 * Checks the drawn form of texts: position, size, mirroring, scripts, wrapping, blanking, and
 * behaviour in scaled, turned or spatial views and in dittos. Each test sets up a text through the
 * fixture, then compares what a Recorder collects from its rep, its view or the sheet, and the
 * choice of these three decides which transformations are included. Moves, edit mode and splitting
 * work on the existing rep, so those tests also check which reps are kept and which are replaced.
 */
#include "QelDrwAnnotRepServices.h"
#include "QelDrwComplexTextVisuData.h"
#include "QelDrwTextModify.h"
#include "QelDrwTextResetEditMode.h"
#include "QelDrwTextSwitchToEditMode.h"
#include "QelDrwTextVisuExt.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/display/DisplayFixture.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;

// Character height that the checks expect of an untouched text.
constexpr double kSize = 3.5;
// Of the font, from the baseline to the top of a line.
constexpr double kAscent = 1.375 * kSize;
constexpr double kNear = 1e-3;

class TextDisplay : public DisplayFixture {
 protected:
  // Takes the data as the display prepares it, without drawing.
  static QelDrwComplexTextVisuData DataOf(const QelIDrwText_var& text) {
    QelDrwComplexTextVisuData data;
    EXPECT_EQ(QelDrwTextVisuExt::FillVisuData(text.Get(), data, true), kQelOk);
    return data;
  }

  // The flag attribute holds a boolean named "Activity", so false is what switches the text off.
  // The build then renews the rep.
  void Deactivate(const QelISpecAttrAccess_var& text) const {
    text->SetSpecObject(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag(),
                        document.Parameters()->CreateBoolean(u"Activity", false));
    QelIDrwText_var(text)->Build();
  }
};

TEST_F(TextDisplay, TheAnchorPutsTheTopOrTheLastBaselineOnThePosition) {
  const QelIDrwText_var text = NewText(u"One\nTwo", {10, 20});
  // The default anchor holds the top of the first line at y = 20, so its baseline lies 1.375 * 3.5
  // = 4.8125 lower, at 15.1875.
  EXPECT_THAT(Recorder(text).FindText(u"One").start, IsAt(10, 20 - kAscent));

  // Anchor 13 holds the baseline of the last line, so "Two" starts right on the position.
  text->SetAnchorPoint(13);
  text->Build();
  EXPECT_THAT(Recorder(text).FindText(u"Two").start, IsAt(10, 20));
}

TEST_F(TextDisplay, ScriptsTakeTheTextsOwnRatiosAndStackWhenItSaysSo) {
  using Parameter = QelDrwTextParameter;
  const QelIDrwText_var text = NewText(u"Xab", {10, 20});
  // Characters count from 1: "a" is raised and "b" is lowered, while "X" stays on the baseline as
  // the reference.
  text->SetTextProperty(QelDrwTextProperty::Superscript, 2, 2, 1);
  text->SetTextProperty(QelDrwTextProperty::Subscript, 3, 3, 1);
  text->SetTextDoubleParameter(Parameter::SuperscriptOffset, 0.5);
  text->SetTextDoubleParameter(Parameter::SuperscriptSize, 0.5);
  text->SetTextDoubleParameter(Parameter::SubscriptOffset, 0.25);
  text->SetTextDoubleParameter(Parameter::SubscriptSize, 0.4);
  // Stacks the scripts, so "b" starts at the same x as "a" and not after it.
  text->SetTextParameter(Parameter::BackField, 1);
  text->Build();

  const Recorder drawn(text);
  const double baseline = drawn.FindText(u"X").start.y;
  const Recorder::Text superscript = drawn.FindText(u"a");
  const Recorder::Text subscript = drawn.FindText(u"b");
  // Offsets and sizes are ratios of the character height: "a" is raised by 1.75 and 1.75 high, "b"
  // is lowered by 0.875 and 1.4 high.
  EXPECT_NEAR(superscript.start.y - baseline, 0.5 * kSize, kNear);
  EXPECT_NEAR(superscript.Height(), 0.5 * kSize, kNear);
  EXPECT_NEAR(subscript.start.y - baseline, -0.25 * kSize, kNear);
  EXPECT_NEAR(subscript.Height(), 0.4 * kSize, kNear);
  EXPECT_NEAR(subscript.start.x, superscript.start.x, kNear);
}

TEST_F(TextDisplay, AMirroredTextStaysCentred) {
  const QelIDrwText_var text = NewText(u"Hello", {10, 20});
  text->SetAnchorPoint(5);
  text->SetTextParameter(QelDrwTextParameter::AutoFlip, 0);
  // Mirroring 3 flips both directions: the text runs from right to left and its up vector points
  // down. Anchor 5 centres it, so the box must not shift.
  text->SetTextParameter(QelDrwTextParameter::Mirroring, 3);
  text->Build();

  const Recorder::Text drawn = Recorder(text).FindText(u"Hello");
  EXPECT_THAT(drawn.box.Center(), IsAt(10, 20));
  EXPECT_LT(drawn.end.x, drawn.start.x);
  EXPECT_THAT(drawn.up, IsAt(0, -kSize));
}

TEST_F(TextDisplay, InATurnedAndScaledViewItKeepsItsSizeAndLevelUnlessToldOtherwise) {
  MakeUp()->SetScale(2);
  MakeUp()->SetAngle(QelPIBY4);
  const QelIDrwText_var text = NewText(u"Hello");
  // The sheet is recorded here, not the text, so that the scale and angle of the view are part of
  // the result.
  EXPECT_THAT(Recorder(document.Sheet()).FindText(u"Hello").up, IsAt(0, kSize));

  text->SetOrientationReference(DftOrientationReference::View);
  text->SetOrientation(0);
  text->SetTextParameter(QelDrwTextParameter::FixedScale, 1);
  text->Build();
  // Tied to the view, the text is 2 * 3.5 = 7 high and turned by 45 degrees, so each component of
  // its up vector is about 4.95.
  const double side = 2 * kSize * std::sin(QelPIBY4);
  EXPECT_THAT(Recorder(document.Sheet()).FindText(u"Hello").up, IsAt(-side, side));
}

TEST_F(TextDisplay, AViewInSpaceEnlargesItByARatioThatIsInRange) {
  view = document.AddViewInSpace();
  const QelIDrwText_var text = NewText(u"Hello");
  text->SetTextParameter(QelDrwTextParameter::FixedScale, 1);
  QelIDft3DViewContext_var(view)->SetRatio(4);
  EXPECT_NEAR(Recorder(text).FindText(u"Hello").Height(), 4 * kSize, kNear);

  // A ratio of 0 is reported and then treated as 1, so the text keeps its plain height of 3.5.
  QelIDft3DViewContext_var(view)->SetRatio(0);
  EXPECT_NEAR(Recorder(text).FindText(u"Hello").Height(), kSize, kNear);
  EXPECT_GE(TakeFailedChecks("Ratio out of range"), 1);
}

TEST_F(TextDisplay, WhatCannotBeDrawnShowsNoLeaderEitherEvenAfterAMove) {
  const QelIDrwText_var inactive = NewText(u"Off");
  AddLeader(inactive, {-20, -20});
  Deactivate(inactive);
  EXPECT_EQ(RepOf(inactive)->GetChildCount(), 0);
  // A move changes the rep without a rebuild, so it could bring back a leader that the build left
  // out.
  inactive->Move(5, 0);
  EXPECT_EQ(RepOf(inactive)->GetChildCount(), 0);

  const QelIDrwText_var tiny = NewText(u"Tiny");
  AddLeader(tiny, {-20, -20});
  // The text keeps its size on the sheet, so at this scale it shrinks to about 3.5e-30 in the
  // view, too small to draw.
  MakeUp()->SetScale(1e30);
  EXPECT_EQ(RepOf(tiny)->GetChildCount(), 0);
}

// Does without the fixture, because the document itself has to be made with a null standard.
TEST(TextWithoutStandard, IsDrawnOnlyInADitto) {
  DraftingDocument document{QelRef<QelDftStandard>()};
  // Created from its late type by hand and added to a detail, which a ditto can then show.
  const QelIDrwText_var text =
      QelOsmSUHandler(*QelLateType::Find("DrwText")).Instanciate(document.Container());
  document.AddDetail()->GetDressUp()->AddAnnotation(text);
  text->SetString(u"Hello", 0, 1);

  EXPECT_TRUE(Recorder(text).IsEmpty());
  EXPECT_EQ(TakeFailedChecks("No Standard found"), 1);
  EXPECT_THAT(Recorder(QelIDftDittoVisu_var(text)->BuildDittoRep(nullptr, {}, 0)).Strings(),
              ElementsAre(u"Hello"));
  // How many checks the ditto raises is left open, so the count is taken but not compared.
  TakeFailedChecks("No Standard found");
}

TEST_F(TextDisplay, AMoveKeepsTheLayoutAndDrawsWhatARebuildWould) {
  MakeUp()->SetScale(2);
  const QelIDrwText_var text = NewText(u"Hello", {10, 20});
  text->SetAnchorPoint(5);
  text->SetOrientation(30);
  AddFrame(text, QelDrwFrameType::Rectangle);
  AddLeader(text, {-20, 0});
  // Holding a reference keeps the old layout alive, so a new one cannot get the same address and
  // the comparison after the build means something.
  const QelRef<Qel2DRep> layout = RepOf(text)->GetTextRep();

  text->Move(5, 0);
  // Two moves in a row show that offsets add up, here to (5, -3).
  text->Move(0, -3);
  EXPECT_EQ(RepOf(text)->GetTextRep(), layout.Get());
  // The description has to be taken before the build replaces what the moves have produced.
  const std::string moved = Recorder(text).Describe();
  text->Build();
  EXPECT_NE(RepOf(text)->GetTextRep(), layout.Get());
  EXPECT_EQ(moved, Recorder(text).Describe());
}

TEST(TextModify, ItsCloneKeepsTheAxesAndThePosition) {
  // Only the first two columns of the first three rows count: the two axes and then the position
  // (5, -2). The 7s fill the other cells and must not turn up in the result.
  const float rows[4][4] = {{1, 0, 7, 7}, {0, 1, 7, 7}, {5, -2, 7, 7}, {7, 7, 7, 7}};
  const QelRef<QelNotification> clone = QelDrwTextModify(nullptr, rows).Clone();
  EXPECT_EQ(QelCast<QelDrwTextModify>(clone.Get())->Get3x3Matrix(),
            Qel3x3Matrix({1, 0}, {0, 1}, {5, -2}));
}

TEST_F(TextDisplay, InEditModeTheSameRepOutlinesCaretsAndSelections) {
  const QelIDrwText_var text = NewText(u"One\nTwo");
  const auto bag = RepOf(text);
  const auto outlineSize = [&bag](int start, int end) {
    // The call allocates the points and the caller frees them with free(). Starting from null
    // keeps that valid when nothing is returned.
    float* points = nullptr;
    int count = 0;
    bag->GetGunBoundingBox(start, end, points, count);
    std::free(points);
    return count;
  };

  QelDfsVisuEventsToolbox::DispatchNotification(text.Get(), QelDrwTextSwitchToEditMode(text.Get()));
  // An end of 0 asks for a caret, a line of two points. A selection has four corners for each line
  // it touches, so 2 to 6, which crosses the line break at 4, gives eight.
  EXPECT_EQ(outlineSize(2, 0), 2);
  EXPECT_EQ(outlineSize(1, 2), 4);
  EXPECT_EQ(outlineSize(2, 6), 8);
  QelDfsVisuEventsToolbox::DispatchNotification(text.Get(), QelDrwTextResetEditMode(text.Get()));
  EXPECT_EQ(outlineSize(1, 2), 0);
  // Entering and leaving edit mode changes the state of the rep and never swaps the rep.
  EXPECT_EQ(RepOf(text), bag);
}

// Without a frame, anchor 21 makes a balloon at version 0 but no longer at 3. With a circle it
// still does at 19 and stops at 20. Anchor 19 does not, even at version 19.
TEST_F(TextDisplay, OlderTextsAnchoredOnACircleAreMeasuredLikeBalloons) {
  using enum QelDrwTextKind;
  const struct {
    int version;
    int anchor;
    QelDrwFrameType frame;
    QelDrwTextKind kind;
  } cases[] = {{0, 21, QelDrwFrameType::None, Balloon},
               {3, 21, QelDrwFrameType::None, Text},
               {19, 21, QelDrwFrameType::Circle, Balloon},
               {19, 19, QelDrwFrameType::Circle, Text},
               {20, 21, QelDrwFrameType::Circle, Text}};
  for (const auto& [version, anchor, frame, kind] : cases) {
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    const QelIDrwText_var text = NewText(u"1");
    AddFrame(text, frame);
    text->SetAnchorPoint(anchor);
    EXPECT_EQ(DataOf(text).annotationKind, kind) << version << ' ' << anchor;
  }
}

TEST_F(TextDisplay, BlankingReachesTheFrameAndItsMargin) {
  const QelIDrwText_var text = NewText(u"1");
  text->SetAnchorPoint(25);
  text->SetTextParameter(QelDrwTextParameter::Blanking, 2);
  AddFrame(text, QelDrwFrameType::FixedCircle)->SetSize({20, 20});
  text->Build();

  const Recorder drawn(text);
  constexpr int kGeometry = QelDftVisuToolbox::GetVisualPriority(QelDftVisuObjectType::Geometry);
  // The circle has a radius of 10, and the mask reaches past it: 10.4 is covered and 11 is not.
  // Only what has the priority of geometry is asked about.
  EXPECT_TRUE(drawn.IsMasked({10.4, 0}, kGeometry));
  EXPECT_FALSE(drawn.IsMasked({11, 0}, kGeometry));
}

TEST_F(TextDisplay, InADittoItKeepsItsSizeAndStaysReadable) {
  const QelIView_var detail = document.AddDetail();
  QelDrwTextAnnFactory(detail).CreateTextAt(0, 0, u"Hello");
  const QelI2DDitto_var ditto = QelIDrwGeometryFactory_var(view)->CreateDitto(detail, {});

  using Map = QelMathTransformation2D;
  // Enlarged, then turned by 2 radians and halved, then mirrored in each axis. None of these may
  // change the height, the reading direction or the level of the text.
  for (const Map& placement : {Map::Scaling(3), Map::Rotation(2) * Map::Scaling(0.5),
                               Map::AxisScaling(-1, 1), Map::AxisScaling(1, -1)}) {
    ditto->SetTransformation(placement);
    const Recorder::Text drawn = Recorder(view).FindText(u"Hello");
    EXPECT_NEAR(drawn.Height(), kSize, kNear);
    EXPECT_FALSE(drawn.IsMirrored());
    EXPECT_THAT(drawn.up, IsAt(0, kSize));
  }
}

TEST_F(TextDisplay, ItsLinesAreReadAsTheyAreWrapped) {
  const QelIDrwText_var text = NewText(u"Break all edges");
  text->SetWrapping(QelDrwWrappingMode::Fixed, 24);
  // The old entry must be gone afterwards, so the call has to empty the list before it fills it.
  QelListValQelUnicodeString lines{u"stale"};
  EXPECT_EQ(QelDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(text.Get(), lines),
            kQelOk);
  EXPECT_THAT(lines.Items(), ElementsAre(u"Break all", u"edges"));

  // A text that is switched off has no drawn lines to read, so the call fails and reports it.
  Deactivate(text);
  EXPECT_EQ(QelDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(text.Get(), lines),
            kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("Something is wrong in rep structure"), 1);
}

TEST_F(TextDisplay, SplittingPartsTheLeadersFromTheRest) {
  using Services = QelDrwAnnotRepServices;
  const QelIDrwText_var text = NewText(u"Hello", {10, 20});
  AddFrame(text, QelDrwFrameType::Rectangle);
  AddLeader(text, {-20, 0});
  AddLeader(text, {50, 0});
  const auto source = RepOf(text);
  Qel2DBagRep leaders;
  Qel2DBagRep rest;

  // A source that is also a target, or a mode outside the enumeration, is an invalid argument,
  // whereas a target that is the source itself on a real text is unexpected. The three refusals
  // leave two failed checks.
  EXPECT_EQ(Services::SplitRep(&rest, &leaders, &rest, Services::MatrixMode::Copy), kQelInvalidArg);
  EXPECT_EQ(Services::SplitRep(source.Get(), &leaders, &rest, Services::MatrixMode{2}),
            kQelInvalidArg);
  EXPECT_EQ(Services::SplitRep(source.Get(), &leaders, source.Get(), Services::MatrixMode::Copy),
            kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 2);

  // Finding both leaders now also shows that the refused calls left the source whole.
  ASSERT_EQ(Services::SplitRep(source.Get(), &leaders, &rest, Services::MatrixMode::Copy), kQelOk);
  EXPECT_THAT(KindsIn(leaders), ElementsAre("QelDrwLeaderRep", "QelDrwLeaderRep"));
  EXPECT_THAT(KindsIn(rest), ElementsAre("QelDrwAnnFrameRep", "QelDrwComplexTextRep"));
  // The children are moved, not copied, so the source ends up empty.
  EXPECT_EQ(source->GetChildCount(), 0);
  EXPECT_EQ(rest.GetMatrix(), source->GetMatrix());
}

}  // namespace
