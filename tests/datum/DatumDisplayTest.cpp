// How datums are drawn: their leaders, symbols and marks.

#include <algorithm>
#include <cmath>

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

class DatumDisplay : public TextFixture {
 protected:
  static constexpr double kAnchor[] = {10, 20};
  static constexpr double kPosition[] = {30, 40};

  QelIDftDatumTarget_var NewTarget(bool movable) const {
    QelIDftDatumTarget_var target;
    EXPECT_EQ(factory->CreateDftDatumTarget(kAnchor, kPosition, target.Out()), kQelOk);
    target->SetTargetSize(QelUnicodeString("10"));
    target->SetTargetReference(QelUnicodeString("A1"));
    target->SetMovable(movable);
    return target;
  }

  QelIAnnFactory_var factory = view;
};

TEST_F(DatumDisplay, AMovableTargetsLeaderCarriesTheMovableMark) {
  const Recorder fixed(NewTarget(false));
  const Recorder movable(NewTarget(true));
  EXPECT_THAT(fixed.Strings(), testing::ElementsAre("10", "A1"));
  // The two drawings differ only by the mark on the leader.
  EXPECT_GT(movable.strokes.size() + movable.fills.size(),
            fixed.strokes.size() + fixed.fills.size());
}

TEST_F(DatumDisplay, TheMovableMarkStandsOutsideTheCircleAndTouchesIt) {
  const Recorder drawn(NewTarget(true));
  ASSERT_FALSE(drawn.arcs.empty());
  const Recorder::Arc circle = *std::ranges::max_element(
      drawn.arcs, {}, [](const Recorder::Arc& arc) { return arc.Radius(); });
  const double radius = circle.Radius();
  constexpr double kTolerance = 1e-3;

  // The mark: two strokes from one apex, two radii out, each touching the circle at its end.
  int marks = 0;
  for (const Recorder::Contour& stroke : drawn.strokes) {
    if (stroke.closed || stroke.points.size() != 3) continue;
    const QelMathPoint2D apex = stroke.points[1];
    const double side = apex.DistanceTo(stroke.points[0]);
    // Not the leader, which meets the apex too (the mark's two strokes are equally long), nor the
    // arrowhead at the leader's other end, far from the circle.
    if (side < kTolerance || std::abs(apex.DistanceTo(stroke.points[2]) - side) > kTolerance ||
        apex.DistanceTo(circle.center) > 4 * radius) {
      continue;
    }
    ++marks;
    EXPECT_NEAR(apex.DistanceTo(circle.center), 2 * radius, kTolerance);
    for (const QelMathPoint2D end : {stroke.points[0], stroke.points[2]}) {
      EXPECT_NEAR(end.DistanceTo(circle.center), radius, kTolerance);
      EXPECT_NEAR((end - circle.center).Dot(apex - end), 0, kTolerance);
    }
    EXPECT_TRUE(drawn.IsInked(apex));
  }
  EXPECT_EQ(marks, 1);
}

}  // namespace
