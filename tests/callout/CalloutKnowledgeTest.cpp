// A callout as rules and formulas see it.

#include "CalloutDataFixture.h"
#include "QelAnnBuildStatusToolbox.h"

#include "platform/knowledge/QelIInstance.h"

namespace {

// The values are rule and formula parameters, looked up by name through QelIInstance; a name that
// differs only in case finds nothing, as "isolated" shows.
class CalloutKnowledge : public CalloutDataTest {};

TEST_F(CalloutKnowledge, TheStatusesAreReadWhenAsked) {
  const QelIInstance_var instance = callout;
  EXPECT_FALSE(instance->GetValue("UpdateFailed")->AsBoolean());
  EXPECT_FALSE(instance->GetValue("Isolated")->AsBoolean());
  // Both flags change after the first read through the same `instance`, so the reads below pass
  // only if GetValue looks at the callout at each call.
  EXPECT_EQ(QelAnnBuildStatusToolbox::SetDatum(callout.Get(), true), kQelOk);
  EXPECT_EQ(QelAnnBuildStatusToolbox::SetBuildErrorStatus(callout.Get(), true), kQelOk);
  EXPECT_TRUE(instance->GetValue("Isolated")->AsBoolean());
  EXPECT_TRUE(instance->GetValue("UpdateFailed")->AsBoolean());
  EXPECT_FALSE(instance->GetValue("isolated"));
}

TEST_F(CalloutKnowledge, EveryCalloutIsOfOneType) {
  for (const std::string_view startup :
       {DfAnnSectionCallout, DfAnnProjectionCallout, DfAnnMultiPlaneSectionCallout}) {
    EXPECT_EQ(QelIInstance_var(NewCallout(startup))->Type()->Name(), "DrwCallout") << startup;
  }
}

}  // namespace
