#include "Glossmark.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"
#include "platform/annotation/QelIDftBalloon.h"

/// A balloon has one anchor, its centre, however many leaders it has.
class QelEDftBalloonAnnLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftBalloonAnnLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    count = 1;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIAnnLeadersAnchor, QelEDftBalloonAnnLeadersAnchor);
