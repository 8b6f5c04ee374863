/*
 * Checks how many leader anchors a table offers, how they are numbered, which way a leader leaves
 * each one, and how a stored delta is read and written. The anchors are reached by number, from 1,
 * through the anchor interface, and the same numbers serve the leader interface when a leader is
 * attached. Standard behaviour cuts the reported count to 4, so tests that need the full count
 * read it before switching that on.
 */
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "tests/support/Recorder.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;
using TableLeaderAnchorsTest = PublicTableTest;

// The list hands out untyped objects; each must really be a leader anchor, since the cast result
// is used at once.
QelMathDirection2D DirectionOf(const QelBaseUnknown_var& anchor) {
  return QelCast<QelAnnLeaderAnchor>(anchor.Get())->GetVector();
}

// The count follows 4 x (rows + columns), here 4 x (2 + 3) = 20. After the first four come 5 to 9
// facing down, 10 to 12 right, 13 to 17 up and 18 to 20 left. Five along the bottom are three
// column middles and the two borders between them; three along a side are two row middles and one
// border.
TEST_F(TableLeaderAnchorsTest, EveryCellSideAndBorderIsAnAnchorLeavingSquareToItsSide) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIAnnLeadersAnchor_var anchors = table;
  ASSERT_TRUE(anchors);
  int count = 0;
  ASSERT_EQ(anchors->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 20);
  QelListValQelBaseUnknown_var list;
  ASSERT_EQ(anchors->GetLeaderAnchorList(list), kQelOk);
  ASSERT_EQ(list.Size(), 20);
  const auto expected = [](int k) -> QelMathDirection2D {
    if (k == 1 || k == 4 || k >= 18) return {-1, 0};
    if (k <= 3 || (k >= 10 && k <= 12)) return {1, 0};
    return k <= 9 ? QelMathDirection2D{0, -1} : QelMathDirection2D{0, 1};
  };
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(DirectionOf(list[k]).x, expected(k).x) << k;
    EXPECT_EQ(DirectionOf(list[k]).y, expected(k).y) << k;
    EXPECT_EQ(QelCast<QelAnnLeaderAnchor>(list[k].Get())->GetDelta(), 0.0) << k;
  }
  // Not stored: the fallback of a single anchor.
  Access(table)->Unset(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  QelRef<QelAnnLeaderAnchor> fifth;
  ASSERT_EQ(anchors->GetLeaderAnchor(5, fifth), kQelOk);
  EXPECT_EQ(fifth->GetDelta(), 3.0);
  EXPECT_EQ(fifth->GetDeltaValueMode(), Mode::WithoutViewScale);
  EXPECT_EQ(fifth->GetVector().x, 0);
  EXPECT_EQ(fifth->GetVector().y, 0);

  ASSERT_EQ(QelIDftElementWithLeader_var(table)->SetStandardBehavior(true), kQelOk);
  ASSERT_EQ(anchors->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 4);
  // Standard behaviour lowers the count but not the list, so the two must not be taken for each
  // other.
  ASSERT_EQ(anchors->GetLeaderAnchorList(list), kQelOk);
  EXPECT_EQ(list.Size(), 20);
}

// A table of one cell has 4 x (1 + 1) = 8 anchors. Setting the third with nothing stored writes a
// list of all 8, with 2.5 in third place and 0 elsewhere.
TEST_F(TableLeaderAnchorsTest, AStoredAnchorGrowsTheListWithZeros) {
  const QelIDftTable_var table = NewTable(1, 1);
  Access(table)->Unset(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  const QelIAnnLeadersAnchor_var anchors = table;
  const QelAnnLeaderAnchor given(2.5, Mode::WithViewScale, {0, 0});
  ASSERT_EQ(anchors->SetLeaderAnchor(3, &given), kQelOk);
  EXPECT_THAT(
      Access(table)->GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta()).Items(),
      testing::ElementsAre(0.0, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0, 0.0));
  QelRef<QelAnnLeaderAnchor> third;
  ASSERT_EQ(anchors->GetLeaderAnchor(3, third), kQelOk);
  EXPECT_EQ(third->GetDelta(), 2.5);
  EXPECT_EQ(third->GetDeltaValueMode(), Mode::WithViewScale);
  // The anchor was given with the direction (0, 0), yet it reads back facing right: the direction
  // comes from the anchor's number, not from what was set.
  EXPECT_EQ(third->GetVector().x, 1);
  EXPECT_EQ(anchors->SetLeaderAnchor(1, nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(TableLeaderAnchorsTest, ATableHasAsManyAnchorPointsAsLeaderAnchorsWhetherActiveOrNot) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDftElementWithLeader_var owner = table;
  int count = 0;
  ASSERT_EQ(owner->GetNbAnchorPoints(&count), kQelOk);
  EXPECT_EQ(count, 20);

  // An inactive table draws nothing, and still has its anchors.
  Access(table)->SetSpecObject(Keys::GetKeyDrwAnnotationComponentInactivationFlag(),
                               document.Parameters()->CreateBoolean("Activity", false));
  QelISpecObject_var(table)->Update();
  // Reset so that a call that wrote nothing could not pass on the 20 left from before.
  count = 0;
  ASSERT_EQ(owner->GetNbAnchorPoints(&count), kQelOk);
  EXPECT_EQ(count, 20);

  ASSERT_EQ(owner->SetStandardBehavior(true), kQelOk);
  ASSERT_EQ(owner->GetNbAnchorPoints(&count), kQelOk);
  EXPECT_EQ(count, 4);
  TakeFailedChecks();
}

// The table's left edge is at x = 100 and its columns are 30 wide, so the second runs from 130 to
// 160 with its middle at 145. The bottom edge is at y = 30, and the leader drops straight from
// there to its point at y = 0.
TEST_F(TableLeaderAnchorsTest, ALeaderOnTheSeventhAnchorLeavesTheMiddleOfTheSecondColumnsBottom) {
  const QelIDftTable_var table = NewTable(2, 3);
  const QelIDftElementWithLeader_var owner = table;
  QelIDftLeader_var leader;
  const double point[] = {145, 0};
  ASSERT_EQ(owner->AddLeader(7, point, leader.Out(), QelSymbolType{1}), kQelOk);
  QelIDrwLeader_var(leader)->SetAnchorPoint(7);
  QelISpecObject_var(table)->Update();
  EXPECT_TRUE(Recorder(table).HasSegment({145, 30}, {145, 0}));
}

}  // namespace
