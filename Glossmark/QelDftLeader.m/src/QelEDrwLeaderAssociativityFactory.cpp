/*
 * Stores a link on the leader it is made for, choosing the setter by the interface that the link
 * answers, and fails when there is no leader or no fitting interface.
 */
#include "QelDrwAssociativityFactoryAdapter.h"

#include "platform/annotation/QelIDrwLeader.h"

/// Makes the links of a 2D leader.
class QelEDrwLeaderAssociativityFactory : public QelDrwAssociativityFactoryAdapter {
  GLOSSMARK_CLASS(QelEDrwLeaderAssociativityFactory, QelDrwAssociativityFactoryAdapter);

 protected:
  QelResult SetInContext(QelBaseUnknown* link) override {
    const QelIDrwLeader_var leader = this;
    if (!leader) return kQelFail;
    // Position is tried first, so a link that answered both interfaces would be stored as the
    // point link only.
    if (const QelIDrwAssociativePosition_var position = link) {
      leader->SetPointAssoc(position);
    } else if (const QelIDrwAssociativeOrientation_var orientation = link) {
      leader->SetOrientAssoc(orientation);
    } else {
      return kQelFail;
    }
    return kQelOk;
  }

  bool GetLinkFlag() override { return false; }
};

QEL_BIND_BOA("DrwLeader", QelIDrwAssociativityFactory, QelEDrwLeaderAssociativityFactory);
