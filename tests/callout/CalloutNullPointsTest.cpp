/*
 * Asks the factory for callouts with one end missing and checks that it refuses each, makes and
 * registers nothing, and leaves one failed check per call.
 */
#include "tests/callout/CalloutLinkFixture.h"

namespace {

using CalloutNullPointsTest = CalloutLinkFixture;

TEST_F(CalloutNullPointsTest, ACalloutWhoseEndsAreNotGivenIsNotMade) {
  QelIAnnCallout_var callout;
  EXPECT_EQ(factory->CreateSectionCallout(section.Get(), nullptr, kAbove, callout), kQelInvalidArg);
  EXPECT_EQ(factory->CreateProjectionCallout(section.Get(), kBelow, nullptr, callout),
            kQelInvalidArg);
  EXPECT_FALSE(callout);
  EXPECT_EQ(CalloutsOf(section), 0);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 2);
}

}  // namespace
