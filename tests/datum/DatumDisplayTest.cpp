// How datums are drawn: their leaders, symbols and marks.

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

}  // namespace
