/*
 * Hands corners, row heights and column widths to the table services and checks the points laid
 * round the table, the anchor chosen among them and the end set off from that anchor. The tests
 * share one turned table, so code that takes rows for horizontal shows up in the coordinates.
 * Numbers that are not finite or exceed the bound must give kQelInvalidArg and leave the outputs
 * as they were, whereas a wrong number of corners is answered in other ways.
 */
#include <limits>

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
  // An edge has the middle of each row or column and the boundaries between them: 2 * 3 - 1 = 5
  // along the columns and 2 * 2 - 1 = 3 along the rows. Two edges of each kind make 16, after the
  // four corners.
  ASSERT_THAT(points.Items(), SizeIs(4 + 16));
  EXPECT_THAT(std::vector(points.begin(), points.begin() + 4),
              ElementsAre(IsAt(0, 0), IsAt(0, 90), IsAt(-20, 90), IsAt(-20, 0)));
  // Along the first edge: the middle of each column, with the boundary between them.
  EXPECT_THAT(std::vector(points.begin() + 4, points.begin() + 9),
              ElementsAre(IsAt(0, 15), IsAt(0, 30), IsAt(0, 45), IsAt(0, 60), IsAt(0, 75)));
  // The list counts from 1, so the second edge starts at 4 + 5 + 1 = 10 with the middle of the
  // first row.
  EXPECT_THAT(points[10], IsAt(-5, 90));
  // The last edge starts at 4 + 5 + 3 + 5 + 1 = 18 and runs back towards the first corner, so its
  // first point is 5 away from (-20, 0).
  EXPECT_THAT(points[18], IsAt(-15, 0));
}

TEST(TablePoints, OnlyTheCornersOrNothingForBadCorners) {
  // The list starts with one point, which shows that the call appends: 1 + 4 = 5.
  QelList<QelMathPoint2D> points{{1, 1}};
  QelDrwTableServices::GetListPointsAroundTable(kCorners, kRows, kColumns, true, points);
  EXPECT_THAT(points.Items(), SizeIs(5));
  // Three corners are no error: the call succeeds and adds nothing.
  const QelList<QelMathPoint2D> three{{0, 0}, {0, 90}, {-20, 0}};
  EXPECT_EQ(QelDrwTableServices::GetListPointsAroundTable(three, kRows, kColumns, false, points),
            kQelOk);
  EXPECT_THAT(points.Items(), SizeIs(5));
}

TEST(TablePoints, TheNearestPointOrTheOneAskedForWithItsEnd) {
  // Directions and lengths belong to the points by number. With two of each, only the first two
  // points get an end apart from the anchor.
  const QelList<QelMathDirection2D> directions{{1, 0}, {0, 1}};
  const QelRawColldouble lengths{5, 5};
  QelMathPoint2D anchor, end;
  // Number 0 asks for the point nearest to (3, 44), which is (0, 45), the middle of the second
  // column. It lies beyond the two directions, so its end falls on the anchor itself.
  ASSERT_EQ(QelDrwTableServices::GetNearestAnchorPoint(kCorners, kRows, kColumns, directions,
                                                       lengths, false, 0, {3, 44}, anchor, end),
            kQelOk);
  EXPECT_THAT(anchor, IsAt(0, 45));
  EXPECT_THAT(end, IsAt(0, 45));

  // Number 2 is the corner (0, 90); its direction (0, 1) and length 5 put the end at (0, 95). The
  // place given is not needed for this.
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

  // Without corners there is no point to fall back on, so this call fails, unlike the one that
  // lists the points.
  EXPECT_EQ(QelDrwTableServices::GetNearestAnchorPoint({}, kRows, kColumns, directions, lengths,
                                                       false, 1, {}, anchor, end),
            kQelFail);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TablePoints, CornersOrSizesThatAreNoAdmissibleNumbersGiveNoPoints) {
  QelList<QelMathPoint2D> nanCorner = kCorners, farCorner = kCorners;
  nanCorner[3].y = kNaN;
  farCorner[2].x = 1e10;
  // The wide columns total 20 * 9e8 = 1.8e10, although a single one of them is accepted.
  QelRawColldouble nanRow = kRows, infColumn = kColumns, wideColumns;
  nanRow[2] = kNaN;
  infColumn[1] = kInf;
  // Each admissible, yet the edge runs beyond the bound.
  for (int k = 0; k < 20; ++k) wideColumns.Append(9e8);
  // The cases refer to the lists above without copying them, so those lists must live as long as
  // the loop.
  const struct {
    const char* name;
    const QelList<QelMathPoint2D>& corners;
    const QelRawColldouble &rows, &columns;
  } kCases[] = {{"corner no number", nanCorner, kRows, kColumns},
                {"corner beyond the bound", farCorner, kRows, kColumns},
                {"row no number", kCorners, nanRow, kColumns},
                {"column infinite", kCorners, kRows, infColumn},
                {"edge beyond the bound", kCorners, kRows, wideColumns}};
  const QelList<QelMathDirection2D> directions{{1, 0}};
  const QelRawColldouble lengths{5};
  for (const auto& [name, corners, rows, columns] : kCases) {
    // The one point already in the list shows whether a refused call has appended something before
    // it noticed the bad number.
    QelList<QelMathPoint2D> points{{1, 1}};
    EXPECT_EQ(QelDrwTableServices::GetListPointsAroundTable(corners, rows, columns, false, points),
              kQelInvalidArg)
        << name;
    EXPECT_THAT(points.Items(), SizeIs(1)) << name;
    // Values that no case could produce by chance, so an output written before the refusal is
    // noticed.
    QelMathPoint2D anchor{7, 7}, end{7, 7};
    EXPECT_EQ(QelDrwTableServices::GetNearestAnchorPoint(corners, rows, columns, directions,
                                                         lengths, false, 0, {}, anchor, end),
              kQelInvalidArg)
        << name;
    EXPECT_THAT(anchor, IsAt(7, 7)) << name;
    EXPECT_THAT(end, IsAt(7, 7)) << name;
  }
}

TEST(TablePoints, ADirectionLengthOrPointThatIsNoNumberGivesNoAnchor) {
  QelList<QelMathDirection2D> nanDirection{{1, 0}, {0, 1}};
  nanDirection[1].y = kNaN;
  const QelList<QelMathDirection2D> up{{1, 0}, {0, 1}};
  // Just inside the bound, so the length is accepted by itself. Only the end, 90 further up, goes
  // beyond it.
  const double largest = GetDrwTolerance(QelDrwTolerance::MaxMagnitude) - 1;
  // The cases ask for point 2 by number, yet a bad length for point 1 and an infinite place,
  // neither of them needed for that point, are refused too. The whole input has to be checked, not
  // just the part in use.
  const struct {
    const char* name;
    QelList<QelMathDirection2D> directions;
    QelRawColldouble lengths;
    QelMathPoint2D point;
  } kCases[] = {{"direction no number", nanDirection, {5, 5}, {}},
                {"length no number", up, {kNaN, 5}, {}},
                {"length beyond the bound", up, {5, 1e300}, {}},
                {"point infinite", up, {5, 5}, {-kInf, 0}},
                // The second point is (0, 90): its end lies beyond the bound.
                {"end beyond the bound", up, {5, largest}, {}}};
  for (const auto& [name, directions, lengths, point] : kCases) {
    QelMathPoint2D anchor{7, 7}, end{7, 7};
    EXPECT_EQ(QelDrwTableServices::GetNearestAnchorPoint(kCorners, kRows, kColumns, directions,
                                                         lengths, false, 2, point, anchor, end),
              kQelInvalidArg)
        << name;
    EXPECT_THAT(anchor, IsAt(7, 7)) << name;
    EXPECT_THAT(end, IsAt(7, 7)) << name;
  }
}

}  // namespace
