/*
 * Edits a leader with a corner on a label and checks its points, gaps, anchor, bend, symbols and
 * nesting. The feature is used through several interfaces: editor returns result codes, leader has
 * edits that refuse without one, and attributes writes the stored values directly to set up states
 * for the edits. Points count from 1 at the tip, and index 0 is the bend, which follows from the
 * anchor and its delta. A gap is stored as two numbers, each a segment number plus a share of that
 * segment: 1.2 is a fifth of the way along the first.
 */
#include <cmath>

#include "GlossmarkLimits.h"
#include "QelIDrwLeaderModel.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/leaders/LeaderFixture.h"
#include "tests/support/Recorder.h"

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;

class LeaderTest : public LeaderFixture {
 protected:
  // The order of these members matters: leader is made from kCorner, and editor and attributes are
  // further interfaces of leader.
  const Points kCorner{{0, 0}, {10, 0}, {10, 10}};
  QelIDrwLeader_var leader = AddLeader(label, kCorner);
  QelIDftLeader_var editor = leader;
  QelISpecAttrAccess_var attributes = leader;
};

TEST_F(LeaderTest, AnAcceptedEditOfThePointsRemovesTheGaps) {
  ASSERT_EQ(editor->AddGap(XY{{2, 0}}, XY{{4, 0}}), kQelOk);
  // Moving a point keeps the gap. Inserting or removing one clears the list, as the segment
  // numbers stored in it would then mean other segments.
  EXPECT_EQ(editor->SetPoint(3, XY{{10, 12}}), kQelOk);
  EXPECT_EQ(GapsOf(leader).size(), 2u);

  EXPECT_EQ(editor->AddPoint(1, XY{{5, 5}}), kQelOk);
  EXPECT_EQ(PointsOf(leader), (Points{{0, 0}, {5, 5}, {10, 0}, {10, 12}}));
  EXPECT_THAT(GapsOf(leader), IsEmpty());

  ASSERT_EQ(editor->AddGap(XY{{1, 1}}, XY{{2, 2}}), kQelOk);
  EXPECT_EQ(editor->RemovePoint(3), kQelOk);
  EXPECT_THAT(GapsOf(leader), IsEmpty());
  QelBuffer<double> xy;
  ASSERT_EQ(editor->GetPoints(xy.Out()), kQelOk);
  EXPECT_EQ(Values(xy.Get(), xy.Get() + 6), (Values{0, 0, 5, 5, 10, 12}));

  // -1 removes all points. Reading them then fails, and building the empty leader records one
  // failed check.
  EXPECT_EQ(editor->RemovePoint(-1), kQelOk);
  EXPECT_EQ(editor->GetPoints(xy.Out()), kQelFail);
  Build(leader);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
}

TEST_F(LeaderTest, ARefusedEditChangesNothing) {
  editor->AddGap(XY{{2, 0}}, XY{{4, 0}});
  // With three points these lie outside the range. 0 is no bad index here: it is the bend for
  // SetPoint and the place before the first point for AddPoint.
  for (const int index : {-1, 4}) {
    // Set anew in each round, because the failing GetPoint writes 0 into it.
    double point[2] = {7, 7};
    EXPECT_EQ(editor->AddPoint(index, point), kQelFail);
    EXPECT_EQ(editor->SetPoint(index, point), kQelFail);
    EXPECT_EQ(editor->GetPoint(index, point), kQelFail);
    EXPECT_EQ(point[0], 0);
    leader->AddPoint(index, 7, 7);
  }
  // -1 is not in this list, since it removes all points.
  for (const int index : {0, 4}) {
    EXPECT_EQ(editor->RemovePoint(index), kQelFail);
    leader->RemovePoint(index);
  }
  EXPECT_EQ(PointsOf(leader), kCorner);
  EXPECT_EQ(GapsOf(leader).size(), 2u);
}

TEST_F(LeaderTest, ADeletedLeaderFailsEveryCall) {
  QelDeleteFeature(leader);
  double point[2] = {1, 2};
  int count = 7;
  bool flag = false;
  QelSymbolType symbol{};
  QelLeaderAnchorSymbol anchorSymbol{};
  QelBuffer<double> values;
  QelBaseUnknown_var element;
  QelIDftElementWithLeader_var owner;
  const std::function<QelResult()> calls[] = {
      [&] { return editor->GetNbPoints(&count); },
      [&] { return editor->AddPoint(0, point); },
      [&] { return editor->RemovePoint(1); },
      [&] { return editor->SetPoint(1, point); },
      [&] { return editor->GetPoints(values.Out()); },
      [&] { return editor->GetPoint(1, point); },
      [&] { return editor->GetSymbolType(&symbol); },
      [&] { return editor->SetSymbolType(QelSymbolType::Cross); },
      [&] { return editor->GetOwnerElement(owner.Out(), &count); },
      [&] { return editor->GetAnchorPoint(&count); },
      [&] { return editor->SetAnchorPoint(1); },
      [&] { return editor->SetPointedElement(label.Get()); },
      [&] { return editor->GetPointedElement(element.Out()); },
      [&] {
        return editor->AddGap(XY{{2, 0}}, XY{{4, 0}});
      },
      [&] { return editor->RemoveGap(1); },
      [&] { return editor->GetNbGaps(&count); },
      [&] { return editor->GetGaps(values.Out(), &count); },
      [&] { return editor->GetAnchorSymbol(anchorSymbol); },
      [&] { return editor->SetAnchorSymbol(QelLeaderAnchorSymbol::None); },
      [&] { return editor->GetAnchorSymbolDisplay(&flag); },
      [&] { return editor->SetAnchorSymbolDisplay(true); },
      [&] { return editor->GetMoveMode(&flag); },
      [&] { return editor->SetMoveMode(true); },
  };
  for (std::size_t call = 0; call < std::size(calls); ++call) {
    EXPECT_EQ(calls[call](), kQelFail) << "call " << call;
  }
  // A deleted leader leaves the outputs as they were, unlike a bad index on a living one, for
  // which GetPoint writes 0.
  EXPECT_EQ(count, 7);
  EXPECT_EQ(point[0], 1);
  EXPECT_FALSE(values);
}

TEST_F(LeaderTest, ListsOfUnequalSizeAreReportedAndLeftAlone) {
  // The y list now has two entries for three x values. The edits must refuse, but reading goes on:
  // the count stays 3 and the missing y of (10, 10) reads as 0.
  attributes->RemoveElement(DraftKeys::GetKeyDrwLeaderYList(), 3);
  leader->SetPoint(3, 1, 1);
  leader->RemovePoint(3);
  leader->AddPoint(1, 1, 1);
  EXPECT_EQ(QelIDrwLeaderModel_var(leader)->SetFirstPoint(1, 1), kQelFail);
  EXPECT_EQ(PointsOf(leader), (Points{{0, 0}, {10, 0}, {10, 0}}));
  EXPECT_EQ(leader->GetNbPoints(), 3);
  EXPECT_GE(TakeFailedChecks("Problem detected in a DrwLeader model"), 1);
}

TEST_F(LeaderTest, GapsMerge) {
  struct Case {
    Values stored;
    double fromX, toX;
    Values merged;
    QelResult result = kQelOk;
  };
  // Ends are sorted, so 4 to 2 is stored as 1.2, 1.4. A new gap absorbs those it overlaps: 3 to 7
  // joins 1.2-1.4 and 1.6-1.8 into 1.2-1.8. Starting where a gap ends extends it, from 1.2-1.5 to
  // 1.2-1.6, and lying inside one changes nothing yet succeeds. Refused calls, as with two equal
  // points or a NaN, keep the stored list.
  const Case cases[] = {
      {{}, 4, 2, {1.2, 1.4}},
      {{1.2, 1.4}, 6, 8, {1.2, 1.4, 1.6, 1.8}},
      {{1.5, 1.7}, 2, 4, {1.2, 1.4, 1.5, 1.7}},
      {{1.2, 1.4, 1.6, 1.8}, 3, 7, {1.2, 1.8}},
      {{1.2, 1.4, 1.6, 1.8}, 1, 9, {1.1, 1.9}},
      {{1.1, 1.2, 1.4, 1.5, 1.8, 1.9}, 3, 7, {1.1, 1.2, 1.3, 1.7, 1.8, 1.9}},
      {{1.2, 1.5}, 5, 6, {1.2, 1.6}},
      {{1.5, 1.7}, 5, 6, {1.5, 1.7}},
      {{1.1, 1.2, 1.5, 1.8}, 3, 5, {1.1, 1.2, 1.3, 1.5, 1.5, 1.8}},
      {{1.5, 1.7}, 3, 5, {1.5, 1.7}, kQelFail},
      {{}, 3, 3, {}, kQelFail},
      {{}, 3, std::nan(""), {}, kQelInvalidArg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stored) + " from " + std::to_string(c.fromX));
    // Written past AddGap, so each case starts from exactly its own list; an empty one clears what
    // the last case left.
    attributes->SetDoubles(DraftKeys::GetKeyDrwLeaderGapList(), QelRawColldouble(c.stored));
    // Points off the line are projected: y = -1 lands on the first segment, where x = 4 becomes
    // 1.4.
    EXPECT_EQ(editor->AddGap(XY{{c.fromX, -1}}, XY{{c.toX, -1}}), c.result);
    EXPECT_THAT(GapsOf(leader), Pointwise(DoubleNear(1e-9), c.merged));
  }
}

TEST_F(LeaderTest, GapsReachTheSegmentToTheBendAndAreRemovedOneByOne) {
  // A gap may run round a corner: (3, 0) is 1.3 and (10, 2) is 2.2.
  editor->AddGap(XY{{10, 2}}, XY{{3, 0}});
  // The third segment runs from (10, 10) to the bend at (50, 30), so (20, 15) is a quarter along,
  // 3.25, and (30, 20) is half way, 3.5.
  editor->AddGap(XY{{20, 15}}, XY{{30, 20}});
  EXPECT_THAT(GapsOf(leader), Pointwise(DoubleNear(1e-9), Values{1.3, 2.2, 3.25, 3.5}));
  EXPECT_EQ(editor->RemoveGap(3), kQelFail);
  EXPECT_EQ(editor->RemoveGap(1), kQelOk);
  EXPECT_THAT(GapsOf(leader), Pointwise(DoubleNear(1e-9), Values{3.25, 3.5}));
  // Gaps count from 1, but 0 is accepted here and leaves none.
  EXPECT_EQ(editor->RemoveGap(0), kQelOk);
  EXPECT_THAT(GapsOf(leader), IsEmpty());
}

TEST_F(LeaderTest, StartsAtTheNearestAnchorAndOnATieAtTheLater) {
  // The anchors are at x = 50 and x = 70, so the last point is equally far from both at 60.
  for (const auto& [x, expected] : {std::pair{59, 1}, {60, 2}, {90, 2}}) {
    leader->SetPoint(3, x, 0);
    int anchor = 0;
    editor->GetAnchorPoint(&anchor);
    EXPECT_EQ(anchor, expected) << x;
  }
  // An anchor that has been set outweighs the distance: the last point is still at x = 90, nearer
  // to anchor 2.
  editor->SetAnchorPoint(1);
  QelIDftElementWithLeader_var owner;
  int anchor = 0;
  EXPECT_EQ(editor->GetOwnerElement(owner.Out(), &anchor), kQelOk);
  EXPECT_TRUE(owner == label);
  EXPECT_EQ(anchor, 1);
}

TEST_F(LeaderTest, TheBendIsTheDeltaOfTheOwnerAndTurnsWithIt) {
  // Anchor 1 points left from (50, 30), so x = 44 gives a delta of 6. The 99 lies across that
  // direction and is dropped.
  leader->SetPoint(0, 44, 99);
  EXPECT_DOUBLE_EQ(DeltaOf(label, 1), 6);
  EXPECT_THAT(leader->GetPoint(0), IsAt(44, 30));

  // A quarter turn makes left into down, so the bend is 6 below the anchor. The angle of the
  // make-up adds a half turn and puts it above, until the reference View takes that angle out
  // again.
  label->SetOrientation(90);
  EXPECT_THAT(leader->GetPoint(0), IsAt(50, 24));
  MakeUp()->SetAngle(QelPI);
  EXPECT_THAT(leader->GetPoint(0), IsAt(50, 36));
  label->SetOrientationReference(DftOrientationReference::View);
  EXPECT_THAT(leader->GetPoint(0), IsAt(50, 24));

  // The anchor points down at this stage, so a bend above it would need a negative delta and gets
  // 0.
  leader->SetPoint(0, 50, 40);
  EXPECT_EQ(DeltaOf(label, 1), 0);
}

TEST_F(LeaderTest, TheBendOfAMirroredTextReadsBackAsSet) {
  const QelIDrwText_var text = NewTextWithLeader("Note", {50, 30}, {0, 0});
  text->SetTextParameter(QelDrwTextParameter::AutoFlip, 0);
  text->SetTextParameter(QelDrwTextParameter::Mirroring,
                         static_cast<int>(QelDrwMirrorCode::LeftToRight));
  const QelIDrwLeader_var own = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  // Mirroring affects both the writing and the reading of the bend; if they did not match, x would
  // not come back as 10.
  own->SetPoint(0, 10, 0);
  EXPECT_NEAR(own->GetPoint(0).x, 10, 1e-4);
}

TEST_F(LeaderTest, AnchorOneOfATextWithoutDeltasMeansNoChoice) {
  const QelIDrwText_var text = NewText("Note");
  const QelIDrwLeader_var own = AddLeader(text, {{-20, -20}}, 1);
  EXPECT_EQ(own->GetAnchorPoint(), 1);
  // The anchor number stored in the leader is not touched here. Without the deltas of its text,
  // the same 1 reads as 0, no choice.
  QelISpecAttrAccess_var(text)->Unset(DraftKeys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  EXPECT_EQ(own->GetAnchorPoint(), 0);
}

TEST_F(LeaderTest, TheAnchorSymbolFallsBackToThatOfTheOwner) {
  using enum QelLeaderAnchorSymbol;
  const auto symbolOf = [](const QelIDftLeader_var& any) {
    // The start value is none of the symbols used here, so a call that wrote nothing would show.
    QelLeaderAnchorSymbol symbol{-1};
    EXPECT_EQ(any->GetAnchorSymbol(symbol), kQelOk);
    return symbol;
  };
  const QelIDrwLeader_var other = AddLeader(label, {{90, 0}});
  QelIDftElementWithLeader_var(label)->SetAnchorSymbol(DftAnchorSymbol::Flag);
  EXPECT_EQ(symbolOf(other), Flag);

  EXPECT_EQ(editor->SetAnchorSymbol(QelLeaderAnchorSymbol{11}), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(editor->SetAnchorSymbol(HalfCircle), kQelOk);
  EXPECT_EQ(symbolOf(leader), HalfCircle);
  // Once one leader has a symbol of its own, the other no longer falls back to the Flag of the
  // label and reads None.
  EXPECT_EQ(symbolOf(other), None);

  // Stored numbers are translated on reading. 18 reads as Circle, while 12 is reported once as
  // corrupted and reads as None, though the call itself still succeeds.
  attributes->SetInteger(DraftKeys::GetKeyDrwLeaderSymbolTypeTail(), 18);
  EXPECT_EQ(symbolOf(leader), Circle);
  attributes->SetInteger(DraftKeys::GetKeyDrwLeaderSymbolTypeTail(), 12);
  EXPECT_EQ(symbolOf(leader), None);
  EXPECT_EQ(TakeFailedChecks("Corrupted data"), 1);
}

TEST_F(LeaderTest, TheLeadAngleTypeAndTheVersionKeepToTheirBits) {
  const QelIDrwLeaderModel_var model = leader;
  // -1 sets all bits, of which the type may keep the lower 24. The version is read before it is
  // stamped, to show that these bits have not spilled into it; stamping in turn must leave the
  // type alone.
  leader->SetLeadAngleType(-1);
  int version = 0;
  model->GetLeaderVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentLeaderVersion());
  EXPECT_EQ(model->StampLeaderVersion(), kQelOk);
  EXPECT_EQ(leader->GetLeadAngleType(), 0xFFFFFF);
}

TEST_F(LeaderTest, NumbersThatCannotBeDrawnAreNotStored) {
  leader->SetLeadAngle(30);
  ASSERT_EQ(editor->AddGap(XY{{2, 0}}, XY{{4, 0}}), kQelOk);
  const Values gaps = GapsOf(leader);
  // 1e300 and 1e9 are finite, so the refusal depends on size as well as on being a number.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300, 1e9}) {
    SCOPED_TRACE(bad);
    leader->SetLeadAngle(bad);
    // Far off the polyline, it would still project onto it.
    EXPECT_EQ(editor->AddGap(XY{{6, bad}}, XY{{8, 0}}), kQelInvalidArg);
    EXPECT_EQ(editor->AddGap(XY{{6, 0}}, XY{{bad, 5}}), kQelInvalidArg);
  }
  EXPECT_EQ(leader->GetLeadAngle(), 30);
  EXPECT_EQ(GapsOf(leader), gaps);
}

TEST_F(LeaderTest, HasNoMoveModeUntilOneIsSet) {
  bool on = false;
  // An unset mode is a failure, not a false.
  EXPECT_EQ(editor->GetMoveMode(&on), kQelFail);
  EXPECT_EQ(editor->SetMoveMode(true), kQelOk);
  EXPECT_EQ(editor->GetMoveMode(&on), kQelOk);
  EXPECT_TRUE(on);
}

TEST_F(LeaderTest, AChangeOfALeaderOnALeaderRedrawsTheText) {
  const QelIDrwText_var text = NewText("Note", {50, 30});
  // The carried leader starts at the second point, (10, 0), and ends at (30, -20), so (20, -10) is
  // its middle.
  const QelIDrwLeader_var carried = AddLeader(AddLeader(text, kCorner), {{30, -20}}, 2);
  QelDfsVisuEventsToolbox::DispatchModify(text.Get());
  EXPECT_TRUE(Recorder(text).IsInked({20, -10}));

  carried->AddGap(XY{{22, -12}}, XY{{18, -8}});
  // The event names the carried leader alone, but the text draws the whole tree and must redraw.
  // The gap now leaves out the middle, while (15, -5) lies outside the gap and stays.
  QelDfsVisuEventsToolbox::DispatchModify(carried.Get());
  EXPECT_FALSE(Recorder(text).IsInked({20, -10}));
  EXPECT_TRUE(Recorder(text).IsInked({15, -5}));
}

TEST_F(LeaderTest, ALeaderOnALeaderStartsOnItAndLooksLikeTheAnnotation) {
  const QelVisPropertiesValues red{.color = QelColor{255, 0, 0}};
  QelIVisProperties_var(label)->SetPropertiesAtt(red, QelVisPropertyType::Color,
                                                 QelVisGeometry::Lines);
  // This is the third level. With no anchor given it starts at the nearest point of the leader
  // below, (12, -5), while its attached element is the label at the root.
  const QelIDrwLeader_var carried = AddLeader(AddLeader(leader, {{0, -5}, {12, -5}}), {{14, -9}});
  EXPECT_TRUE(carried->GetAttachElem() == label);
  EXPECT_THAT(carried->GetPoint(0), IsAt(12, -5));

  QelVisPropertiesValues values;
  QelIVisProperties_var(carried)->GetPropertiesAtt(values, QelVisPropertyType::Color,
                                                   QelVisGeometry::Lines);
  EXPECT_EQ(values.color, red.color);

  // On the label itself, x = 99 would be a delta of 29 at anchor 2. The start of a carried leader
  // is a point of another leader, so the label must not change.
  carried->SetPoint(0, 99, 30);
  EXPECT_EQ(DeltaOf(label, 2), 0);
}

TEST_F(LeaderTest, LeadersOnALeaderStayOnTheirPointsAndGoWithThem) {
  std::vector<QelIDrwLeader_var> on;
  for (const int anchor : {1, 2, 3}) on.push_back(AddLeader(leader, {{30, -20}}, anchor));

  // The insertion renumbers the points behind it: the leaders on points 2 and 3 are now on 3 and
  // 4. They have to keep the place, not the number.
  leader->AddPoint(1, 5, 5);
  for (std::size_t i = 0; i < on.size(); ++i) EXPECT_EQ(on[i]->GetPoint(0), kCorner[i]);

  leader->RemovePoint(2);
  leader->RemovePoint(1);
  EXPECT_TRUE(on[0].IsNull());
  EXPECT_TRUE(on[1].IsNull());
  EXPECT_EQ(on[2]->GetPoint(0), kCorner[2]);
  EXPECT_EQ(QelIDrwEltWithLeader_var(leader)->GetNbLeader(), 1);
}

TEST_F(LeaderTest, LeadersNestNeitherInACircleNorWithoutEnd) {
  QelIDrwLeader_var last = leader;
  // The chain grows to the deepest level allowed, so one more leader on its end fails.
  for (int depth = 0; depth < kMaxLeaderNesting; ++depth) last = AddLeader(last, {{1, 1}});
  EXPECT_EQ(
      QelIDftElementWithLeader_var(last)->AddLeader(0, XY{{1, 1}}, nullptr, QelSymbolType::None),
      kQelFail);

  const QelIDrwEltWithLeader_var second = QelIDrwEltWithLeader_var(leader)->GetLeader(1);
  // second hangs on leader, so carrying leader, or itself, would close a circle. It keeps the one
  // leader it had.
  second->AddLeader(leader);
  second->AddLeader(second);
  EXPECT_EQ(second->GetNbLeader(), 1);

  const QelIDrwEltWithLeader_var other = AddLeader(label, {{2, 2}});
  // leader brings a chain of full depth, which would be one level too deep below other. From
  // second downwards it is one level shorter and fits.
  other->AddLeader(leader);
  EXPECT_EQ(other->GetNbLeader(), 0);
  other->AddLeader(second);
  EXPECT_EQ(other->GetNbLeader(), 1);
  Build(other);
  // Deleting the label takes the leaders of all levels with it, including those moved by hand.
  QelDeleteFeature(label);
  EXPECT_EQ(CountOf(DfDrwLeader), 0);
}
