#include "QelDrwTableServices.h"

#include "tests/support/Geometry.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// A table of two rows of 10 and three columns of 30, turned by a quarter turn: its width runs up.
const QelList<QelMathPoint2D> kCorners{{0, 0}, {0, 90}, {-20, 0}, {-20, 90}};
const QelRawColldouble kRows{10, 10};
const QelRawColldouble kColumns{30, 30, 30};

TEST(TablePoints, TheCornersComeFirstThenTheEdgesRoundTheTable) {
  QelList<QelMathPoint2D> points;
  ASSERT_EQ(QelDrwTableServices::GetListPointsAroundTable(kCorners, kRows, kColumns, false, points),
            kQelOk);
  ASSERT_THAT(points.Items(), SizeIs(4 + 16));
  EXPECT_THAT(std::vector(points.begin(), points.begin() + 4),
              ElementsAre(IsAt(0, 0), IsAt(0, 90), IsAt(-20, 90), IsAt(-20, 0)));
  // Along the first edge: the middle of each column, with the boundary between them.
  EXPECT_THAT(std::vector(points.begin() + 4, points.begin() + 9),
              ElementsAre(IsAt(0, 15), IsAt(0, 30), IsAt(0, 45), IsAt(0, 60), IsAt(0, 75)));
  EXPECT_THAT(points[10], IsAt(-5, 90));
  EXPECT_THAT(points[18], IsAt(-15, 0));
}

TEST(TablePoints, OnlyTheCornersOrNothingForBadCorners) {
  QelList<QelMathPoint2D> points{{1, 1}};
  QelDrwTableServices::GetListPointsAroundTable(kCorners, kRows, kColumns, true, points);
  EXPECT_THAT(points.Items(), SizeIs(5));
  const QelList<QelMathPoint2D> three{{0, 0}, {0, 90}, {-20, 0}};
  EXPECT_EQ(QelDrwTableServices::GetListPointsAroundTable(three, kRows, kColumns, false, points),
            kQelOk);
  EXPECT_THAT(points.Items(), SizeIs(5));
}

TEST(TablePoints, TheNearestPointOrTheOneAskedForWithItsEnd) {
  const QelList<QelMathDirection2D> directions{{1, 0}, {0, 1}};
  const QelRawColldouble lengths{5, 5};
  QelMathPoint2D anchor, end;
  ASSERT_EQ(QelDrwTableServices::GetNearestAnchorPoint(kCorners, kRows, kColumns, directions,
                                                       lengths, false, 0, {3, 44}, anchor, end),
            kQelOk);
  EXPECT_THAT(anchor, IsAt(0, 45));
  EXPECT_THAT(end, IsAt(0, 45));

  ASSERT_EQ(QelDrwTableServices::GetNearestAnchorPoint(kCorners, kRows, kColumns, directions,
                                                       lengths, false, 2, {}, anchor, end),
            kQelOk);
  EXPECT_THAT(anchor, IsAt(0, 90));
  EXPECT_THAT(end, IsAt(0, 95));

  // Beyond the points, the first.
  ASSERT_EQ(QelDrwTableServices::GetNearestAnchorPoint(kCorners, kRows, kColumns, directions,
                                                       lengths, true, 9, {}, anchor, end),
            kQelOk);
  EXPECT_THAT(anchor, IsAt(0, 0));
  EXPECT_THAT(end, IsAt(5, 0));

  EXPECT_EQ(QelDrwTableServices::GetNearestAnchorPoint({}, kRows, kColumns, directions, lengths,
                                                       false, 1, {}, anchor, end),
            kQelFail);
}

}  // namespace
