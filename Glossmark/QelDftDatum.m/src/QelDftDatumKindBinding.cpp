// The datum kinds' rows, bound to their late types, and what the two kinds answer with their
// facts alone. Of what a text answers, a datum keeps neither the public text nor the upgrade.

#include "QelDftDatumKind.h"
#include "QelDftKindDefault.h"
#include "QelDrwDatumFeatureExt.h"
#include "QelDrwDatumTargetExt.h"

#include "platform/annotation/QelIDftText.h"
#include "platform/feature/QelFeatureInterfaces.h"

namespace {

constexpr std::string_view kDatumTypes[] = {DfDftDatumFeature, DfDftDatumTarget};

}  // namespace

GLOSSMARK_BIND_KIND(DfDftDatumFeature, kDatumFeatureKind);
GLOSSMARK_BIND_KIND(DfDftDatumTarget, kDatumTargetKind);

QEL_WITHHOLD(kDatumTypes, QelIDftText);
QEL_WITHHOLD(kDatumTypes, QelIVurUpgrade);

QEL_BIND_TIE(DfDftDatumFeature, QelIBuild, QelDrwDatumFeatureExt);
QEL_BIND_TIE(DfDftDatumTarget, QelIBuild, QelDrwDatumTargetExt);

GLOSSMARK_KIND_BOA(kDatumTypes, QelIDrwDefault, QelDftDatumDefault, QelDftKindDefault);
