#include "QelDftKindEltWithLeader.h"

#include "platform/annotation/QelIDftCoordDimension.h"

// The leaders of a coordinate dimension have no standard behaviour to switch, as its description
// says.
GLOSSMARK_KIND_TIE(DfDftCoordDimension, QelIDftElementWithLeader,
                   QelDftCoordDimensionExtIElementWithLeader, QelDftKindEltWithLeader);
