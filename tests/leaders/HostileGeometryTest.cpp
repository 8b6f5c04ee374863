// Maps of the plane that cannot be applied, and elements that lie where no sheet can show them:
// moves and links refuse them before they write anything, and what follows an element that comes
// to lie so stays where it was.

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "QelDftArrowFactory.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIMove2D.h"
#include "tests/leaders/LeaderFixture.h"
#include "tests/support/Recorder.h"

using testing::ElementsAre;
using enum DftArrowExtremity;
using Transformation = QelMathTransformation2D;

namespace {

// NaN compares false with everything, itself included, so a range check must be written so that a
// failed comparison refuses the value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The name goes into the trace, so that a failure in a loop tells which map caused it.
struct NamedTransformation {
  const char* name;
  Transformation transformation;
};

/// Maps whose numbers are not admissible, or that flatten the plane.
const NamedTransformation kBadTransformations[] = {
    {"translation 1e300", Transformation::Translation({1e300, 0})},
    {"translation NaN", Transformation::Translation({0, kNaN})},
    {"translation infinite", Transformation::Translation({-kInfinity, 0})},
    {"first axis infinite", Transformation({kInfinity, 0}, {0, 1})},
    {"second axis 1e300", Transformation({1, 0}, {0, 1e300})},
    {"first axis NaN", Transformation({kNaN, 0}, {0, 1})},
    {"zero first axis", Transformation({0, 0}, {0, 1})},
    {"zero second axis", Transformation({1, 0}, {0, 0})},
    {"parallel axes", Transformation({1, 1}, {2, 2})},
    {"scaled to nothing", Transformation::Scaling(0)},
};

}  // namespace

// Fixture for input that must be refused or ridden out. The tests record points, positions and
// angles, apply something that cannot be used, and compare. Many then apply something valid, which
// shows that the object was left in working order and not merely frozen.
class HostileGeometryTest : public LeaderFixture {
 protected:
  // The handle keeps a deleted element reachable, which the deleted segment in the list depends
  // on.
  struct NamedElement {
    std::string name;
    QelBaseUnknown_var element;
  };

  /// Elements that no point can be picked on: geometry that lies where no sheet can show it, a
  /// deleted segment and the sheet.
  std::vector<NamedElement> BadElements() const {
    // Created like any other segment and then deleted, so its handle is valid but its feature is
    // gone.
    const QelIDrwGeometry_var gone = AddSegment(view, {0, 40}, {40, 40});
    QelDeleteFeature(gone);
    return {{"NaN point", AddPoint(view, {kNaN, 5})},
            {"point with a NaN direction", AddGeometry(QelDrwShape::Point({5, 5}, kNaN))},
            {"segment at 1e300", AddSegment(view, {0, 0}, {1e300, 0})},
            {"infinite segment", AddSegment(view, {0, 0}, {0, kInfinity})},
            {"circle of radius 1e300", AddCircle(view, {0, 0}, 1e300)},
            {"deleted segment", gone},
            {"sheet", document.Sheet()}};
  }

  // Takes any shape, including ones with NaN or infinite numbers, which the view accepts as
  // geometry. The refusal is expected later, when something is to be linked to it.
  QelIDrwGeometry_var AddGeometry(const QelDrwShape& shape) const {
    return QelIDrwGeometryFactory_var(view)->CreateGeometry(shape);
  }

  /// From its head at (10, 1) to its tail at (10, 19).
  QelIDftArrow_var NewArrow(QelBaseUnknown* headElement = nullptr) const {
    // Creation must succeed even with a head element that cannot be linked. The head then stays at
    // the point given.
    QelIDftArrow_var arrow;
    EXPECT_EQ(QelDftArrowFactory(view).CreateArrow(
                  {.head = {XY{{10, 1}}, QelSymbolType::Automatic, headElement},
                   .tail = {XY{{10, 19}}, QelSymbolType::Automatic, nullptr}},
                  arrow.Out()),
              kQelOk);
    return arrow;
  }

  static QelMathPoint2D PositionOf(const QelIDrwAnnotation_var& annotation) {
    QelMathPoint2D position;
    annotation->GetPosition(position.x, position.y);
    return position;
  }

  // Starts at -1 so that a mode that was never written stands out.
  static int ScaleModeOf(const QelIDrwTextProperties_var& properties) {
    int mode = -1;
    properties->GetScaleMode(mode);
    return mode;
  }

  // An element that can be linked, for the cases where something else is to be at fault.
  QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {40, 0});
};

TEST_F(HostileGeometryTest, AnEquivalentMoveRefusesAMapThatCannotBeAppliedAndWritesNothing) {
  const QelIDrwText_var text = NewTextWithLeader(u"Note", {50, 30}, {10, 3});
  // The same text seen through another interface, so its position can be read back from text after
  // each EquivMove.
  const QelIDftEquivMatrixForExplode_var explode = text;
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  const Points points = PointsOf(leader);
  const int scaleMode = ScaleModeOf(text);
  // The maps that flatten the plane have finite numbers but no inverse: axes (1, 1) and (2, 2)
  // give 1 * 2 - 1 * 2 = 0. Checking the numbers alone would not stop them.
  for (const auto& [name, transformation] : kBadTransformations) {
    SCOPED_TRACE(name);
    EXPECT_EQ(explode->EquivMove(transformation), kQelInvalidArg);
    EXPECT_THAT(PositionOf(text), IsAt(50, 30));
    EXPECT_EQ(PointsOf(leader), points);
    // The scale that a text out of a ditto keeps is not chosen either.
    EXPECT_EQ(ScaleModeOf(text), scaleMode);
  }
  // A map that keeps the position but takes the tip of the leader beyond what a sheet can show is
  // refused as well.
  EXPECT_EQ(explode->EquivMove(Transformation::Scaling(3e7, {50, 30})), kQelInvalidArg);
  // The scaling is centred on (50, 30), so the text would stay in place. The tip at (10, 3) is 40
  // to the left and 27 below, and would land near x = -1.2e9. All points have to be checked before
  // the first is written.
  EXPECT_THAT(PositionOf(text), IsAt(50, 30));
  EXPECT_EQ(PointsOf(leader), points);

  // A plain shift still works after all the refusals, and it takes the text and its leader along
  // together.
  EXPECT_EQ(explode->EquivMove(Transformation::Translation({1, 2})), kQelOk);
  EXPECT_THAT(PositionOf(text), IsAt(51, 32));
  EXPECT_THAT(leader->GetPoint(1), IsAt(11, 5));
}

// Move gives no result to check here, so the only evidence is that the points and positions are
// unchanged. Arrow, leader and text are each moved by themselves, since each has its own Move.
TEST_F(HostileGeometryTest, AMoveByAMapThatCannotBeAppliedMovesNothing) {
  const QelIDftArrow_var arrow = NewArrow();
  const QelIDrwText_var text = NewTextWithLeader(u"Note", {50, 30}, {10, 3});
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  const Points leaderPoints = PointsOf(leader);
  for (const auto& [name, transformation] : kBadTransformations) {
    SCOPED_TRACE(name);
    QelIMove2D_var(arrow)->Move(transformation);
    EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 1), IsAt(10, 19)));
    QelIMove2D_var(leader)->Move(transformation);
    EXPECT_EQ(PointsOf(leader), leaderPoints);
    QelIMove2D_var(text)->Move(transformation);
    EXPECT_THAT(PositionOf(text), IsAt(50, 30));
  }
  // The arrow still answers a valid map, with both ends shifted by (1, 2).
  QelIMove2D_var(arrow)->Move(Transformation::Translation({1, 2}));
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(11, 3), IsAt(11, 21)));
}

TEST_F(HostileGeometryTest, AnArrowEndIsNeitherLinkedNorMovedToAnElementThatCannotBePickedOn) {
  for (const auto& [name, element] : BadElements()) {
    SCOPED_TRACE(name);
    // The bad element is given for the head at creation. The arrow is made all the same, with its
    // head free at (10, 1).
    const QelIDftArrow_var arrow = NewArrow(element.Get());
    EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 1), IsAt(10, 19)));

    // The tail must not go to (3, 4) as a fallback. An element that cannot be picked on refuses
    // the whole call, point included.
    EXPECT_EQ(arrow->SetPointedElement(element.Get(), XY{{3, 4}}, Tail), kQelInvalidArg);
    EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 1), IsAt(10, 19)));
    QelBaseUnknown* pointed = nullptr;
    EXPECT_EQ(arrow->GetPointedElement(&pointed, Tail), kQelFail);
    QelDeleteFeature(arrow);
  }
  // Neither creating the arrows nor tying their tails may leave a link feature in the document.
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 0);
  // Nor through a point that cannot be drawn.
  const QelIDftArrow_var arrow = NewArrow();
  // The element is a good one here, so the refusal can only come from the NaN in the point.
  EXPECT_EQ(arrow->SetPointedElement(edge.Get(), XY{{kNaN, 4}}, Tail), kQelInvalidArg);
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 1), IsAt(10, 19)));
}

TEST_F(HostileGeometryTest, ALeaderTipIsNeitherLinkedNorMovedToAnElementThatCannotBePickedOn) {
  const QelIDrwText_var text = NewTextWithLeader(u"Note", {50, 30}, {10, 3});
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  for (const auto& [name, element] : BadElements()) {
    SCOPED_TRACE(name);
    // Two ways to link a tip, through different interfaces, must both refuse. The tip is read
    // after both calls, so a move by either one shows.
    EXPECT_EQ(leader->CreatePointAssoc(element.Get(), 0, 0), kQelInvalidArg);
    EXPECT_EQ(QelIDftLeader_var(leader)->SetPointedElement(element.Get()), kQelInvalidArg);
    EXPECT_THAT(leader->GetPoint(1), IsAt(10, 3));
  }
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 0);
}

TEST_F(HostileGeometryTest, FollowersOfAnElementThatComesToLieBeyondTheSheetStay) {
  const QelIDrwGeometry_var circle = AddCircle(view, {0, 0}, 10);
  // The tip is given at (20, 0), off the circle. Linking it brings it to (10, 0), the nearest
  // point on the circle.
  const QelIDrwText_var text = NewTextWithLeader(u"Note", {50, 30}, {20, 0});
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(text)->GetLeader(1);
  ASSERT_EQ(QelIDftLeader_var(leader)->SetPointedElement(circle.Get()), kQelOk);
  // The tag sits 5 above the top of the circle, and the link has to remember that distance.
  const QelIDrwAnnotation_var tag = NewText("Tag", {0, 15});
  ASSERT_EQ(tag->SetAssociativePosition(circle.Get()), kQelOk);
  EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));

  // The three shapes differ in what is bad: a radius too large, a centre too far away and a centre
  // that is not a number.
  for (const QelDrwShape& shape :
       {QelDrwShape::Circle({0, 0}, 1e300), QelDrwShape::Circle({1e300, 0}, 10),
        QelDrwShape::Circle({kNaN, 0}, 10)}) {
    // Each bad shape follows the last without a good one between them, so the followers must keep
    // their place through several updates in a row.
    circle->SetShape(shape);
    document.Update();
    EXPECT_THAT(leader->GetPoint(1), IsAt(10, 0));
    EXPECT_THAT(PositionOf(tag), IsAt(0, 15));
  }
  // Once it lies on the sheet again they follow it.
  circle->SetShape(QelDrwShape::Circle({0, 0}, 20));
  document.Update();
  EXPECT_THAT(leader->GetPoint(1), IsAt(20, 0));
  // The top of the circle is now at y = 20, and the tag is again 5 above it. The distance survived
  // the bad shapes.
  EXPECT_THAT(PositionOf(tag), IsAt(0, 25));
}

TEST_F(HostileGeometryTest, AnEarlierCoordinateDimensionIsPickedOnlyWhereAPointCanBe) {
  const QelIAnnFactory_var factory = view;
  constexpr double kPoint[] = {20, 30, 0}, kPosition[] = {40, 50};
  // BadElements creates features of its own, so it must be called before they are counted.
  const std::vector<NamedElement> elements = BadElements();
  const int features = document.Document().ListFeatures().Size();
  for (const auto& [name, element] : elements) {
    SCOPED_TRACE(name);
    QelIDrwCoordDimension_var dimension;
    EXPECT_EQ(factory->CreateDrwCoordDimension(kPoint, element.Get(), kPosition, dimension, false),
              kQelInvalidArg);
    EXPECT_FALSE(dimension);
  }
  // A refused dimension must not leave a half-made feature in the document.
  EXPECT_EQ(document.Document().ListFeatures().Size(), features);

  // No element, the view itself and a sound segment are all accepted, so the refusals above are
  // not just a demand for geometry.
  for (const QelBaseUnknown_var& element :
       {QelBaseUnknown_var(), QelBaseUnknown_var(view), QelBaseUnknown_var(edge)}) {
    QelIDrwCoordDimension_var dimension;
    EXPECT_EQ(factory->CreateDrwCoordDimension(kPoint, element.Get(), kPosition, dimension, false),
              kQelOk);
    EXPECT_TRUE(dimension);
  }
}

// Three things are tied to each element: a leader by direction, a leader that carries its text,
// and the orientation of a second text. All must hold still while the element is bad, and the
// links must outlast it.
TEST_F(HostileGeometryTest, WhatIsOrientedOnAnElementThatComesToLieBeyondTheSheetStays) {
  constexpr int kDirectionOnly = 0;
  constexpr int kWithOffset = 1;
  // Each element takes the tip of a leader from (0, 20) to the foot of the perpendicular on it,
  // then lies where no sheet can show it, then lies on the sheet again.
  const struct {
    const char* name;
    QelDrwShape shape;
    // Where the tip lands. For the circle of radius 10 it is (0, 10), straight below (0, 20), and
    // for a point element it is the point itself.
    QelMathPoint2D foot;
    QelDrwShape bad;
    QelDrwShape again;
    QelMathPoint2D footAgain;
  } kCases[] = {
      {"circle of radius NaN",
       QelDrwShape::Circle({0, 0}, 10),
       {0, 10},
       QelDrwShape::Circle({0, 0}, kNaN),
       QelDrwShape::Circle({0, 0}, 5),
       {0, 5}},
      {"circle of radius 1e300",
       QelDrwShape::Circle({0, 0}, 10),
       {0, 10},
       QelDrwShape::Circle({0, 0}, 1e300),
       QelDrwShape::Circle({0, 0}, 5),
       {0, 5}},
      {"point moved to NaN",
       QelDrwShape::Point({5, 0}),
       {5, 0},
       QelDrwShape::Point({kNaN, 0}),
       QelDrwShape::Point({8, 0}),
       {8, 0}},
      {"segment starting at infinity",
       QelDrwShape::Segment({-40, 0}, {40, 0}),
       {0, 0},
       QelDrwShape::Segment({-kInfinity, 0}, {40, 0}),
       QelDrwShape::Segment({-40, -8}, {40, -8}),
       {0, -8}},
  };
  for (const auto& [name, shape, foot, bad, again, footAgain] : kCases) {
    SCOPED_TRACE(name);
    const QelIDrwGeometry_var element = AddGeometry(shape);
    const QelIDrwText_var text = NewText(u"Note", {50, 30});
    // The first point is the tip. Its start at (5, 3) is on none of the feet, so reaching the foot
    // shows that the link moved it.
    const QelIDrwLeader_var leader = AddLeader(text, {{5, 3}, {0, 20}});
    ASSERT_EQ(leader->CreateOrientAssoc(element.Get(), kDirectionOnly), kQelOk);
    // One that carries its text along the element.
    const QelIDrwLeader_var carrier = AddLeader(text, {{60, 3}});
    ASSERT_EQ(carrier->CreateOrientAssoc(element.Get(), kWithOffset), kQelOk);
    const QelIDrwText_var tag = NewText(u"Tag", {30, 30});
    ASSERT_EQ(tag->SetAssociativeOrientation(element.Get()), kQelOk);
    document.Update();
    EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(foot.x, foot.y), IsAt(0, 20)));
    // Taken after the update, once the links have had their effect. Later reads are compared with
    // these values exactly, not within a tolerance.
    const Points carried = PointsOf(carrier);
    const QelMathPoint2D position = PositionOf(text);
    const double angle = tag->GetOrientation();

    element->SetShape(bad);
    document.Update();
    // The text is rebuilt as well as the document updated, so a bad shape is met on both paths.
    Build(text);
    EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(foot.x, foot.y), IsAt(0, 20)));
    EXPECT_EQ(PointsOf(carrier), carried);
    EXPECT_EQ(PositionOf(text), position);
    EXPECT_EQ(tag->GetOrientation(), angle);
    const Recorder drawn(text);
    EXPECT_TRUE(drawn.HasSegment(foot, {0, 20}));
    // A NaN or infinite coordinate could slip into a stroke even while the stored points are
    // right, so the drawing is checked by itself.
    for (const Recorder::Contour& stroke : drawn.strokes) {
      EXPECT_TRUE(std::ranges::all_of(stroke.points, &QelMathPoint2D::IsFinite));
    }
    // The links stay, and the leader follows the element once it lies on the sheet again.
    EXPECT_TRUE(leader->GetOrientAssoc());
    EXPECT_TRUE(carrier->GetOrientAssoc());
    // No update of the document here: building the text is enough for the leader to look at its
    // element again.
    element->SetShape(again);
    Build(text);
    EXPECT_THAT(PointsOf(leader), ElementsAre(IsAt(footAgain.x, footAgain.y), IsAt(0, 20)));
    // The next case then starts without the text and tag of this one.
    QelDeleteFeature(text);
    QelDeleteFeature(tag);
  }
}

// A table and a text are oriented along the same circle and moved while its radius is unusable. No
// direction can be found then, so the last good angle has to stay, and likewise the offset in the
// leader's link.
TEST_F(HostileGeometryTest, WhatMovesWhileItsOrientationElementLiesBeyondTheSheetKeepsItsAngle) {
  constexpr int kWithOffset = 1;
  const QelIDrwGeometry_var circle = AddCircle(view, {0, 0}, 10);
  const double corner[] = {20, 20};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTable(corner, 1, 1, 10, 30, table.Out(), nullptr),
            kQelOk);
  const QelIDrwText_var text = NewText(u"Tag", {20, 20});
  // A leader of two points lets its text move; its offset is what a move renews.
  const QelIDrwLeader_var leader = AddLeader(text, {{5, 3}, {0, 20}});
  ASSERT_EQ(leader->CreateOrientAssoc(circle.Get(), kWithOffset), kQelOk);
  const QelIDrwAssociativeOrientation_var link = leader->GetOrientAssoc();
  const QelIDrwAnnotation_var annotations[] = {table, text};
  for (const QelIDrwAnnotation_var& annotation : annotations) {
    ASSERT_EQ(annotation->SetAssociativeOrientation(circle.Get()), kQelOk);
    // Across from (20, 20) the circle runs down to the right.
    annotation->Move(0, 0);
    EXPECT_NEAR(annotation->GetOrientation(), -45, 1e-6);
  }
  // Recorded only now, as the moves above may already have renewed the offset.
  const double offset = link->GetOffset();
  const Points points = PointsOf(leader);

  for (const double radius : {kNaN, 1e300}) {
    SCOPED_TRACE(radius);
    circle->SetShape(QelDrwShape::Circle({0, 0}, radius));
    for (const QelIDrwAnnotation_var& annotation : annotations) {
      // Away and back again, so the annotation ends at (20, 20) and the leader's points can be
      // compared with those recorded before.
      annotation->Move(0, -40);
      annotation->Move(0, 40);
      EXPECT_EQ(annotation->GetOrientation(), -45);
    }
    document.Update();
    for (const QelIDrwAnnotation_var& annotation : annotations)
      EXPECT_EQ(annotation->GetOrientation(), -45);
    // A move renews this offset, and one worked out from a NaN radius would spoil the link for
    // good.
    EXPECT_EQ(link->GetOffset(), offset);
    EXPECT_EQ(PointsOf(leader), points);
  }
  // Once the circle lies on the sheet again, a move turns them along it: across from (20, -20)
  // it runs down to the left, which reads as 45.
  circle->SetShape(QelDrwShape::Circle({0, 0}, 5));
  for (const QelIDrwAnnotation_var& annotation : annotations) {
    // One move from (20, 20) to (20, -20) is enough to pick up the new direction, with no update
    // of the document in between.
    annotation->Move(0, -40);
    EXPECT_NEAR(annotation->GetOrientation(), 45, 1e-6);
  }
}
