#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Recorder.h"
#include "tests/table/PublicTableFixture.h"

namespace {
using TableLeadersTest = PublicTableTest;

// Each carried leader asks for the table's rep as it is redrawn: it finds the rep that is being
// moved, and the moved table draws as a fresh one would.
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
  const Recorder before(annotation);
  annotation->Move(5, 5);
  const Recorder moved(annotation);
  QelI2DGeoVisu_var(table)->SetRepNotUpToDate();
  const Recorder fresh(annotation);
  EXPECT_EQ(moved.strokes.size(), before.strokes.size());
  EXPECT_EQ(moved.Describe(), fresh.Describe());
  // The carried leaders end where their carrier meets the table, whose moved corner is (105, 35).
  int carried = 0;
  for (const Recorder::Contour& stroke : fresh.strokes) {
    const QelMathPoint2D start = stroke.points.front();
    if (start.y != -40 || stroke.points.size() != 2) continue;
    ++carried;
    EXPECT_LT(stroke.points.back().DistanceTo({105, 35}), 1e-9) << fresh.Describe();
  }
  EXPECT_EQ(carried, 2);
}
}  // namespace
