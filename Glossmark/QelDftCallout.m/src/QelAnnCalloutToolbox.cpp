/*
 * Decides which text placement a callout follows, from two sources: the NewAlgoPosition property,
 * or a component version from 64210 on. Activation writes the property only where the version does
 * not already suffice, then updates the callout; the query accepts either source.
 */
#include "QelAnnCalloutToolbox.h"

#include <cstdint>

#include "QelAnnCalloutStore.h"
#include "QelDftCalloutData.h"
#include "QelIAnnCallout.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelCheck.h"

namespace {

bool IsOfEarlierVersion(QelIAnnCallout* callout) {
  return QelDrwAnnComponentServices::GetVersionNumber(callout) <
         kFirstCalloutVersionWithNewTextPosition;
}

}  // namespace

QelResult QelAnnCalloutToolbox::ActivateNewPosBehavior(QelIAnnCallout* callout) {
  if (IsOfEarlierVersion(callout)) {
    const QelIProperty_var properties = callout;
    QEL_REQUIRE_HANDLE(properties);
    QEL_TRY(properties->SetProperty(QelAnnCalloutGeometry::kNewAlgoPosition,
                                    CORBAAny(std::uint16_t{1})));
  }
  const QelISpecObject_var feature = callout;
  QEL_REQUIRE_HANDLE(feature);
  // The feature is marked as out of date before Update, for a callout of a current version too,
  // where no property was written.
  feature->SetUpToDate(false);
  return feature->Update();
}

bool QelAnnCalloutToolbox::IsNewPosBehaviorActivated(QelIAnnCallout* callout) {
  const QelIProperty_var properties = callout;
  if (!QEL_CHECK_HANDLE(properties)) return false;
  // The presence of the property counts, not its value.
  return properties->GetProperty(QelAnnCalloutGeometry::kNewAlgoPosition) ||
         !IsOfEarlierVersion(callout);
}
