#pragma once

#include "QelDrwCpxText2DBagRep.h"

/// Where every leader of a balloon aims: the centre of its frame, or of its text where it has
/// none, in the axes of its rep.
inline QelMathPoint2D QelBalloonCentre(const QelDrwCpxText2DBagRep& rep) {
  return rep.GetFrameBox().Center();
}
