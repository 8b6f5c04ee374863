/*
 * Ties leaders to drawn elements and checks where their points, and in some cases their
 * annotation, go when an element changes or is deleted, or when isolation cuts the links. A
 * position link holds the tip at a place on the element. An orientation link keeps the first
 * segment, from point 1 to the next point or to the bend, perpendicular to it. Reshape changes the
 * edge, and a Build or document.Update normally follows before the points are read. Counts of both
 * link types show whether failed or cut links leave anything behind.
 */
#include <functional>
#include <limits>

#include "QelDrwLeaderLinks.h"

#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwElement.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/system/QelScopedValue.h"
#include "tests/leaders/LeaderFixture.h"
#include "tests/support/Recorder.h"

using testing::ElementsAre;

class LeaderLinkTest : public LeaderFixture {
 protected:
  // Modes of CreateOrientAssoc. On a leader of two points both are expected to give the same
  // result. With one point, kWithOffset also holds the distance between the edge and the start of
  // the leader, which can move the annotation.
  static constexpr int kDirectionOnly = 0;
  static constexpr int kWithOffset = 1;

  /// A leader of the text, tied to the point of `edge` that is nearest to `tip`.
  QelIDrwLeader_var Tied(QelMathPoint2D tip) const {
    const QelIDftLeader_var leader = AddLeader(text, {tip});
    // Tying projects the tip: asked for at (10, 3), it ends at (10, 0) on the edge.
    EXPECT_EQ(leader->SetPointedElement(edge.Get()), kQelOk);
    return leader;
  }

  static QelMathPoint2D PositionOf(const QelIDrwAnnotation_var& annotation) {
    QelMathPoint2D position;
    annotation->GetPosition(position.x, position.y);
    return position;
  }

  QelIDrwText_var text = NewText("Note", {50, 30});
  QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {40, 0});
};

TEST_F(LeaderLinkTest, TheTipFollowsItsElementUntilThatIsDeleted) {
  const QelIDrwLeader_var leader = Tied({10, 3});
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
  QelBaseUnknown_var pointed;
  EXPECT_EQ(QelIDftLeader_var(leader)->GetPointedElement(pointed.Out()), kQelOk);
  EXPECT_TRUE(pointed == edge);

  // The tip keeps its share of the segment's length. 10 of 40 is a quarter, so on a segment of 80
  // it goes to x = 20.
  Reshape(edge, {0, -8}, {80, -8});
  document.Update();
  EXPECT_THAT(leader->GetPoint(1), IsAt(20, -8));
  EXPECT_TRUE(Recorder(text).IsInked({20, -8}));

  // Deleting the element takes the link with it, while the tip keeps its last place.
  QelDeleteFeature(edge);
  document.Update();
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 0);
  EXPECT_THAT(leader->GetPoint(1), IsAt(20, -8));
}

TEST_F(LeaderLinkTest, AnElementThatLiesNowhereNeitherTakesNorMovesATip) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const QelIDrwLeader_var leader = Tied({10, 3});
  const QelIDftLeader_var editor = leader;
  // Tying to it is refused: the tip stays and keeps its link.
  const QelIDrwGeometry_var nowhere = AddSegment(view, {0, 0}, {kNaN, 0});
  EXPECT_EQ(editor->SetPointedElement(nowhere.Get()), kQelInvalidArg);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
  QelBaseUnknown_var pointed;
  EXPECT_EQ(editor->GetPointedElement(pointed.Out()), kQelOk);
  EXPECT_TRUE(pointed == edge);

  // An element that comes to lie nowhere leaves the tip where it was, through builds and refused
  // edits, and the tip follows it again once it lies somewhere.
  for (const double far : {kNaN, kInfinity, -kInfinity}) {
    Reshape(edge, {0, 0}, {far, 0});
    document.Update();
    EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0)) << far;
    const double first[2] = {5, 0};
    // The gap lacks its second point and must be refused. Which code comes back is left open; what
    // counts is that the attempt does not move the tip.
    EXPECT_NE(editor->AddGap(first, nullptr), kQelOk) << far;
    EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0)) << far;
  }
  // A quarter of 80 again gives x = 20, so the tip's place along the edge has survived the shapes
  // without a usable end.
  Reshape(edge, {0, -8}, {80, -8});
  document.Update();
  EXPECT_THAT(leader->GetPoint(1), IsAt(20, -8));
}

TEST_F(LeaderLinkTest, ALockedViewFreezesItsLeaders) {
  const QelIDrwLeader_var leader = Tied({10, 0});
  // The lock comes after the tie, so a link exists that Build could act on. The tip must still
  // stay at y = 0 while the edge goes to -8.
  QelIDrwLock_var(view)->SetLocked(true);
  Reshape(edge, {0, -8}, {40, -8});
  Build(leader);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
}

TEST_F(LeaderLinkTest, AFailedCreationLeavesNoLink) {
  const QelIDrwLeader_var leader = AddLeader(text, {{10, 3}});
  // A text as the target is refused for either kind of link.
  EXPECT_EQ(leader->CreatePointAssoc(text.Get(), 0, 0), kQelFail);
  EXPECT_EQ(leader->CreateOrientAssoc(text.Get(), kDirectionOnly), kQelFail);

  const QelIDrwAssociativityFactory_var factory = leader;
  void* link = nullptr;
  // The edge is a fit target here; the call fails because a link cannot answer the leader
  // interface asked for.
  EXPECT_EQ(factory->CreatePositionFromPoint(XY{{1, 0}}, edge.Get(), false, 0, 0,
                                             QelIDrwLeader::kIID, &link),
            kQelNoInterface);
  EXPECT_EQ(factory->Create3DOrientation(nullptr, edge.Get(), QelBaseUnknown::kIID, &link, 0),
            kQelUnexpected);
  // The four failing calls together record one failed check, and none of them may leave a link or
  // move the tip.
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(CountOf(DfDrwAssociativePosition) + CountOf(DfDrwAssociativeOrientation), 0);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 3));
}

TEST_F(LeaderLinkTest, AnOrientationKeepsTheFirstSegmentPerpendicular) {
  for (const int mode : {kDirectionOnly, kWithOffset}) {
    // The previous round left the edge diagonal.
    Reshape(edge, {0, 0}, {40, 0});
    const QelIDrwLeader_var leader = AddLeader(label, {{5, 0}, {20, 10}});
    ASSERT_EQ(leader->CreateOrientAssoc(edge.Get(), mode), kQelOk);
    Build(leader);
    // Point 1 becomes the foot of the perpendicular from point 2. From (20, 10) that is (20, 0) on
    // the flat edge and (15, 15) on the diagonal one.
    EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(20, 0), IsAt(20, 10)));
    Reshape(edge, {0, 0}, {40, 40});
    Build(leader);
    EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(15, 15), IsAt(20, 10)));
  }
}

TEST_F(LeaderLinkTest, ALeaderOfOnePointTakesItsAnnotationAlong) {
  const QelIDrwLeader_var leader = AddLeader(label, {{50, 0}}, 1);
  // With a single point, the first segment runs to the anchor, 30 above the edge. Keeping that
  // offset while the edge drops to -8 takes the label from y = 30 to 22.
  leader->CreateOrientAssoc(edge.Get(), kWithOffset);
  Build(leader);
  Reshape(edge, {0, -8}, {40, -8});
  Build(leader);
  EXPECT_THAT(leader->GetPoint(1), IsAt(50, -8));
  EXPECT_THAT(PositionOf(label), IsAt(50, 22));

  // A bend at x = 40 would need a delta of 10 and would slant the segment, so the perpendicular
  // link holds the delta at 0.
  leader->SetPoint(0, 40, 22);
  EXPECT_EQ(DeltaOf(label, 1), 0);
}

TEST_F(LeaderLinkTest, ANoteCarriedByItsLeaderRestsWhileItsElementDoes) {
  for (const double degrees : {0, 30, 90}) {
    SCOPED_TRACE(degrees);
    Reshape(edge, {0, 0}, {40, 0});
    const QelIDrwAnnotationComponent_var note = NewText("Note", {30, 30});
    // The direction of the bend turns with the note, so the same delta adds a different share to
    // the distance from the edge at each angle.
    note->SetOrientation(degrees);
    const QelIDrwLeader_var leader = AddLeader(note, {{10, 0}});
    ASSERT_GT(DeltaOf(note, 1), 0);
    leader->CreateOrientAssoc(edge.Get(), kWithOffset);
    // Repeated builds must not make the note creep: an error in the offset would add up from round
    // to round.
    for (int round = 0; round < 3; ++round) Build(note);
    EXPECT_THAT(PositionOf(note), IsAt(30, 30));

    Reshape(edge, {0, -8}, {40, -8});
    Build(note);
    EXPECT_THAT(PositionOf(note), IsAt(30, 22));
    // The edge is horizontal, so tip and bend share one x wherever the delta has put the bend.
    EXPECT_THAT(leader->GetPoint(1), IsAt(leader->GetPoint(0).x, -8));
  }
}

TEST_F(LeaderLinkTest, ALeaderOfOnePointOnALeaderMeasuresItsOffsetFromItsStart) {
  // Anchor 2 is the second point of the leader below, (20, 12). The offset of 12 is measured from
  // there to the edge, not from the label at y = 30.
  const QelIDrwLeader_var carried = AddLeader(AddLeader(label, {{60, 5}, {20, 12}}), {{0, 0}}, 2);
  carried->CreateOrientAssoc(edge.Get(), kWithOffset);
  Build(carried);
  EXPECT_THAT(PointsOf(carried), ElementsAre(IsAt(20, 0)));
  EXPECT_NEAR(carried->GetOrientAssoc()->GetOffset(), 12, 1e-9);
}

TEST_F(LeaderLinkTest, ARecentToleranceFrameStaysInPlace) {
  struct Case {
    int version;
    double edgeEndX;
    double frameY;
  };
  // At version 17 the frame follows the edge down by 8, at 18 it stays at y = 30. The last case
  // draws the edge towards negative x, which reverses its direction. In each case the delta of 5,
  // with the bend at x = 45, must come through unchanged.
  for (const Case& c : {Case{17, 40, 22}, {18, 40, 30}, {18, -40, 30}}) {
    // The version is set before the frame exists and holds for one round.
    const QelScopedValue version(labelFrameVersion, c.version);
    const auto frame = NewLabel({50, 30}, "LabelFrame");
    QelIDftElementWithLeader_var(frame)->SetAnchorDelta(1, 5);
    const QelIDrwLeader_var leader = AddLeader(frame, {{45, 0}}, 1);
    Reshape(edge, {0, 0}, {c.edgeEndX, 0});
    leader->CreateOrientAssoc(edge.Get(), kWithOffset);
    Build(leader);
    Reshape(edge, {0, -8}, {c.edgeEndX, -8});
    Build(leader);
    EXPECT_THAT(PositionOf(frame), IsAt(50, c.frameY));
    EXPECT_NEAR(DeltaOf(frame, 1), 5, 1e-9) << c.edgeEndX;
  }
}

TEST_F(LeaderLinkTest, APositionOnTwoElementsPlacesTheTip) {
  const QelIDrwLeader_var leader = AddLeader(text, {{0, 5}});
  const QelIDrwGeometry_var upright = AddSegment(view, {10, -5}, {10, 5});
  QelDrwNewLink<QelIDrwAssociativePosition> position;
  // The two segments cross at (10, 0). The link made through the leader's factory becomes its
  // point link and pulls the tip there from (0, 5).
  ASSERT_EQ(QelIDrwAssociativityFactory_var(leader)->CreatePositionOnElements(
                XY{{10, 0}}, edge.Get(), upright.Get(), position.kIID, position.Out()),
            kQelOk);
  Build(leader);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
  EXPECT_FALSE(leader->GetPointAssoc()->IsFree());
}

TEST_F(LeaderLinkTest, AMoveLeavesATiedTipInPlace) {
  const QelIDrwLeader_var leader = AddLeader(label, {{10, 0}, {20, 10}});
  const auto shift = QelMathTransformation2D::Translation({1, 2});
  QelIMove2D_var(leader)->Move(shift);
  EXPECT_EQ(PointsOf(leader), (Points{{11, 2}, {21, 12}}));
  leader->CreatePointAssoc(edge.Get(), 0, 0);
  // The tie has put the tip at (11, 0). This shift takes point 2 from (21, 12) to (22, 14), but
  // the tip belongs to the edge and stays.
  QelIMove2D_var(leader)->Move(shift);
  EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(11, 0), IsAt(22, 14)));
}

TEST_F(LeaderLinkTest, IsolationFreesEveryLeaderOfTheTree) {
  const QelIDrwLeader_var leader = Tied({10, 0});
  const QelIDrwLeader_var carried = AddLeader(leader, {{30, 0}}, 1);
  carried->CreatePointAssoc(edge.Get(), 0, 0);
  QelListValQelBaseUnknown_var elements, links;
  // The list covers the tree: asked of the lower leader, it also holds the link of the leader that
  // this one carries.
  QelIDrwElement_var(leader)->GetPointedElements(elements, links);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_TRUE(links[1] == carried->GetPointAssoc());

  // Isolating the text has to reach both levels of leaders; a link that was left on the carried
  // one would pull its tip down to -8.
  EXPECT_EQ(QelIAnnIsolate_var(text)->Isolate(IsolationMode::All), kQelOk);
  Reshape(edge, {0, -8}, {40, -8});
  Build(text);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
  EXPECT_THAT(carried->GetPoint(1), IsAt(30, 0));
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 0);
}

TEST_F(LeaderLinkTest, IsolationFixesTheAutomaticSymbolOfATiedLeader) {
  const auto frame = NewLabel({50, 30}, "LabelFrame");
  const QelIDrwLeader_var tied = AddLeader(frame, {{10, 0}});
  const QelIDrwLeader_var loose = AddLeader(frame, {{90, 0}});
  tied->CreatePointAssoc(edge.Get(), 0, 0);
  // Both leaders start as Automatic. Isolation fixes the symbol of the one with a link as a simple
  // arrow and leaves the loose one as it is.
  QelIAnnIsolate_var(frame)->Isolate(IsolationMode::All);
  EXPECT_EQ(tied->GetSymbolType(), QelSymbolType::SimpleArrow);
  EXPECT_EQ(loose->GetSymbolType(), QelSymbolType::Automatic);
}

TEST_F(LeaderLinkTest, IsolationOfExternalLinksKeepsTheOthers) {
  DraftingDocument other;
  const QelIDrwLeader_var leader = Tied({10, 0});
  const QelIDrwLeader_var carried = AddLeader(leader, {{30, 0}}, 1);
  const QelIAnnIsolate_var isolation = leader;
  EXPECT_FALSE(isolation->HaveExternalConnector());
  // The segment lies in another document and is linked to the carried leader, yet the lower leader
  // has to report it as its own external connection.
  carried->CreateOrientAssoc(AddSegment(other.AddView(), {0, 0}, {9, 0}).Get(), kDirectionOnly);
  EXPECT_TRUE(isolation->HaveExternalConnector());

  // This mode cuts the link into the other document and must spare the one to edge, which is in
  // the leader's own document.
  isolation->Isolate(IsolationMode::External);
  EXPECT_FALSE(isolation->HaveExternalConnector());
  EXPECT_FALSE(leader->GetPointAssoc()->IsBroken());
}

TEST_F(LeaderLinkTest, IsolationLeavesTheLineToATipBeyondItsEdgeInTheView) {
  const QelIDrwLeader_var leader = AddLeader(text, {{60, 0}, {60, 10}});
  // The edge ends at x = 40 while the foot of the perpendicular is at 60, so a line bridges the
  // two, and (50, 0) is its middle. Before isolation the text draws it; afterwards it is a segment
  // of the view, the second one next to edge.
  leader->CreateOrientAssoc(edge.Get(), kDirectionOnly);
  Build(text);
  ASSERT_TRUE(Recorder(text).IsInked({50, 0}));

  QelIAnnIsolate_var(text)->Isolate(IsolationMode::All);
  EXPECT_FALSE(Recorder(text).IsInked({50, 0}));
  EXPECT_TRUE(Recorder(view).IsInked({50, 0}));
  EXPECT_EQ(view->ListGeometry().Size(), 2);
}

TEST_F(LeaderLinkTest, ALeaderIsCopiedOnlyWithItsOwner) {
  const QelIDrwLeader_var leader = Tied({10, 0});
  AddLeader(leader, {{30, 0}}, 1);
  QelClipboard clipboard;
  EXPECT_EQ(clipboard.Copy({leader}), kQelFail);
  EXPECT_EQ(clipboard.GetRefusal(), "Cut/Copy operation is not authorized for a leader of a ditto");

  // Copying the text brings both levels of leaders along. The copied leader has no link to the
  // edge, and the one it carries belongs to the pasted text, not to the source.
  ASSERT_EQ(clipboard.Copy({text}), kQelOk);
  const QelIDrwEltWithLeader_var pasted = clipboard.Paste(view.Get())[1];
  const QelIDrwLeader_var copy = pasted->GetLeader(1);
  EXPECT_FALSE(copy->GetPointAssoc());
  EXPECT_TRUE(QelIDrwEltWithLeader_var(copy)->GetLeader(1)->GetAttachElem() == pasted);
}

TEST_F(LeaderLinkTest, TheLeaderOfADittoIsRebuiltWithItAndGoesWithIt) {
  const QelI2DDitto_var ditto = QelIDrwGeometryFactory_var(view)->CreateDitto(
      document.AddDetail(), QelMathTransformation2D::Translation({10, 20}));
  const QelIDrwLeader_var leader = NewFeature(DfDrwLeader);
  leader->AddPoint(0, 10, 0);
  leader->SetAnchorPoint(1);
  QelIDrwEltWithLeader_var(ditto)->AddLeader(leader);
  leader->CreatePointAssoc(edge.Get(), 0, 0);
  EXPECT_TRUE(Recorder(leader).IsInked({10, 10}));

  // The tip stays a quarter along the edge, now at (30, 0), and the ditto moves to (30, 20), so
  // the line passes (30, 10). No build is called in between: the new transformation must bring the
  // leader along.
  Reshape(edge, {20, 0}, {60, 0});
  ditto->SetTransformation(QelMathTransformation2D::Translation({30, 20}));
  EXPECT_TRUE(Recorder(view).IsInked({30, 10}));
  QelDeleteFeature(ditto);
  EXPECT_TRUE(leader.IsNull());
}

TEST_F(LeaderLinkTest, ALeaderWatchesOnlyTheElementOfItsLastConnection) {
  const QelIDrwLeader_var leader = AddLeader(label, {{0, 0}});
  const QelIDrwSubscriber_var subscriber = leader;
  // Before SetAttachElem names an element, the call succeeds and still leaves the leader
  // unconnected.
  EXPECT_EQ(subscriber->DoConnection(), kQelOk);
  EXPECT_FALSE(subscriber->IsConnected());

  const QelIDrwGeometry_var second = AddPoint(view, {5, 5});
  // The second connection must release the edge. Otherwise deleting the edge would take the leader
  // with it, as deleting the point does at the end.
  for (const QelIDrwGeometry_var& element : {edge, second}) {
    leader->SetAttachElem(element.Get());
    EXPECT_EQ(subscriber->DoConnection(), kQelOk);
  }
  QelDeleteFeature(edge);
  EXPECT_FALSE(leader.IsNull());
  QelDeleteFeature(second);
  EXPECT_TRUE(leader.IsNull());
}

TEST_F(LeaderLinkTest, ALinkIsNotMadeThroughAPointThatCannotBeDrawn) {
  const QelIDrwLeader_var leader = AddLeader(text, {{10, 3}});
  const QelIDrwAssociativityFactory_var factory = leader;
  // NAN and INFINITY are floats, and the casts give the list one element type. 1e300 is finite but
  // still too far out to draw.
  for (const double bad : {1e300, -1e300, double{NAN}, double{INFINITY}}) {
    SCOPED_TRACE(bad);
    void* link = nullptr;
    for (const bool rigid : {false, true}) {
      // The base interface is one that a link can answer, so the refusal comes from the coordinate
      // and not from the interface.
      EXPECT_TRUE(QelFailed(factory->CreatePositionFromPoint(XY{{bad, 0}}, edge.Get(), rigid, 0, 0,
                                                             QelBaseUnknown::kIID, &link)));
    }
    EXPECT_TRUE(QelFailed(
        factory->CreateOrientation(XY{{0, bad}}, edge.Get(), QelBaseUnknown::kIID, &link, 0)));
    EXPECT_EQ(link, nullptr);
  }
  EXPECT_EQ(CountOf(DfDrwAssociativePosition) + CountOf(DfDrwAssociativeOrientation), 0);
}

TEST_F(LeaderLinkTest, ALinkThatCannotBeMadeLeavesTheLinksOfItsOwner) {
  const QelIDrwAnnotation_var owner = text;
  // Both links are in place first, so that each refused call has something it could wrongly
  // replace or drop.
  ASSERT_EQ(owner->SetAssociativePosition(edge.Get()), kQelOk);
  ASSERT_EQ(owner->SetAssociativeOrientation(edge.Get()), kQelOk);
  const QelIDrwAssociativityFactory_var factory = text;
  // As a target other than edge, this segment makes a wrongly replaced link visible: the owner
  // would then follow it instead of edge.
  const QelIDrwGeometry_var upright = AddSegment(view, {10, -5}, {10, 5});
  const QelIDrwGeometry_var gone = AddSegment(view, {20, -5}, {20, 5});
  QelDeleteFeature(gone);
  // Neither a deleted second element nor an interface that no link answers.
  const std::function<QelResult(void**)> refused[] = {
      [&](void** link) {
        return factory->CreatePositionOnElements(XY{{10, 0}}, edge.Get(), gone.Get(),
                                                 QelIDrwAssociativePosition::kIID, link);
      },
      [&](void** link) {
        return factory->CreatePositionOnElements(XY{{10, 0}}, edge.Get(), upright.Get(),
                                                 QelIDrwLeader::kIID, link);
      },
      [&](void** link) {
        return factory->CreatePositionFromPoint(XY{{10, 0}}, upright.Get(), false, 0, 0,
                                                QelIDrwLeader::kIID, link);
      },
      [&](void** link) {
        return factory->CreateOrientation(XY{{10, 0}}, upright.Get(), QelIDrwLeader::kIID, link,
                                          kDirectionOnly);
      },
  };
  for (std::size_t call = 0; call < std::size(refused); ++call) {
    SCOPED_TRACE(call);
    // The state is checked after each call, so the trace number tells which of the four did the
    // damage. The out-parameter must stay null, and the owner must still have exactly one link of
    // each kind, both to edge.
    void* link = nullptr;
    EXPECT_TRUE(QelFailed(refused[call](&link)));
    EXPECT_EQ(link, nullptr);
    QelBaseUnknown_var followed;
    EXPECT_EQ(owner->GetAssociativePosition(followed), kQelOk);
    EXPECT_TRUE(followed == edge);
    QelIDrwAssociativeOrientation_var orientation;
    EXPECT_EQ(owner->GetAssociativeOrientation(orientation), kQelOk);
    EXPECT_TRUE(orientation && orientation->GetElement() == edge);
    EXPECT_EQ(CountOf(DfDrwAssociativePosition), 1);
    EXPECT_EQ(CountOf(DfDrwAssociativeOrientation), 1);
  }

  // The text still follows its segment.
  const QelMathPoint2D before = PositionOf(owner);
  // The links have to work, not just exist: the text goes down by the same 8 as the segment. The
  // comparison is relative, so it does not depend on where tying has put the text.
  Reshape(edge, {0, -8}, {40, -8});
  document.Update();
  EXPECT_THAT(PositionOf(owner), IsAt(before.x, before.y - 8));
}
