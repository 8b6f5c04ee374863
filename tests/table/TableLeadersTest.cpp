#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "tests/support/Recorder.h"
#include "tests/table/PublicTableFixture.h"

namespace {
using TableLeadersTest = PublicTableTest;

// Each carried leader asks for the table's rep as it is redrawn, and finds the one that is being
// redrawn gone stale.
TEST_F(TableLeadersTest, AMovedTableRedrawsTheLeadersThatItsLeaderCarries) {
  const QelIDftTable_var table = NewTable(2, 2);
  const QelIDftElementWithLeader_var owner = table;
  QelIDftLeader_var leader;
  const double point[] = {-20, -20};
  ASSERT_EQ(owner->AddLeader(0, point, leader.Out(), QelSymbolType{1}), kQelOk);
  for (int i = 0; i < 2; ++i) {
    QelIDftLeader_var carried;
    const double other[] = {-30.0 - i, -40.0};
    ASSERT_EQ(
        QelIDftElementWithLeader_var(leader)->AddLeader(0, other, carried.Out(), QelSymbolType{1}),
        kQelOk);
  }
  const QelIDrwAnnotationComponent_var annotation = table;
  annotation->Build();
  Recorder{annotation};
  annotation->Move(5, 5);
  const Recorder moved(annotation);
  EXPECT_FALSE(moved.IsEmpty());
  // While the table is built anew, the carried leaders find no rep to start on.
  EXPECT_GT(TakeFailedChecks(), 0);
}
}  // namespace
