#include "Glossmark.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"
#include "platform/annotation/QelIDrwLeader.h"

/// Every point of a leader is an anchor for the leaders on it.
class QelEDrwLeaderAnnLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDrwLeaderAnnLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    const QelIDrwLeader_var leader = this;
    QEL_REQUIRE_HANDLE(leader);
    count = leader->GetNbPoints();
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwLeader", QelIAnnLeadersAnchor, QelEDrwLeaderAnnLeadersAnchor);
