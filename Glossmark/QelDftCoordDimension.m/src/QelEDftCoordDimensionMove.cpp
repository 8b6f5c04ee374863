/*
 * Moves a coordinate dimension as a text, with one class bound to both interfaces.
 */
#include "QelDftKindDescription.h"
#include "QelDftTextKindMove.h"

#include "platform/annotation/QelIDftCoordDimension.h"

GLOSSMARK_KIND_TIE(DfDftCoordDimension, QelIMove2D, QelEDftCoordDimensionMove, QelDftTextKindMove);
QEL_BIND_TIE(DfDftCoordDimension, QelIDftEquivMatrixForExplode, QelEDftCoordDimensionMove);
