/*
 * Checks the leader anchors of framed texts: how many there are, which deltas and modes are read
 * from the stored lists, how writes grow those lists, and where a drawn leader bends or
 * disappears. Most tests start from NewFramedText, which fixes the frame, the deltas and the
 * absence of modes, then write through Set and read back either the stored data or a Recorder of
 * the drawing. The annotation version in QelDrwAnnotVersioningToolbox::Current() is shared state,
 * so a test that needs another one swaps it through a QelScopedValue before it makes the text.
 */
#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelScopedValue.h"
#include "tests/display/DisplayFixture.h"
#include "tests/support/Test.h"

namespace {

using Frame = QelDrwFrameType;
using Mode = QelAnnLeaderAnchor::DeltaValueModeName;
using Modes = QelDrwAnnotDeltaValueModesToolbox;
using testing::ElementsAre;

constexpr Mode kOnSheet = Mode::WithViewScale;
// A delta in this mode counts in view units: in a view at scale 2, a delta of 4 puts the bend 4
// view units off the frame.
constexpr Mode kInView = Mode::WithoutViewScale;

class LeaderAnchors : public DisplayFixture {
 protected:
  static QelAttrKey DeltasKey() {
    return QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  }

  /// Centred on the origin, without the standard behaviour, and with these deltas and no modes.
  QelIDrwText_var NewFramedText(Frame type, QelRawColldouble deltas = {}) const {
    QelIDrwText_var text = NewText(u"8");
    text->SetAnchorPoint(25);
    AddFrame(text, type)->SetSize({20, 12});
    QelIDftElementWithLeader_var(text)->SetStandardBehavior(false);
    // Written straight to the attribute, because SetLeaderAnchor pads the list and so could not
    // leave an empty, short or overlong one.
    QelISpecAttrAccess_var(text)->SetDoubles(DeltasKey(), std::move(deltas));
    QelIProperty_var(text)->RemoveProperty("DeltaValueModes");
    return text;
  }

  static std::vector<double> ListedDeltas(const QelIAnnLeadersAnchor_var& text) {
    QelListValQelBaseUnknown_var anchors;
    EXPECT_EQ(text->GetLeaderAnchorList(anchors), kQelOk);
    std::vector<double> deltas;
    for (const auto& anchor : anchors) {
      deltas.push_back(QelCast<QelAnnLeaderAnchor>(anchor.Get())->GetDelta());
    }
    return deltas;
  }

  // The property must be there when this is called, so a write that stores modes has to come
  // first; NewFramedText removes it.
  static std::vector<Mode> StoredModes(const QelIProperty_var& text) {
    return Modes::GetDeltaValueModesProp(*text).value();
  }

  // Index 1 is the first anchor and 0 writes the first one too. The anchor carries an empty
  // vector, since only its delta and mode matter here.
  static QelResult Set(const QelIAnnLeadersAnchor_var& text, int index, double delta, Mode mode) {
    const QelAnnLeaderAnchor anchor(delta, mode, {});
    return text->SetLeaderAnchor(index, &anchor);
  }

  // Counts the anchors that the element offers, which need not be the number listed: a triangle
  // with two stored deltas lists two but still counts six.
  static int CountOf(const QelIAnnLeadersAnchor_var& element) {
    int count = 0;
    EXPECT_EQ(element->GetNbLeaderAnchors(count), kQelOk);
    return count;
  }
};

TEST_F(LeaderAnchors, EveryFrameHasOneForEachOfItsPointsAndLeadsAwayFromTheText) {
  // Frame kinds are taken by number, so one placed after Parallelogram is not covered until this
  // bound moves.
  for (int shape = 1; shape <= static_cast<int>(Frame::Parallelogram); ++shape) {
    const QelIDrwText_var text = NewFramedText(QelWithStoredSize(Frame{shape}));
    QelList<QelMathPoint2D> points;
    QelRawCollint codes;
    QelRawColldouble deltas;
    QelList<QelMathDirection2D> directions;
    QelIDrwEltWithLeader_var(text)->GetLeaderAnchorPoints(points, codes);
    QelIDrwEltWithLeader_var(text)->GetAnchorDeltasAndVectors(deltas, directions);

    ASSERT_EQ(directions.Size(), points.Size()) << shape;
    // QelList counts from 1, so the last valid index is Size() itself.
    for (int anchor = 1; anchor <= points.Size(); ++anchor) {
      // The text is centred on the origin, so the vector to a point leads outwards. A positive dot
      // product means that the direction is less than 90 degrees off it.
      EXPECT_GT(directions[anchor].Dot(points[anchor].AsVector()), 0) << shape << ' ' << anchor;
    }
    // With the standard behaviour the count drops to two whatever the shape.
    QelIDftElementWithLeader_var(text)->SetStandardBehavior(true);
    EXPECT_EQ(CountOf(text), 2);
  }
  EXPECT_EQ(CountOf(document.AddDetail()), 10);
}

TEST_F(LeaderAnchors, TheStoredDeltasDecideWhatIsListed) {
  // Nothing stored gives the default 3 to the first two of the six anchors and 0 to the others.
  EXPECT_THAT(ListedDeltas(NewFramedText(Frame::Triangle)), ElementsAre(3, 3, 0, 0, 0, 0));
  // A single stored delta serves the first anchor only; the second does not fall back to 3 as it
  // does with an empty list.
  EXPECT_THAT(ListedDeltas(NewFramedText(Frame::Triangle, {5})), ElementsAre(5, 0, 0, 0, 0, 0));
  const QelIAnnLeadersAnchor_var two = NewFramedText(Frame::Triangle, {5, 6});
  EXPECT_THAT(ListedDeltas(two), ElementsAre(5, 6));
  EXPECT_EQ(CountOf(two), 6);

  const QelIAnnLeadersAnchor_var plain = NewFramedText(Frame::None, {5, 6, 7});
  QelRef<QelAnnLeaderAnchor> anchor;
  plain->GetLeaderAnchor(2, anchor);
  EXPECT_EQ(anchor->GetDelta(), 6);
  EXPECT_THAT(anchor->GetVector(), IsAt(1, 0));
  // Index 3 has a stored delta, 7, and still gets the default 3 with a zero vector. The call
  // succeeds all the same, so a caller tells a missing anchor by its vector and not by the result.
  for (const int missing : {3, 4, 0}) {
    EXPECT_EQ(plain->GetLeaderAnchor(missing, anchor), kQelOk);
    EXPECT_EQ(anchor->GetDelta(), 3);
    EXPECT_TRUE(anchor->GetVector().IsZero());
  }
}

// Each case starts from the one delta 5 on a triangle. Writing anchor 3 fills all six places with
// 3 before it stores the 1, hence 5, 3, 1, 3, 3, 3. Anchors 1 and 0 hit the place that exists, so
// the list stays one long. Index -1 fails, but only after the list has grown.
TEST_F(LeaderAnchors, AWriteGrowsTheDeltasWithTheDefault) {
  const struct {
    int index;
    QelResult result;
    std::vector<double> deltas;
  } cases[] = {{3, kQelOk, {5, 3, 1, 3, 3, 3}},
               {1, kQelOk, {1}},
               {0, kQelOk, {1}},
               {-1, kQelFail, {5, 3, 3, 3, 3, 3}},
               // An anchor that the frame does not have changes nothing.
               {7, kQelFail, {5}}};
  for (const auto& [index, result, deltas] : cases) {
    const QelISpecAttrAccess_var text = NewFramedText(Frame::Triangle, {5});
    EXPECT_EQ(Set(text, index, 1, kInView), result) << index;
    EXPECT_EQ(text->GetDoubles(DeltasKey()).Items(), deltas) << index;
  }
  EXPECT_EQ(Set(NewFramedText(Frame::None), -2, 1, kInView), kQelFail);
  EXPECT_EQ(QelIAnnLeadersAnchor_var(NewText(u"A"))->SetLeaderAnchor(1, nullptr), kQelUnexpected);
  // Four of the calls above return an error, yet just two failed checks are recorded.
  EXPECT_EQ(TakeFailedChecks(), 2);
}

TEST_F(LeaderAnchors, ModesStartFromTheVersionAndLaterOnesLieInTheView) {
  const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, 5);
  const QelIDrwText_var text = NewFramedText(Frame::None);
  // Writing the second mode needs a first one, which is filled in as the version has it: on the
  // sheet for version 5.
  Set(text, 2, 1, kInView);
  EXPECT_THAT(StoredModes(text), ElementsAre(kOnSheet, kInView));

  AddFrame(text, Frame::Triangle);
  // Growing from two modes to six keeps the stored pair and fills places 3 to 5 with the view
  // mode, before place 6 takes the mode given.
  Set(text, 6, 1, kOnSheet);
  EXPECT_THAT(StoredModes(text),
              ElementsAre(kOnSheet, kInView, kInView, kInView, kInView, kOnSheet));
  // For modes, -1 means every anchor, so all six are overwritten.
  Set(text, -1, 1, kOnSheet);
  EXPECT_EQ(StoredModes(text), std::vector(6, kOnSheet));
}

TEST_F(LeaderAnchors, ModesThatCannotBeReadLeaveTheFirstMode) {
  const QelIDrwText_var text = NewFramedText(Frame::None, {5, 6});
  // A lone 16-bit integer is not a list of modes. Storing it succeeds, so the mismatch is met only
  // when an anchor is read, and it must not cost the delta.
  ASSERT_EQ(QelIProperty_var(text)->SetProperty("DeltaValueModes", CORBAAny(std::int16_t{1})),
            kQelOk);
  QelRef<QelAnnLeaderAnchor> anchor;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(text)->GetLeaderAnchor(2, anchor), kQelOk);
  EXPECT_EQ(anchor->GetDelta(), 6);
  EXPECT_EQ(anchor->GetDeltaValueMode(), kInView);
  EXPECT_THAT(ListedDeltas(text), ElementsAre(5, 6));
}

TEST_F(LeaderAnchors, ALeaderBendsADeltaInTheViewAwayFromTheNearestPoint) {
  MakeUp()->SetScale(2);
  const QelIDrwText_var text = NewFramedText(Frame::FixedCircle);
  Set(text, 0, 4, kInView);
  AddLeader(text, {1, 30});
  AddLeader(text, {1, -30}, 1);

  // The circle keeps its size on the sheet, so its radius in the view is 5.
  const Recorder drawn(text);
  // The leader names no anchor and takes the nearest point, the top at (0, 5). The delta of 4 puts
  // the bend at 5 + 4 = 9.
  EXPECT_TRUE(drawn.HasSegment({1, 30}, {0, 9}));
  EXPECT_TRUE(drawn.HasSegment({0, 9}, {0, 5}));
  // Anchor 1 is the left point. It is kept although the leader comes from below, where another
  // point is nearer.
  EXPECT_TRUE(drawn.HasSegment({-9, 0}, {-5, 0}));
}

// From (20, 30) the top of the circle, at about 28.3, is nearer than the right side, at about
// 31.6. The leader still goes to the right side, and takes the second delta: 10 + 4 = 14.
TEST_F(LeaderAnchors, WithTwoStoredDeltasALeaderMeetsASideOfTheFrame) {
  const QelIDrwText_var text = NewFramedText(Frame::FixedCircle, {3, 4});
  AddLeader(text, {20, 30});
  EXPECT_TRUE(Recorder(text).HasSegment({14, 0}, {10, 0}));
}

TEST_F(LeaderAnchors, OnlySomeFramesHideALeaderAndOnlyFromVersion26) {
  const struct {
    int version;
    Frame shape;
    bool hidden;
  } cases[] = {
      {26, Frame::Square, true}, {25, Frame::Square, false}, {26, Frame::RightFlag, false}};
  for (const auto& [version, shape, hidden] : cases) {
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    const QelIDrwText_var text = NewFramedText(QelWithStoredSize(shape));
    // A delta of 0 leaves no bend, so the leader runs straight along y = 0.
    Set(text, 0, 0, kInView);
    constexpr int kMiddleLeft = 4;
    // Starting on the right and ending at the left side, the leader has to cross the whole frame.
    AddLeader(text, {40, 0}, kMiddleLeft);
    EXPECT_TRUE(Recorder(text).IsInked({20, 0}));
    // (20, 0) lies outside the frame and is inked in each case, while (5, 0) lies inside it, clear
    // of the centred "8", and is inked only if the frame does not hide the leader.
    EXPECT_NE(Recorder(text).IsInked({5, 0}), hidden) << version;
  }
}

}  // namespace
