#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwLeaderAndArrowVisuData.h"
#include "platform/visu/Qel3DRep.h"

class QelIAnn3DLeader;
class QelIDftAnnDataFromStd;

/// The points and the reps of the leaders of an annotation that stands in space.
struct GLOSSMARK_API QelAnn3DLeaderToolbox {
  /// Appends a `QelAnn3DLeaderRep` for each 3D leader of the annotation.
  static QelResult BuildAnn3DLeaderRep(QelBaseUnknown* annotation, QelList<QelRef<Qel3DRep>>& reps);

  /// Appends the points between the annotation and the leader's own: the far end of an underline,
  /// the anchor point and the bend. Without `standard` there is no underline. `data` receives the
  /// direction of the bend and the size of a movable mark.
  static QelResult GetPointsForLeader(QelIAnn3DLeader* leader, QelBaseUnknown* annotation,
                                      QelIDftAnnDataFromStd* standard,
                                      QelDrwLeaderAndArrowVisuData& data,
                                      QelList<QelMathPoint>& points);

  /// Turns an anchor's direction with the annotation, and negates its delta under a text that is
  /// mirrored left to right.
  static void CorrectDeltaAndVector(QelBaseUnknown* annotation, double& delta,
                                    QelMathDirection2D& direction);
};
