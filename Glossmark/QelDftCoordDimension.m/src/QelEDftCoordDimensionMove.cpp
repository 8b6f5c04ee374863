#include "QelDftKindDescription.h"
#include "QelDftKindMove.h"

#include "platform/annotation/QelIDftCoordDimension.h"

GLOSSMARK_KIND_TIE(DfDftCoordDimension, QelIMove2D, QelEDftCoordDimensionMove, QelDftKindMove);
QEL_BIND_TIE(DfDftCoordDimension, QelIDftEquivMatrixForExplode, QelEDftCoordDimensionMove);
