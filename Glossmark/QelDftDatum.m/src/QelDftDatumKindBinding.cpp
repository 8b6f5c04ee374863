// The datum kinds' rows, bound to their late types.

#include "QelDftDatumKind.h"

GLOSSMARK_BIND_KIND(DfDftDatumFeature, kDatumFeatureKind);
GLOSSMARK_BIND_KIND(DfDftDatumTarget, kDatumTargetKind);
