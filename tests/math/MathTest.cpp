/*
 * Checks the geometry types on small cases worked out by hand: directions, lines, circles,
 * matrices, planes and maps between frames. Many of the cases are degenerate, such as zero
 * vectors, parallel lines or maps that cannot be inverted, and show how each type reports that it
 * has no answer.
 */
#include "platform/math/QelMatrix.h"
#include "tests/support/Geometry.h"
#include "tests/support/Test.h"

namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using Map = QelMathTransformation2D;

// Not-a-number and infinite components count as having no direction. Angles are signed: from the y
// axis to the x axis is a clockwise quarter turn, hence negative.
TEST(Math, AVectorWithoutDirectionNormalisesToZero) {
  EXPECT_TRUE(QelMathDirection2D(0, 0).IsZero());
  EXPECT_TRUE(QelMathDirection2D(NAN, 1).IsZero());
  EXPECT_TRUE(QelMathDirection(INFINITY, 0, 0).IsZero());
  EXPECT_THAT(QelMathDirection2D(3, -4), IsAt(0.6, -0.8));
  EXPECT_DOUBLE_EQ(QelMathDirection2D(0, 1).AngleTo({1, 0}), -QelPIBY2);
}

// Parameters are counted in lengths of the line, which is 2 here: (7 - 1) / 2 = 3. A line whose
// ends coincide falls back on the x direction.
TEST(Math, ALineProjectsAndIntersectsBeyondItsEnds) {
  const QelMathLine2D line({1, 1}, {3, 1});
  EXPECT_THAT(line.Project({7, 4}), IsAt(7, 1));
  EXPECT_DOUBLE_EQ(line.GetParameter({7, 4}), 3);
  EXPECT_DOUBLE_EQ(line.DistanceTo({7, 4}), 3);

  // They meet at (5, 1): (5 - 1) / 2 = 2 on this line and (9 - 1) / 2 = 4 on the other.
  const auto meeting = line.Intersect(QelMathLine2D({5, 9}, {5, 7}));
  ASSERT_TRUE(meeting);
  EXPECT_DOUBLE_EQ(meeting->onThis, 2);
  EXPECT_DOUBLE_EQ(meeting->onOther, 4);
  EXPECT_FALSE(line.Intersect(QelMathLine2D::Along({0, 5}, {-2, 0})));
  EXPECT_THAT(QelMathLine2D({2, 2}, {2, 2}).GetDirection(), IsAt(1, 0));
}

TEST(Math, ACircleIsCutWithinTheSegmentOnly) {
  const QelMathCircle2D circle{{0, 0}, 5};
  // At y = 3 the circle is cut at x = -4 and 4, which is 4/16 and 12/16 of the way from -8 to 8.
  // The next segment starts at x = 0 and misses the first cut; a tangent counts once.
  EXPECT_THAT(circle.Intersect({{-8, 3}, {8, 3}}), ElementsAre(DoubleEq(0.25), DoubleEq(0.75)));
  EXPECT_THAT(circle.Intersect({{0, 3}, {8, 3}}), ElementsAre(DoubleEq(0.5)));
  EXPECT_THAT(circle.Intersect({{-1, 5}, {1, 5}}), ElementsAre(DoubleEq(0.5)));
  EXPECT_THAT(circle.Intersect({{0, 0}, {1, 1}}), IsEmpty());
}

TEST(Math, AProductAppliesItsLeftFactorFirst) {
  const Qel3x3Matrix matrix =
      Qel3x3Matrix(Map::Rotation(QelPIBY2)) * Map::Scaling(2) * Map::Translation({10, 0});
  // (1, 0) turns to (0, 1), doubles to (0, 2), then moves to (10, 2).
  EXPECT_THAT(matrix.Apply(QelMathPoint2D{1, 0}), IsAt(10, 2));
  EXPECT_THAT(matrix.Inverse()->Apply(QelMathPoint2D{10, 2}), IsAt(1, 0));
  EXPECT_FALSE(Map::Scaling(0).Inverse());
  EXPECT_THAT(Map::Mirror({{0, 1}, {1, 2}}).Apply(QelMathPoint2D{2, 0}), IsAt(-1, 3));
}

TEST(Math, APlaneSquaresItsAxesAndRefusesParallelOnes) {
  QelMathPlane plane({0, 0, 5}, {0, 2, 0}, {0, 1, 1});
  // The refused axes must leave the plane as it was: the next lines still use y and z, made square
  // and of unit length from the axes given first.
  EXPECT_EQ(plane.SetVectors({1, 1, 0}, {-2, -2, 0}), kQelFail);
  EXPECT_EQ(plane.EvalPoint(1, 2), (QelMathPoint{0, 1, 7}));
  EXPECT_THAT(plane.Project({9, 1, 7}), IsAt(1, 2));
}

TEST(Math, AMapBetweenFramesKeepsCoordinatesAlsoInAMirroredFrame) {
  // Axes that are neither of unit length nor square, and turn clockwise.
  const QelMathFrame2D skewed{{5, 1}, {0, -2}, {-1, 1}};
  const auto toSkewed = Map::BetweenFrames(skewed);
  ASSERT_TRUE(toSkewed.has_value());
  // Three steps along the first axis and half a step along the second must come out as (3, 0.5),
  // whatever the axes' lengths.
  EXPECT_THAT(toSkewed->Apply(QelMathPoint2D{5, 1} + QelMathVector2D{0, -2} * 3 +
                              QelMathVector2D{-1, 1} * 0.5),
              IsAt(3, 0.5));
  const QelMathFrame2D unit{{-1, 2}, {1, 0}, {0, 1}};
  // The point is one step along the first skewed axis, so it lands one step along the unit frame's
  // x axis: (-1, 2) + (1, 0).
  EXPECT_THAT(Map::BetweenFrames(skewed, unit)->Apply(QelMathPoint2D{5, -1}), IsAt(0, 2));
  EXPECT_FALSE(Map::BetweenFrames({{0, 0}, {1, 1}, {2, 2}}).has_value());
}

}  // namespace
