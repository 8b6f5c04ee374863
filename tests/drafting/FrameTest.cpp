/*
 * Tests the frames around annotation texts: their types and names, the shapes drawn for them, the
 * points where leaders may start, and the masks that blank what lies behind. Anchors and Hidden
 * pass a box and a frame type to the leader toolbox, so the expected values can be worked out by
 * hand. A position along a leader is a number whose whole part counts the points from 1 and whose
 * fraction runs towards the next point: 1.25 is a quarter of the way from the first to the second.
 */
#include <set>

#include "platform/drafting/QelDrwAnnFrameRep.h"
#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/drafting/QelDrwFrameShape.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/feature/QelDocument.h"
#include "tests/support/Geometry.h"
#include "tests/support/Test.h"

namespace {

using enum QelDrwFrameType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using Points = std::vector<QelMathPoint2D>;
using Positions = std::vector<double>;

// The arguments are the x range and then the y range: 20 wide and 10 high, with the centre at (10,
// 5).
const Qel2DBoundingBox kWide(0, 20, 0, 10);
const Qel2DBoundingBox kSquare(-5, 5, -5, 5);

// The 2 is the gap to the text. It shows only for None, as the anchors of a frame lie on its
// outline.
Points Anchors(QelDrwFrameType type, const Qel2DBoundingBox& box,
               QelDrwStandardCode standard = QelDrwStandardCode::Iso) {
  return QelDrwEltWithLeaderToolbox::GetAvailableLeaderAnchorPoints(box, standard, 2, type);
}

// The positions come in pairs, the start and end of a hidden stretch. The vector arrives by value,
// is extended in place and is returned, so the caller's gaps stay as they were.
Positions Hidden(const Points& leader, QelDrwFrameType type, const Qel2DBoundingBox& box,
                 Positions stored = {}) {
  QelDrwEltWithLeaderToolbox::AddInterruptionsForLeaderBlanking(leader, stored, box.Corners(),
                                                                type);
  return stored;
}

// Pointwise compares the lengths too, so a missing or extra gap fails.
auto Are(Positions positions) { return Pointwise(DoubleNear(1e-6), positions); }

TEST(Frame, KeepsItsTypeAndNameInStepAndRefusesWhatItCannotDraw) {
  const auto document = QelMake<QelDocument>();
  const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(document->GetContainer());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetFrameName(), "NoFrame");
  // Name and type describe one value: setting either changes what the other returns.
  EXPECT_EQ(frame->SetFrameName("Variable_Oblong"), kQelOk);
  EXPECT_EQ(frame->GetFrameType(), Oblong);
  EXPECT_EQ(frame->SetFrameType(FixedCircle), kQelOk);
  EXPECT_EQ(QelFrameTypeOf(frame->GetFrameName()), FixedCircle);

  // A refused call must leave the frame untouched. After these codes, the bad name and the NAN
  // below, it still has FixedCircle and its default size.
  for (const int code : {-1, 22, 50, 72, INT32_MIN}) {
    EXPECT_EQ(frame->SetFrameType(QelDrwFrameType{code}), kQelInvalidArg) << code;
  }
  EXPECT_EQ(frame->SetFrameName("Variable_"), kQelInvalidArg);
  EXPECT_EQ(frame->SetSize({5, NAN}), kQelInvalidArg);
  EXPECT_EQ(frame->GetFrameType(), FixedCircle);
  EXPECT_EQ(frame->GetSize(), QelDrwFrameSize());
}

TEST(FrameRep, EveryShapeEnclosesItsTextAndReportsItsTrueBox) {
  // The path runs along both diagonals and the top of the text, 0.01 inside its corners. It has
  // four points, so hidden from 1 to 4 means that the whole path lies inside the shape.
  const Points diagonal = {{0.01, 0.01}, {19.99, 9.99}, {0.01, 9.99}, {19.99, 0.01}};
  for (int code = 1; code <= static_cast<int>(Parallelogram); ++code) {
    SCOPED_TRACE(code);
    const QelDrwFrameData data{.margins = {1, 0.5}, .type = QelDrwFrameType{code}};
    const auto rep = QelDrwAnnFrameRep::CreateFrameRep(kWide, data, {});
    const Qel2DBoundingBox box = rep->GetBox();
    EXPECT_THAT(Hidden(diagonal, data.type, box), Are({1, 4}));
    // The box is taken again after fitting and must match the one reported before; corner 0 is the
    // lower left, corner 2 the upper right.
    rep->FitBoundingElement();
    EXPECT_THAT(rep->GetBox().Corners()[0], IsAt(box.XMin(), box.YMin()));
    EXPECT_THAT(rep->GetBox().Corners()[2], IsAt(box.XMax(), box.YMax()));
  }
  // The default data names no frame, so there is no rep to return.
  EXPECT_FALSE(QelDrwAnnFrameRep::CreateFrameRep(kWide, {}, {}));
}

TEST(FrameRep, AStoredSizeIgnoresTheTextAndTheMaskReachesBeyondIt) {
  // The text box only supplies the centre (10, 5). The circle takes the larger size, 8, as its
  // diameter, hence x from 6 to 14 and y from 1 to 9. The blanking margin adds 1 on every side of
  // the mask.
  QelDrwFrameData data{
      .size = {8, 3}, .extendToFrame = 3, .type = FixedCircle, .blankingMargin = 1};
  data.fillAttributes.SetColorRGBA(kQelWhite);
  const auto rep = QelDrwAnnFrameRep::CreateFrameRep(kWide, data, {});
  EXPECT_EQ(rep->GetBox(), Qel2DBoundingBox(6, 14, 1, 9));
  ASSERT_EQ(rep->GetGPSize(), 3);
  EXPECT_EQ(rep->GetGP(0)->GetFillMode(), QelFillMode::Mask);
  EXPECT_EQ(rep->GetGP(0)->GetBox(), Qel2DBoundingBox(5, 15, 0, 10));
  EXPECT_EQ(rep->GetAttribut(0)->GetPriority(), data.priorities.frameBlanking);

  constexpr QelColor kRed{255, 0, 0};
  // The colour reaches the second element, while the third keeps its black.
  rep->ApplyMeshVisProperties({.color = kRed});
  EXPECT_EQ(rep->GetAttribut(1)->GetColorRGBA(), kRed);
  EXPECT_EQ(rep->GetAttribut(2)->GetColorRGBA(), kQelBlack);
}

TEST(LeaderAnchors, LieOnTheFrameInTheOrderOfItsFamily) {
  // The top row comes first, then the two ends, then the bottom row. The flag points to (0, 5),
  // and its straight edges begin at x = 5.
  EXPECT_THAT(Anchors(LeftFlag, kWide),
              ElementsAre(IsAt(5, 10), IsAt(10, 10), IsAt(20, 10), IsAt(0, 5), IsAt(20, 5),
                          IsAt(5, 0), IsAt(10, 0), IsAt(20, 0)));
  const double d = 5 / std::numbers::sqrt2;
  // The order is clockwise from the left. The diagonal points lie at 45 degrees, about 3.54 from
  // each axis.
  EXPECT_THAT(Anchors(FixedCircle, kSquare),
              ElementsAre(IsAt(-5, 0), IsAt(-d, d), IsAt(0, 5), IsAt(d, d), IsAt(5, 0), IsAt(d, -d),
                          IsAt(0, -5), IsAt(-d, -d)));
  // Corners and middles of sides alternate, clockwise from the lower left corner to the middle of
  // the base.
  EXPECT_THAT(Anchors(Triangle, kWide), ElementsAre(IsAt(0, 0), IsAt(5, 5), IsAt(10, 10),
                                                    IsAt(15, 5), IsAt(20, 0), IsAt(10, 0)));
  // The top, from 5 to 20, is shifted by 5 against the bottom, from 0 to 15, so the middles of the
  // slanted sides lie at x = 2.5 and 17.5.
  EXPECT_THAT(Anchors(Parallelogram, kWide),
              ElementsAre(IsAt(2.5, 5), IsAt(17.5, 5), IsAt(5, 10), IsAt(10, 10), IsAt(20, 10),
                          IsAt(0, 0), IsAt(10, 0), IsAt(15, 0)));
  EXPECT_THAT(Anchors(QelDrwFrameType{-1}, kWide), ElementsAre(IsAt(0, 5), IsAt(20, 5)));
}

TEST(FrameRows, EachShapeIsFoundByItsNameAndGivesAsManyDirectionsAsAnchors) {
  std::set<std::string_view> names;
  // The first row is skipped: it is the fallback for a code without a shape, as the last check
  // shows.
  for (const QelDrwFrameRow& row : kQelFrameRows.subspan(1)) {
    SCOPED_TRACE(row.name);
    // Addresses are compared because the lookup must return this very row. The type with a stored
    // size has its own name but shares the row.
    EXPECT_EQ(&QelFrameRowOf(row.shape), &row);
    EXPECT_TRUE(names.insert(row.name).second);
    EXPECT_EQ(QelFrameTypeOf(*QelFrameNameOf(row.shape)), row.shape);
    const QelDrwFrameType fixed = QelWithStoredSize(row.shape);
    EXPECT_EQ(QelFrameTypeOf(*QelFrameNameOf(fixed)), fixed);
    EXPECT_EQ(&QelFrameRowOf(fixed), &row);

    // Each leader leaves its anchor away from the frame.
    const Points anchors = QelDrwFrameShape(row.shape, kWide).GetAnchorPoints();
    // Anchors and directions are paired by index, so unequal counts have to stop the test before
    // the loop reads past the shorter list.
    ASSERT_EQ(anchors.size(), row.directions.size());
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      EXPECT_NEAR(row.directions[i].SquareNorm(), 1, 1e-12) << i;
      // A positive product means that the direction points away from the centre of the box.
      EXPECT_GT((anchors[i] - kWide.Center()).Dot(row.directions[i]), 0) << i;
    }
    // Only the frame around a whole text imposes a solid line.
    if (row.run.dotted) {
      EXPECT_EQ(row.lineType, kQelDottedLine);
    }
  }
  // The lookup accepts negative codes, and -3 gives the row of Circle. The code 22 has no shape
  // and falls back to the first row.
  EXPECT_EQ(&QelFrameRowOf(QelDrwFrameType{-3}), &QelFrameRowOf(Circle));
  EXPECT_EQ(&QelFrameRowOf(QelDrwFrameType{22}), &kQelFrameRows[0]);
}

TEST(LeaderAnchors, WithoutAFrameKeepTheGapOfTheStandard) {
  // ISO puts the anchors 2 below the lower corners, ANSI 2 beside the box at half its height.
  EXPECT_THAT(Anchors(None, kWide), ElementsAre(IsAt(0, -2), IsAt(20, -2)));
  EXPECT_THAT(Anchors(None, kWide, QelDrwStandardCode::Ansi),
              ElementsAre(IsAt(-2, 5), IsAt(22, 5)));
}

TEST(LeaderBlanking, HidesWhatLiesInsideAndJoinsItWithStoredGaps) {
  // At y = 3 a circle of radius 5 reaches from x = -4 to 4. On a leader from -8 to 8 that is 4/16
  // to 12/16 of the way, hence 1.25 and 1.75.
  EXPECT_THAT(Hidden({{-8, 3}, {8, 3}}, FixedCircle, kSquare), Are({1.25, 1.75}));
  // Half way up from the centre this shape reaches only from x = -2.5 to 2.5, which is 7.5/20 and
  // 12.5/20 of the leader.
  EXPECT_THAT(Hidden({{-10, 2.5}, {10, 2.5}}, QelDrwFrameType{-5}, kSquare), Are({1.375, 1.625}));
  // The rectangle hides from 1.5, where x = 0, to 2.5, where y = 10 on the second piece. The
  // stored gap from 2.4 to 2.8 overlaps this and the two become 1.5 to 2.8; the gap from 1.1 to
  // 1.2 stays apart.
  EXPECT_THAT(Hidden({{-10, 5}, {10, 5}, {10, 15}}, Rectangle, kWide, {1.1, 1.2, 2.4, 2.8}),
              Are({1.1, 1.2, 1.5, 2.8}));
  EXPECT_THAT(Hidden({{-5, -5}, {0, 0}, {20, 0}}, None, kWide), IsEmpty()) << "an underline stays";
}

TEST(Blanking, AnOutlineGrowsOutwardsWhicheverWayItRuns) {
  Points stepped = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  // Each corner moves by 1 in x and in y. At the inward corner (2, 2), outwards means towards (3,
  // 3).
  Points grown = {{-1, -1}, {5, -1}, {5, 3}, {3, 3}, {3, 5}, {-1, 5}};
  EXPECT_EQ(QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(stepped, 1), grown);
  // Run the other way, the outline must still grow and not shrink. The result keeps the order of
  // its input, so the expected points are reversed as well.
  std::ranges::reverse(stepped);
  std::ranges::reverse(grown);
  EXPECT_EQ(QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(stepped, 1), grown);
}

TEST(Blanking, RoundMasksTouchTheirCircleFromOutside) {
  for (const Points& mask :
       {QelDrwBlankingToolbox::GetBlankingPolygonFromCircle({1, 2}, 3),
        QelDrwBlankingToolbox::GetBlankingPolygonFromCircleAndMovable({1, 2}, {-5, 2}, 3)}) {
    // The modulo joins the last corner to the first. A side whose line is exactly one radius from
    // the centre is a tangent, so the mask does not cut into the circle.
    for (std::size_t i = 0; i < mask.size(); ++i) {
      EXPECT_NEAR(QelMathLine2D(mask[i], mask[(i + 1) % mask.size()]).DistanceTo({1, 2}), 3, 1e-9);
    }
  }
}

TEST(Blanking, ASliceLeavesThePointedGeometryClear) {
  // The cut is a band through the origin, across the direction (0, 1) and 1 wide to each side. It
  // leaves y from -5 to -1 as the first piece and 1 to 5 as the second.
  const auto pieces = QelDrwBlankingToolbox::SliceBlankingPolygon(kSquare.Corners(), {}, {0, 1}, 1);
  EXPECT_EQ(Qel2DBoundingBox::Around(pieces[0]), Qel2DBoundingBox(-5, 5, -5, -1));
  EXPECT_EQ(Qel2DBoundingBox::Around(pieces[1]), Qel2DBoundingBox(-5, 5, 1, 5));
}

}  // namespace
