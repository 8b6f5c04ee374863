#pragma once

// The marks that a leader carries next to its annotation. Each function adds primitives to the rep
// and gives the box that they count for.

#include "QelDrwLeaderRepData.h"

#include "platform/visu/Qel2DCustomRep.h"

/// The anchor symbol of `data`, at `point`.
Qel2DBoundingBox ManageAnchorSymbol(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                                    QelMathPoint2D point);

/// The mark of a movable datum target, with its apex at `point`.
Qel2DBoundingBox ManageMovable(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                               QelMathPoint2D point);
