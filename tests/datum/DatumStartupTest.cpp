/*
 * Checks that a datum target made from its startup entry holds a single line feed.
 */
#include "platform/annotation/QelIDftDatumTarget.h"
#include "tests/support/TextFixture.h"

namespace {

using DatumStartup = TextFixture;

TEST_F(DatumStartup, AStartupTargetHoldsTheBreakBetweenItsTwoLines) {
  const QelIDrwText_var target = NewAnnotation(DfDftDatumTarget);
  EXPECT_EQ(StringOf(target), "\n");
}

}  // namespace
