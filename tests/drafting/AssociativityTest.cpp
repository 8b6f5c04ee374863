/*
 * Tests how points and annotations stay tied to drawing elements when those elements change, are
 * deleted or are isolated. The position tests make a link with Tip, change its element or the view
 * of that element, and read the point through Built, since a changed element reaches the link only
 * when the link is built. The later tests cover orientation links, annotations that follow one
 * another without a build, and the places derived from an edge for lines, texts and leaders.
 */
#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwAttachTarget.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/ViewTest.h"

namespace {

using Shape = QelDrwShape;

class AssociativityTest : public ViewTest {
 protected:
  // The tip of a leader in the view.
  QelIDrwAssociativePosition_var Tip(const QelBaseUnknown_var& element, QelMathPoint2D point,
                                     bool rigid = false) {
    const QelIDrwAssociativePosition_var link = NewFeature(DfDrwAssociativePosition);
    QelISpecAttrAccess_var(NewAnnotation(DfDrwLeader))
        ->SetSpecObject(QelKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(), link);
    EXPECT_EQ(link->SetElements(element, nullptr), kQelOk);
    // The point comes after the element because it is kept relative to it: a rigid link holds the
    // distance along the element, a link that is not rigid holds the ratio.
    link->SetPoint(point, rigid);
    return link;
  }

  // GetPoint alone returns the point stored last, so the link is built first to take in the
  // present shape of its element.
  static QelMathPoint2D Built(const QelIDrwAssociativePosition_var& link) {
    QelISpecObject_var(link)->Build();
    return link->GetPoint();
  }

  // This initializer runs after the constructor of the base class, so the view has to exist by
  // then. Each test gets a fresh edge and may reshape or delete it.
  QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {10, 0});
};

TEST_F(AssociativityTest, PositionKeepsItsPlaceOnEachShape) {
  // In the first row, (2, 1) lies at 2/10 of the segment and 1 to its left. On the new segment of
  // length 20 that is 4 up from (5, 5), and left means smaller x, hence (4, 9). The rigid row
  // keeps the distance 2 instead of the ratio, hence (4, 7).
  const struct {
    Shape before;
    QelMathPoint2D point;
    bool rigid;
    Shape after;
    // The circle keeps the angle, so its top point stays on top at 1 + 8 = 9. The point element
    // turns by a quarter, which takes the offset (3, 0) to (0, 3). A segment of length zero has no
    // direction, so the offset (2, 1) is carried over unchanged.
    QelMathPoint2D expected;
  } cases[] = {
      {Shape::Segment({0, 0}, {10, 0}), {2, 1}, false, Shape::Segment({5, 5}, {5, 25}), {4, 9}},
      {Shape::Segment({0, 0}, {10, 0}), {2, 1}, true, Shape::Segment({5, 5}, {5, 25}), {4, 7}},
      {Shape::Circle({0, 0}, 5), {0, 5}, false, Shape::Circle({1, 1}, 8), {1, 9}},
      {Shape::Point({1, 1}), {4, 1}, false, Shape::Point({0, 0}, QelPIBY2), {0, 3}},
      {Shape::Segment({1, 1}, {1, 1}), {3, 2}, false, Shape::Segment({2, 2}, {2, 2}), {4, 3}},
  };
  for (const auto& c : cases) {
    edge->SetShape(c.before);
    const QelIDrwAssociativePosition_var link = Tip(edge, c.point, c.rigid);
    edge->SetShape(c.after);
    // The new shape alone leaves the stored point as it was; the build in the next check moves it.
    EXPECT_EQ(link->GetPoint(), c.point);
    EXPECT_THAT(Built(link), IsAt(c.expected.x, c.expected.y));
  }
}

TEST_F(AssociativityTest, BoundPositionStaysOnItsElementEvenInAnotherView) {
  const QelIView_var other = document.AddView({{100, 0}, 2});
  const QelIDrwAssociativePosition_var link = Tip(AddSegment(other, {0, 0}, {10, 0}), {110, 0});
  // Once it is not free, the link projects what it is given onto its element. At scale 2 the
  // segment covers x from 100 to 120 on the sheet, so (130, 7) is held at the nearer end, (120,
  // 0).
  link->SetFree(false);
  link->SetPoint({130, 7});
  EXPECT_THAT(link->GetPoint(), IsAt(120, 0));
  // The point sits at the end of the segment, 10 units at scale 2, so it lands 20 to the right of
  // the new origin.
  QelDftModelToolbox::FindMakeup(other)->SetPosition({0, 50});
  EXPECT_THAT(Built(link), IsAt(20, 50));
}

// Projected again, a point on a circle moves by rounding errors; a point that was already there
// keeps its coordinates, so that asking again writes nothing.
TEST_F(AssociativityTest, PointAlreadyOnItsElementKeepsItsCoordinates) {
  edge->SetShape(Shape::Circle({0.7936, 2.1165}, 4.37692));
  const QelIDrwAssociativePosition_var link = Tip(edge, {0, 0});
  link->SetFree(false);
  for (int step = 0; step < 100; ++step) {
    // At distance 9 from the centre the point is well outside the radius of 4.37692, so the first
    // call has to project. The steps of 0.1 radian go more than once round the circle.
    link->SetPoint(QelMathPoint2D{0.7936, 2.1165} + QelMathVector2D::FromAngle(step * 0.1) * 9);
    const QelMathPoint2D onCircle = link->GetPoint();
    link->SetPoint(onCircle);
    // The comparison is exact, because a tolerance would let the rounding errors pass.
    EXPECT_EQ(link->GetPoint(), onCircle) << "step " << step;
  }
}

TEST_F(AssociativityTest, LinkBreaksWithEitherElementAndKeepsItsPoint) {
  const QelIDrwGeometry_var second = AddPoint(view, {0, 0});
  const QelIDrwAssociativePosition_var onBoth = Tip(edge, {2, 0});
  // The link now rests on two elements, and losing one of them is enough to break it.
  onBoth->SetElements(edge, second);
  const QelIDrwAssociativePosition_var onEdge = Tip(edge, {3, 0});
  // A view is refused as a target, and the link keeps its edge: it breaks further down only when
  // the edge is deleted.
  EXPECT_EQ(onEdge->Attach(view), kQelFail);

  QelDeleteFeature(second);
  EXPECT_TRUE(onBoth->IsBroken());
  EXPECT_FALSE(onEdge->IsBroken());
  QelDeleteFeature(edge);
  EXPECT_TRUE(onEdge->IsBroken());
  // With no element left to follow, a build leaves the last point in place.
  EXPECT_THAT(Built(onEdge), IsAt(3, 0));
}

TEST_F(AssociativityTest, ExternalIsolationCutsOnlyLinksIntoOtherDocuments) {
  DraftingDocument other;
  const QelIDrwAssociativePosition_var inside = Tip(edge, {});
  // This point belongs to a view of the second document, so its link is the one that crosses
  // between documents.
  const QelIDrwAssociativePosition_var outside = Tip(AddPoint(other.AddView(), {}), {});
  for (const QelIAnnIsolate_var link : {inside, outside}) {
    link->Isolate(QelIAnnIsolate::ModeToIsolate::External);
  }
  EXPECT_FALSE(inside->IsBroken());
  EXPECT_TRUE(outside->IsBroken());
}

TEST_F(AssociativityTest, OrientationGivesTheFootAndTheNormal) {
  const QelIDrwAssociativeOrientation_var link = NewFeature(DfDrwAssociativeOrientation);
  QelList<QelMathPoint2D> feet;
  QelList<QelMathDirection2D> normals;
  // Before an element is set both calls fail and add nothing to the lists, which end up with
  // exactly two entries.
  EXPECT_EQ(link->Compute(), kQelFail);
  EXPECT_EQ(link->GetCandidates(feet, normals), kQelFail);

  // The reference lies past the end of the segment at x = 10, so the foot (14, 0) is taken on the
  // extended line. Against the normal (0, 1) the offset is -3.
  link->SetElement(edge, {14, -3});
  link->Compute();
  link->GetCandidates(feet, normals);
  edge->SetShape(Shape::Circle({0, 0}, 5));
  EXPECT_NEAR(link->SetReference({0, 9}, 0), 0, 1e-9);
  link->SetReference({-9, 0}, 90);
  link->Compute();
  // GetCandidates appends, so the foot on the circle follows the one found on the segment.
  link->GetCandidates(feet, normals);
  EXPECT_THAT(feet, testing::ElementsAre(IsAt(14, 0), IsAt(-5, 0)));
  EXPECT_THAT(normals, testing::ElementsAre(IsAt(0, 1), IsAt(-1, 0)));
  // The reference (-9, 0) is 4 away from the circle, yet the offset is still the -3 from
  // SetElement: a new reference does not change it.
  EXPECT_NEAR(link->GetOffset(), -3, 1e-9);
}

TEST_F(AssociativityTest, AnnotationsFollowOneAnotherAtOnceEvenInACircle) {
  const QelIDrwAnnotation_var first = NewAnnotation("DrwBalloon");
  const QelIDrwAnnotation_var second = NewAnnotation("DrwBalloon");
  const QelIDrwAnnotation_var third = NewAnnotation("DrwBalloon");
  third->SetPosition(0, 7);
  second->SetAssociativePosition(first.Get());
  third->SetAssociativePosition(second.Get());
  // The move passes through second to third with no build in between, and third keeps its
  // distance: (0, 7) becomes (5, 7).
  first->Move(5, 0);
  QelMathPoint2D position;
  third->GetPosition(position.x, position.y);
  EXPECT_THAT(position, IsAt(5, 7));
  // The search goes through second, and only from the follower towards what it follows.
  EXPECT_TRUE(QelTextBasicServices::IsLinkedWithAssocElt(third.Get(), first.Get(), false));
  EXPECT_FALSE(QelTextBasicServices::IsLinkedWithAssocElt(first.Get(), third.Get(), false));

  // This closes the ring. The move and the search below must both come to an end although the
  // links now lead back to their start.
  first->SetAssociativePosition(third.Get());
  first->Move(1, 0);
  EXPECT_FALSE(QelTextBasicServices::IsLinkedWithAssocElt(first.Get(), nullptr, false));
}

TEST_F(AssociativityTest, AdditionalLineStartsShortOfTheNearerEnd) {
  const QelIDrwAnnotation_var annotation = NewAnnotation("DrwBalloon");
  const auto lineTo = [&](QelMathPoint2D tip) {
    return QelDftAnnotationToolBox::GetAdditionnalLine(annotation, tip,
                                                       QelMathTransformation2D::Scaling(2), 1);
  };
  EXPECT_FALSE(lineTo({30, 0}));
  annotation->SetAssociativePosition(edge.Get());
  // The scaling takes the end of the edge from x = 10 to 20, and the line starts 1 beyond it, at
  // 21. The tip itself is not scaled.
  EXPECT_THAT(lineTo({30, 0}), testing::Optional(IsAt(21, 0)));
  EXPECT_THAT(lineTo({-6, 0}), testing::Optional(IsAt(-1, 0)));
  // No line is given for a tip between the ends, for one within the gap of 1 (20.5 lies before
  // 21), or for one beside the line of the edge.
  EXPECT_FALSE(lineTo({15, 0}));
  EXPECT_FALSE(lineTo({20.5, 0}));
  EXPECT_FALSE(lineTo({30, 4}));
}

TEST_F(AssociativityTest, GeometryProposesAPlaceForATextAndItsLeader) {
  const QelIDrwAttachTarget::Proposal proposal =
      QelIDrwAttachTarget_var(edge)->ProposePlacement({}, true);
  // The leader ends at the middle of the edge, and the text goes 10 above it.
  EXPECT_THAT(proposal.textPosition, testing::Optional(IsAt(5, 10)));
  EXPECT_THAT(proposal.leaderEnd, testing::Optional(IsAt(5, 0)));
}

}  // namespace
