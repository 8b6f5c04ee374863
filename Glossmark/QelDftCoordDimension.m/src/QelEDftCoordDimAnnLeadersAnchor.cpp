/*
 * Answers how many leader anchors a coordinate dimension has from the constant
 * kQelDftCoordDimension, not from the object, so the count is the same for each instance.
 */
#include "Glossmark.h"
#include "QelDftCoordDimensionDescription.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"

/// A coordinate dimension has one anchor for its leaders.
class QelEDftCoordDimAnnLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftCoordDimAnnLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    count = kQelDftCoordDimension.anchorCount;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIAnnLeadersAnchor, QelEDftCoordDimAnnLeadersAnchor);
