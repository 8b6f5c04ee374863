/*
 * Builds leader reps from a data struct and checks the primitives they hold, or plays them into a
 * Recorder and checks the strokes, arcs and masks that come out. The 2D leader data starts from
 * Straight, and the tests then alter single fields. A position along a polyline is one number: its
 * whole part counts segments from 1 and its fraction runs along that segment, so 1.2 on (0, 0) to
 * (10, 0) is (2, 0). Gaps and frame crossings share that scale and come as pairs of start and end.
 */
#include "QelAnn3DLeaderRep.h"
#include "QelDrwFrameCrossings.h"
#include "QelDrwLeaderRep.h"

#include "platform/visu/QelVisuToolboxes.h"
#include "tests/support/Geometry.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

using enum QelSymbolType;
using testing::DoubleNear;
using testing::Optional;
using testing::Pointwise;

// A barb of length 2 at 15 degrees reaches 2 * cos 15, about 1.93, along the line. The triangles
// below expect 30 degrees, about 1.73, although Straight asks for 15.
const double kCos15 = std::cos(15 * QelDegreeToRadian);
const double kCos30 = std::cos(30 * QelDegreeToRadian);

// From the origin to (10, 0), with a symbol of size 2.
QelDrwLeaderRepData Straight(QelSymbolType head, int version = 15) {
  return {.points = {{0, 0}, {10, 0}}, .head = {head, {2, 15}}, .version = version};
}

// Needs a rep that is not empty and whose last primitive is of the type asked for. The result
// refers into the rep, so with a temporary rep it must be used within the same expression.
template <class Primitive>
const Primitive& Last(const Qel2DCustomRep& rep) {
  return *rep.GetGP(rep.GetGPSize() - 1)->As<Primitive>();
}

// Relies on the line being the first primitive of the rep, ahead of the end symbols.
const std::vector<QelMathPoint2D>& LineOf(const Qel2DCustomRep& rep) {
  return rep.GetGP(0)->As<Qel2DLineGP>()->GetPoints();
}

TEST(LeaderRep, LeavesItsGapsBlank) {
  QelDrwLeaderRepData data = Straight(None);
  data.points.push_back({10, 10});
  // The first gap blanks x = 2 to 4. The second runs over the bend, from (9, 0) round to (10, 5),
  // so three strokes are left.
  data.gaps = {1.2, 1.4, 1.9, 2.5};
  const Recorder drawn(QelMake<QelDrwLeaderRep>(data));
  EXPECT_EQ(drawn.strokes.size(), 3u);
  EXPECT_TRUE(drawn.HasSegment({0, 0}, {2, 0}));
  EXPECT_TRUE(drawn.HasSegment({4, 0}, {9, 0}));
  EXPECT_TRUE(drawn.HasSegment({10, 5}, {10, 10}));
}

// The rows at versions 2 and 3, 4 and 5, and 9 and 10 sit on either side of a change in drawing. A
// ClosedArrow at version 2 has its line run up to the tip, while at version 3 it becomes a
// SymetricArrow and the line starts behind it, at 1.93.
TEST(LeaderRep, DrawsArrowheadsAsItsVersionDid) {
  const struct {
    QelSymbolType head;
    int version;
    QelSymbolType drawn;
    double length;
    double lineStart;
  } cases[] = {{Automatic, 1, SimpleArrow, 2, 0},
               {ClosedArrow, 2, ClosedArrow, 2 * kCos15, 0},
               {ClosedArrow, 3, SymetricArrow, 2 * kCos15, 2 * kCos15},
               {FilledArrow, 4, FilledArrow, 2 * kCos15, 0},
               {FilledArrow, 5, FilledArrow, 2 * kCos15, 2 * kCos15},
               {WaveArrow, 9, WaveArrow, 2 * kCos15, 0},
               {WaveArrow, 10, WaveArrow, 2, 0},
               {DatumTriangle, 2, ClosedArrow, 2 * kCos30, 0},
               {Triangle, 3, SymetricArrow, 2 * kCos30, 2 * kCos30},
               {FilledTriangle, 15, FilledArrow, 2 * kCos30, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.head) << " at version " << c.version);
    const QelDrwLeaderRep rep(Straight(c.head, c.version));
    EXPECT_EQ(Last<Qel2DArrowSymbolGP>(rep).GetType(), c.drawn);
    EXPECT_NEAR(Last<Qel2DArrowSymbolGP>(rep).GetLength(), c.length, 1e-6);
    EXPECT_THAT(LineOf(rep).front(), IsAt(c.lineStart, 0));
  }
}

TEST(LeaderRep, StopsAtTheEdgeOfAHollowSquare) {
  QelDrwLeaderRepData data = Straight(WhiteFilledSquare);
  data.points.back() = {5, 10};
  const QelDrwLeaderRep rep(data);
  // The square reaches 1 from its centre, so on its way to (5, 10) the line leaves it at y = 1,
  // where x is 0.5.
  EXPECT_THAT(LineOf(rep).front(), IsAt(0.5, 1));
  EXPECT_THAT(rep.GetBoundingElement(), IsBox(-1, 5, -1, 10));
}

TEST(LeaderRep, AimsItsHeadPastPointsThatCoincide) {
  QelDrwLeaderRepData data = Straight(SimpleArrow);
  // The gap opens at the head itself, so the stretch before it has both ends at (0, 0) and gives
  // no direction. The head must take it from a farther point, which makes it point to -x, away
  // from the line.
  data.gaps = {1.0, 1.5};
  EXPECT_EQ(Last<Qel2DArrowSymbolGP>(QelDrwLeaderRep(data)).GetDirection().x, -1);

  // With both points at (3, 4) no direction exists at all, yet the symbols are still placed there.
  data.points = {{3, 4}, {3, 4}};
  data.tail = data.head;
  const QelDrwLeaderRep collapsed(data);
  EXPECT_EQ(collapsed.GetGPSize(), 2);
  EXPECT_THAT(Last<Qel2DSymbolGP>(collapsed).GetCenter(), IsAt(3, 4));

  // Without points there is nothing to attach to, so even the additional line is left out.
  data.points.clear();
  data.head.additionalLine = {{{5, 5}, 1}};
  EXPECT_EQ(QelDrwLeaderRep(data).GetGPSize(), 0);
}

using LeaderRepTest = ViewTest;

TEST_F(LeaderRepTest, KeepsTheAnchorSymbolOnItsBendAndDropsTheTail) {
  QelDrwLeaderRepData data = Straight(None);
  data.points.push_back({10, 10});
  data.gaps = {1.2, 1.4, 2.2, 2.4};
  data.tail = {FilledCircle, {2, 0}};
  data.anchor = {QelLeaderAnchorSymbol::Circle, 5, 2};
  // Without a standard only the line is built, and the missing pointer shows up as one failed
  // check.
  EXPECT_EQ(QelDrwLeaderRep(data).GetGPSize(), 1);
  EXPECT_EQ(TakeFailedChecks("ON POINTER"), 1) << "the symbol needs a standard";

  data.standard = &document.Standard();
  const Recorder drawn(QelMake<QelDrwLeaderRep>(data));
  // A single arc at the bend proves both halves: the anchor symbol is there, and the circle of the
  // tail at (10, 10) is not.
  ASSERT_EQ(drawn.arcs.size(), 1u);
  EXPECT_THAT(drawn.arcs[0].center, IsAt(10, 0));
  EXPECT_DOUBLE_EQ(drawn.arcs[0].Radius(), 2);
}

TEST(LeaderRep, RestylesAllButMasksAndKeepsTheAdditionalLineThin) {
  QelDrwLeaderRepData data = Straight(FilledCircle);
  data.blanking = {true, QelDrwLeaderBlankingMode::AlsoOnGeometry, 1, 0.25};
  data.head.additionalLine = {{{0, 6}, 2}};
  const auto rep = QelMake<QelDrwLeaderRep>(data);
  rep->ApplyVisProperties({.color = QelColor{200, 0, 0}, .lineType = kQelDashedLine, .width = 3});

  const Recorder drawn(rep);
  constexpr int kGeometry = QelDftVisuToolbox::GetVisualPriority(QelDftVisuObjectType::Geometry);
  // (1.5, 0) lies on the line, whose mask covers geometry too. (0, 1.5) lies beside the line,
  // within the head, whose mask hides other things but not geometry.
  EXPECT_TRUE(drawn.IsMasked({1.5, 0}, kGeometry));
  EXPECT_FALSE(drawn.IsMasked({0, 1.5}, kGeometry)) << "the geometry pointed at stays";
  EXPECT_TRUE(drawn.IsMasked({0, 1.5}));
  EXPECT_TRUE(drawn.HasSegment({0, -2}, {0, 6}));
  EXPECT_EQ(drawn.strokes.front().attributes.GetThickness(), 3);
  // The additional line is drawn last. It takes the new colour but not the width of 3.
  EXPECT_EQ(drawn.strokes.back().attributes.GetThickness(), kQelThinLine);
  EXPECT_EQ(drawn.strokes.back().attributes.GetColorRGBA().red, 200);
}

// Expected values are positions on the leader: from (10, 0) to (0, 0) the box is entered at x = 2,
// after 8 of 10, hence 1.8. Hidden stretches are listed segment by segment, so a leader that bends
// inside gives 1.8 to 2 and 2 to 3 unjoined. A null segment counts as hidden whole, even at (3, 0)
// outside the circle of radius 2.
TEST(FrameCrossings, FindTheStretchesInsideAFrame) {
  using Frame = QelDrwFrameType;
  const std::vector<QelMathPoint2D> box{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  const struct {
    const char* what;
    Frame frame;
    std::vector<QelMathPoint2D> leader;
    std::vector<double> hidden;
  } cases[] = {{"ends inside", Frame::Rectangle, {{10, 0}, {0, 0}}, {1.8, 2}},
               {"ends on the near side", Frame::Rectangle, {{10, 0}, {2, 0}}, {}},
               {"ends on the far side", Frame::Rectangle, {{8, 0}, {-2, 0}}, {1.6, 2}},
               {"passes two corners", Frame::Rectangle, {{5, 5}, {-5, -5}}, {1.3, 1.7}},
               {"touches a corner", Frame::Rectangle, {{4, 0}, {0, 4}}, {}},
               {"runs along an edge", Frame::Square, {{10, 2}, {3, 2}, {0, 2}}, {2 + 1.0 / 3, 3}},
               {"bends inside", Frame::FixedCircle, {{0, 10}, {0, 0}, {1, 0}}, {1.8, 2, 2, 3}},
               {"passes a circle", Frame::Circle, {{-5, 0}, {5, 0}}, {1.3, 1.7}},
               {"has a null segment", Frame::Circle, {{10, 0}, {3, 0}, {3, 0}}, {2, 3}},
               {"meets another shape", Frame::Diamond, {{10, 0}, {0, 0}}, {}}};
  for (const auto& c : cases) {
    // Optional also demands that a result exists: a Diamond gives an empty list, which differs
    // from no result.
    EXPECT_THAT(ComputeFrameCrossings(c.leader, box, c.frame),
                Optional(Pointwise(DoubleNear(1e-9), c.hidden)))
        << c.what;
  }
  // Out of a circle through its leftmost point, where the leader ends (with a null segment): the
  // end, found by a move, lies on the circle within rounding, and outside it by the distance.
  const std::vector<QelMathPoint2D> circleBox{{-3.583235502243042, -2.260422945022583},
                                              {5.1706104278564453, -2.260422945022583},
                                              {5.1706104278564453, 6.4934229850769043},
                                              {-3.583235502243042, 6.4934229850769043}};
  const QelMathPoint2D onCircle{-3.583235502243042, 2.1165000200271606};
  const std::vector<QelMathPoint2D> endsOnCircle{
      {-1.4663131713867159, 28.19649963378906}, onCircle, onCircle};
  // The leader enters the circle shortly before its end, at 1.973, and the null segment adds the
  // pair 2 to 3.
  EXPECT_THAT(ComputeFrameCrossings(endsOnCircle, circleBox, Frame::Circle),
              Optional(Pointwise(DoubleNear(1e-9), {1.972933216824658, 2.0, 2.0, 3.0})));
  // Two corners do not make a box, so there is no result.
  EXPECT_FALSE(ComputeFrameCrossings(box, std::span(box).first(2), Frame::Rectangle));
  // 1.7 to 1.9 and 1.8 to 2.0 overlap and become 1.7 to 2.0. The stretches that stay apart are
  // only sorted.
  EXPECT_THAT(MergeInterruptions(std::array{1.1, 1.2, 1.7, 1.9}, std::array{1.3, 1.4, 1.8, 2.0}),
              testing::ElementsAre(1.1, 1.2, 1.3, 1.4, 1.7, 2.0));
}

// The first segment runs along z and would shrink to a point in the plane. The child checked maps
// (10, 0) to (10, 0, 5), so it lies at the height of the second segment.
TEST(LeaderRep3D, SkipsASegmentNormalToThePlaneAndKeepsTheOthers) {
  const std::vector<QelMathPoint> points{{0, 0, 0}, {0, 0, 5}, {10, 0, 5}};
  const QelAnn3DLeaderRep rep(points, {}, nullptr);
  ASSERT_EQ(rep.GetChildren().Size(), 2);
  EXPECT_EQ(QelCast<Qel2DTo3DRep>(rep.GetChildren()[1].Get())->ToSpace({10, 0}), points[2]);
}

}  // namespace
