// The coordinate dimension's extensions that only answer the facts of its description.

#include "QelDftCoordDimensionKind.h"

#include "QelDftKindLeadersAnchor.h"
#include "QelDftTextKindAnnIsolate.h"
#include "QelDftTextKindSubString.h"

// The three extensions below name only a shared base class and hold no values of their own, so a
// change of anchor count or isolate type belongs in kCoordDimensionKind, not here.
GLOSSMARK_BIND_KIND(DfDftCoordDimension, kCoordDimensionKind);

GLOSSMARK_KIND_BOA(DfDftCoordDimension, QelIAnnIsolate, QelEDftCoordDimensionAnnIsolate,
                   QelDftTextKindAnnIsolate);
GLOSSMARK_KIND_BOA(DfDftCoordDimension, QelIAnnLeadersAnchor, QelEDftCoordDimAnnLeadersAnchor,
                   QelDftKindLeadersAnchor);
GLOSSMARK_KIND_BOA(DfDftCoordDimension, QelIDrwSubString, QelEDftCoordDimensionSubString,
                   QelDftTextKindSubString);
