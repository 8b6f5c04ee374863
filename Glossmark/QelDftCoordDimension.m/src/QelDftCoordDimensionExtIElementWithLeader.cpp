#include "Glossmark.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"
#include "platform/annotation/QelIDftCoordDimension.h"

/// The leaders of a coordinate dimension, which have no standard behaviour to switch.
class QelDftCoordDimensionExtIElementWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelDftCoordDimensionExtIElementWithLeader, QelEDftAnnEltWithLeaderExt);

 public:
  QelResult SetStandardBehavior(bool) override { return kQelNotImplemented; }
  /// Writes nothing: the kind has no such setting.
  QelResult GetStandardBehavior(bool* standard) override {
    if (!standard) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    return kQelClassValue;
  }
};

QEL_BIND_TIE(DfDftCoordDimension, QelIDftElementWithLeader,
             QelDftCoordDimensionExtIElementWithLeader);
