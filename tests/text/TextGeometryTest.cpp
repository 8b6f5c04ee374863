/*
 * Checks where drafting texts and their leaders end up: boxes, anchors, orientation and mirroring
 * after moves, wrapping, framing and scaling. Small helpers turn the output parameters of a text
 * into a box, a point list or a position, which the tests compare with numbers worked out from the
 * letter size. With the fixture's layout the position of a text is the top left corner of its box,
 * so lines extend towards lower y. The ANSI test builds its own document, because leaders attach
 * elsewhere under that standard.
 */
#include "QelDrwTextModify.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

using testing::ElementsAre;
using Mirror = QelDrwMirrorCode;

constexpr double kSize = 3.5;
// One line takes 1.75 times the letter size, here 6.125, so a one-line box with its top at y = 20
// reaches down to 13.875.
constexpr double kLineHeight = 1.75 * kSize;

Qel2DBoundingBox BoxOf(const QelIDrwText_var& text) {
  std::array<QelMathPoint2D, 4> corners;
  text->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  // The box is taken around all four corners, so the result does not depend on the order in which
  // GetTextBox returns them.
  return Qel2DBoundingBox::Around(corners);
}

QelList<QelMathPoint2D> AnchorsOf(const QelIDrwEltWithLeader_var& text) {
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  text->GetLeaderAnchorPoints(points, codes);
  // Points and codes are parallel lists: each anchor has exactly one code.
  EXPECT_EQ(codes.Size(), points.Size());
  return points;
}

QelMathPoint2D PositionOf(const QelIDrwText_var& text) {
  QelMathPoint2D position;
  text->GetPosition(position.x, position.y);
  return position;
}

using TextGeometryTest = TextFixture;

TEST_F(TextGeometryTest, AMoveShiftsTheBoxAndSendsOneNotification) {
  const QelIDrwText_var text = NewText(u"Hello", {10, 20});
  const Qel2DBoundingBox before = BoxOf(text);
  EXPECT_THAT(before, IsBox(10, 10 + before.Width(), 20 - kLineHeight, 20));

  std::vector<std::string> heard;
  QelBaseUnknown listener;
  AddCallback(&listener, text.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) {
                heard.push_back(news.IsA());
                if (const auto* move = QelCast<QelDrwTextModify>(&news)) {
                  // The matrix carries the new position (10 + 5, 20), not the displacement (5, 0).
                  EXPECT_THAT(move->Get3x3Matrix().GetTranslation(), IsAt(15, 20));
                }
              });
  text->Move(5, 0);
  EXPECT_THAT(heard, ElementsAre("QelDrwTextModify"));
  EXPECT_THAT(BoxOf(text), IsBox(15, before.XMax() + 5, before.YMin(), 20));
}

TEST_F(TextGeometryTest, AnOrientedTextTurnsAsItMovesAroundACircle) {
  const QelIDrwText_var text = NewText(u"R", {0, 20});
  ASSERT_EQ(text->SetAssociativeOrientation(AddCircle(view, {0, 0}, 10).Get()), kQelOk);
  // The text goes from straight above the centre to (20, 20). There the radius stands at 45
  // degrees, so the tangent that the text follows is at -45.
  text->Move(20, 0);
  EXPECT_NEAR(text->GetOrientation(), -45, 1e-6);
}

TEST_F(TextGeometryTest, ALeaderKeepsItsNewDistanceAndBlocksAMoveOnceItsElementIsGone) {
  const QelIDrwText_var text = NewTextWithLeader(u"Note", {30, 20}, {10, 0});
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  ASSERT_EQ(leader->CreateOrientAssoc(AddSegment(view, {0, 0}, {100, 0}).Get(), 1), kQelOk);
  text->Build();
  const double offset = leader->GetOrientAssoc()->GetOffset();
  text->Move(0, 7);
  // The segment lies on y = 0, so going up by 7 adds 7 to the distance. Comparing magnitudes
  // leaves the sign of the offset open.
  EXPECT_NEAR(std::abs(leader->GetOrientAssoc()->GetOffset()), std::abs(offset) + 7, 1e-3);

  const QelMathPoint2D position = PositionOf(text);
  // Once the association is detached, Move leaves the text itself where it was, not just its
  // leader.
  leader->GetOrientAssoc()->Detach();
  text->Move(5, 5);
  EXPECT_EQ(PositionOf(text), position);
}

TEST_F(TextGeometryTest, WrappingAtTheOwnWidthKeepsTheLine) {
  const QelIDrwText_var text = NewText(u"one two three");
  const Qel2DBoundingBox line = BoxOf(text);
  // Seven tenths of the line's width is too narrow for all three words but wide enough to hold
  // them in two lines.
  text->SetWrapping(QelDrwWrappingMode::Fixed, line.Width() * 0.7);
  EXPECT_NEAR(BoxOf(text).Height(), 2 * kLineHeight, 1e-3);

  // The width of 0 does not squeeze the text: in this mode the width comes from the unwrapped
  // line, so the first box returns.
  EXPECT_EQ(text->SetWrapping(QelDrwWrappingMode::OwnWidth, 0), kQelOk);
  EXPECT_THAT(BoxOf(text), IsBox(0, line.XMax(), line.YMin(), 0));
  EXPECT_EQ(NewText(u"")->SetWrapping(QelDrwWrappingMode::OwnWidth, 0), kQelFail);
}

TEST_F(TextGeometryTest, LeadersStartUnderAPlainTextAndAroundAFramedOne) {
  const QelIDrwText_var text = NewText(u"Note", {10, 20});
  const Qel2DBoundingBox box = BoxOf(text);
  // The parameter is set after the text was made, yet the anchors follow it: both lie 2 below the
  // box, one at each end.
  document.Standard().SetParameter("Annotation.Text.LeaderVertSpace", 2.0);
  EXPECT_THAT(AnchorsOf(text),
              ElementsAre(IsAt(box.XMin(), box.YMin() - 2), IsAt(box.XMax(), box.YMin() - 2)));

  const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(document.Container());
  frame->SetFrameType(QelDrwFrameType::Rectangle);
  text->SetGlobalFrame(frame);
  QelIDftElementWithLeader_var(text)->SetStandardBehavior(false);
  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
  QelIDrwPrivateText_var(text)->GetFrameBox(lowerLeft, lowerRight, upperLeft, upperRight);
  // The frame stands off from the text by 1.5 at the side and 0.5 at the top.
  EXPECT_THAT(upperLeft, IsAt(box.XMin() - 1.5, box.YMax() + 0.5));
  ASSERT_EQ(AnchorsOf(text).Size(), 8);
  // These lists count from 1, so index 8 is the last anchor. It is a corner of the frame box, not
  // of the smaller text box.
  EXPECT_THAT(AnchorsOf(text)[8], IsAt(lowerRight.x, lowerRight.y));

  // Standard behaviour brings back the two anchors even though the frame is still set.
  QelIDftElementWithLeader_var(text)->SetStandardBehavior(true);
  EXPECT_EQ(AnchorsOf(text).Size(), 2);
}

TEST(AnsiText, LeadersStartBesideIt) {
  DraftingDocument document(DftStandardName_ANSI);
  const QelIDrwText_var text = QelDrwTextAnnFactory(document.AddView()).CreateTextAt(0, 0, u"Note");
  // The gap is 1.5 to the left, at half the line's height: -6.125 / 2 = -3.0625.
  EXPECT_THAT(AnchorsOf(text)[1], IsAt(-1.5, -kLineHeight / 2));
  // Without the parameter the gap does not drop to zero but falls back to 2.
  document.Standard().RemoveParameter("Annotation.Text.LeaderGap");
  EXPECT_THAT(AnchorsOf(text)[1], IsAt(-2, -kLineHeight / 2));
}

TEST_F(TextGeometryTest, ATextThatWouldReadUpsideDownIsTurnedOver) {
  using enum DftOrientationReference;
  // In the first row the sheet angle is 3 - 1 = 2 radians, past a quarter turn (about 1.57), so
  // the text is turned over by mirroring both ways. In the second, turning over an upside-down
  // mirror leaves a left-to-right one. The last row has the same kind of mirror and a steep angle,
  // but without autoFlip both come back unchanged.
  const struct {
    bool autoFlip;
    Mirror stored;
    float angle;
    DftOrientationReference reference;
    Mirror shown;
    float shownAngle;
  } kCases[] = {{true, Mirror::None, 3, Sheet, Mirror::Both, 2},
                {true, Mirror::UpsideDown, 1, View, Mirror::LeftToRight, 1},
                {true, Mirror::None, 1, FixedInSheet, Mirror::None, 0},
                {false, Mirror::UpsideDown, 3, View, Mirror::UpsideDown, 3}};
  const QelIDrwPrivateText_var text = NewText(u"A");
  for (const auto& row : kCases) {
    Mirror shown{};
    float angle = 0;
    EXPECT_EQ(text->ComputeMirrorMode(row.autoFlip, row.stored, row.angle, row.reference,
                                      /*referenceAngle=*/1, shown, angle),
              kQelOk);
    EXPECT_EQ(std::pair(shown, angle), std::pair(row.shown, row.shownAngle));
  }
}

TEST_F(TextGeometryTest, AViewInSpaceDecidesTheMirroring) {
  const QelIDft3DViewContext_var space = document.AddViewInSpace();
  const QelIDrwPrivateText_var text = QelDrwTextAnnFactory(space).CreateDefaultText();
  for (const auto& [seen, expected] : {std::pair(QelDftMirror::UpsideDown, Mirror::UpsideDown),
                                       std::pair(QelDftMirror{7}, Mirror::None)}) {
    space->SetMirror(seen);
    // Both start values differ from what is expected, so the call has to write them. The stored
    // mirror gives way to the view's, and the angle of 3 comes back without the reference angle
    // taken off.
    Mirror shown = Mirror::Both;
    float angle = 0;
    text->ComputeMirrorMode(true, Mirror::Both, 3, DftOrientationReference::Sheet, 1, shown, angle);
    EXPECT_EQ(std::pair(shown, angle), std::pair(expected, 3.0F));
  }
  // The mirror value 7 yields None and also a failed check, which is collected here.
  EXPECT_GE(TakeFailedChecks("Invalid values for QelDft3DContext!"), 1);
}

TEST_F(TextGeometryTest, AnExplodedTextWithoutScaleModeGrowsWithItsDitto) {
  const QelIDrwText_var text = NewAnnotation(DfDrwText);
  text->SetString(u"A", 0, 1);
  text->SetTextProperty(QelDrwTextProperty::Size, 0, 0, kSize);
  // Scaling by 2 makes the drawn letters 2 * 3.5 = 7 high.
  QelIDftEquivMatrixForExplode_var(text)->EquivMove(QelMathTransformation2D::Scaling(2));
  EXPECT_NEAR(Recorder(text).FindText(u"A").Height(), 2 * kSize, 1e-3);
}

}  // namespace
