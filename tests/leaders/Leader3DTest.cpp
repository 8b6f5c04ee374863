/*
 * Edits, places, links and removes leaders with x, y and z, on annotations drawn in a view or in a
 * plane in space. Add3DLeader gives a leader its points before it joins the annotation, and the
 * tests read it back through GetPoint, where 0 is the bend at the annotation and 1 is the tip.
 * Links to edge are checked in the order reshape, UpdateLeader, read.
 */
#include <limits>

#include "QelAnn3DLeaderToolbox.h"

#include "platform/annotation/QelIAnn3DLeader.h"
#include "tests/leaders/LeaderFixture.h"

// The arguments may be integers: the casts keep the braces from rejecting them as narrowing. 1e-4
// bounds the distance in space, not each coordinate.
MATCHER_P3(IsInSpaceAt, x, y, z, "") {
  return arg.DistanceTo({double(x), double(y), double(z)}) < 1e-4;
}

class Leader3DTest : public LeaderFixture {
 protected:
  using SpacePoints = std::vector<QelMathPoint>;

  QelIAnn3DLeader_var Add3DLeader(const QelIAnnEltWith3DLeader_var& annotation,
                                  const SpacePoints& points) const {
    const QelIAnn3DLeader_var leader = NewFeature("Ann3DLeader");
    // The current count is the index to insert behind, so each point is appended.
    for (const QelMathPoint& p : points) leader->AddPoint(leader->GetNbPoints(), p.x, p.y, p.z);
    annotation->Add3DLeader(leader);
    return leader;
  }

  QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {40, 0});
};

TEST_F(Leader3DTest, PointsAreEdited) {
  const QelIAnn3DLeader_var leader = Add3DLeader(label, {{1, 2, 3}, {4, 5, 6}});
  // With two points, -1 and 3 are ignored and 1 puts (7, 8, 9) in the middle. SetPoint then
  // replaces the third point, and of the removals below just index 1 takes effect, dropping (1, 2,
  // 3).
  for (const int after : {-1, 3, 1}) leader->AddPoint(after, 7, 8, 9);
  leader->SetPoint(3, 0, 0, 1);
  for (const int index : {0, 4, 1}) leader->RemovePoint(index);
  EXPECT_EQ(leader->GetPoints().Items(), (SpacePoints{{7, 8, 9}, {0, 0, 1}}));

  // The z list is now shorter than the others. AddPoint reports that once and adds nothing, while
  // RemovePoint(-1) still brings the count to 0.
  QelISpecAttrAccess_var(leader)->RemoveElement(QelKeySetAnnCatalog::GetKeyAnn3DLeaderZList(), 2);
  leader->AddPoint(1, 5, 5, 5);
  EXPECT_EQ(leader->GetNbPoints(), 2);
  EXPECT_EQ(TakeFailedChecks("Problem detected in a Ann3DLeader model"), 1);
  leader->RemovePoint(-1);
  EXPECT_EQ(leader->GetNbPoints(), 0);
}

TEST_F(Leader3DTest, TheBendLiesInThePlaneOfTheAnnotation) {
  const QelIView_var space = document.AddViewInSpace();
  // The plane lies at y = 7 with its axes along x and z, so the label's second anchor, (70, 30) in
  // the view, is at (70, 7, 30).
  QelIDft3DViewContext_var(space)->SetPlane({{0, 7, 0}, {1, 0, 0}, {0, 0, 1}});
  space->GetDressUp()->AddAnnotation(label);
  const QelIAnn3DLeader_var leader = Add3DLeader(label, {{0, 0, 0}, {90, 50, 10}});
  EXPECT_THAT(leader->GetPoint(0), IsInSpaceAt(70, 7, 30));

  // Just the part along the anchor's direction counts: 76 - 70 gives a delta of 6, and the 99s are
  // dropped. An x of 60 would give -10, which becomes 0.
  leader->SetPoint(0, 76, 99, 99);
  EXPECT_DOUBLE_EQ(DeltaOf(label, 2), 6);
  EXPECT_THAT(leader->GetPoint(0), IsInSpaceAt(76, 7, 30));
  leader->SetPoint(0, 60, 7, 30);
  EXPECT_EQ(DeltaOf(label, 2), 0);
}

TEST_F(Leader3DTest, TheBendOfAMirroredTextReadsBackAsSet) {
  const QelIDrwText_var text = NewText("Note", {50, 30});
  text->SetTextParameter(QelDrwTextParameter::AutoFlip, 0);
  text->SetTextParameter(QelDrwTextParameter::Mirroring,
                         static_cast<int>(QelDrwMirrorCode::LeftToRight));
  const QelIAnn3DLeader_var leader = Add3DLeader(text, {{0, 0, 0}});
  leader->SetPoint(0, 10, 0, 0);
  EXPECT_NEAR(leader->GetPoint(0).x, 10, 1e-4);
}

TEST_F(Leader3DTest, FollowsItsLinksUntilItsTextIsIsolated) {
  const QelIDrwText_var text = NewText("Note", {50, 30});
  const QelIAnn3DLeader_var tied = Add3DLeader(text, {{10, 0, 0}});
  const QelIAnn3DLeader_var upright = Add3DLeader(text, {{0, 0, 0}, {25, 9, 4}});
  ASSERT_EQ(tied->CreatePointAssoc(edge.Get(), 0, 0), kQelOk);
  ASSERT_EQ(upright->CreateOrientAssoc(edge.Get(), 0), kQelOk);

  // The first round follows the edge to y = -8 and then isolates the text. The second moves the
  // edge to -20 and must find both tips still at -8.
  for (const double y : {-8, -20}) {
    Reshape(edge, {0, y}, {40, y});
    text->UpdateLeader();
    EXPECT_THAT(tied->GetPoint(1), IsInSpaceAt(10, -8, 0));
    EXPECT_THAT(upright->GetPoint(1), IsInSpaceAt(25, -8, 0));
    QelIAnnIsolate_var(text)->Isolate(IsolationMode::All);
  }
  QelIDrwAssociativePosition_var position;
  EXPECT_EQ(tied->GetPointAssoc(position), kQelFalse);
}

TEST_F(Leader3DTest, AnAnnotationListsDrawsAndDeletesItsLeaders) {
  const QelIAnnEltWith3DLeader_var text = NewText("Note", {50, 30});
  const QelIAnn3DLeader_var first = Add3DLeader(text, {{0, 0, 5}});
  const QelIAnn3DLeader_var second = Add3DLeader(text, {{90, 0, 5}});
  QelList<QelRef<Qel3DRep>> reps;
  EXPECT_EQ(QelAnn3DLeaderToolbox::BuildAnn3DLeaderRep(text.Get(), reps), kQelOk);
  EXPECT_EQ(reps.Size(), 2);

  // Removal also deletes the leader, which nulls the reference held here, and the next leader
  // moves up to index 1.
  text->Remove3DLeader(first);
  EXPECT_TRUE(first.IsNull());
  EXPECT_TRUE(text->Get3DLeader(1) == second);
}

TEST_F(Leader3DTest, AnOrientedLeaderStaysWhileItsEdgeLiesBeyondTheSheet) {
  const QelIDrwText_var text = NewText("Note", {50, 30});
  const QelIAnn3DLeader_var upright = Add3DLeader(text, {{0, 0, 0}, {25, 9, 4}});
  ASSERT_EQ(upright->CreateOrientAssoc(edge.Get(), 0), kQelOk);
  Reshape(edge, {0, -8}, {40, -8});
  text->UpdateLeader();
  ASSERT_THAT(upright->GetPoint(1), IsInSpaceAt(25, -8, 0));

  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // The starts are infinite, finite but far out, and not a number. Each must leave the tip at y =
  // -8 and the link in existence, since the last reshape expects the tip to follow to -20 without
  // a new link.
  for (const QelMathPoint2D start :
       {QelMathPoint2D{-kInfinity, 0}, QelMathPoint2D{-1e300, 0}, QelMathPoint2D{kNaN, 0}}) {
    SCOPED_TRACE(start.x);
    Reshape(edge, start, {40, -20});
    text->UpdateLeader();
    EXPECT_THAT(upright->GetPoint(1), IsInSpaceAt(25, -8, 0));
    QelIDrwAssociativeOrientation_var orientation;
    EXPECT_EQ(upright->GetOrientAssoc(orientation), kQelOk);
  }
  Reshape(edge, {0, -20}, {40, -20});
  text->UpdateLeader();
  EXPECT_THAT(upright->GetPoint(1), IsInSpaceAt(25, -20, 0));
}
