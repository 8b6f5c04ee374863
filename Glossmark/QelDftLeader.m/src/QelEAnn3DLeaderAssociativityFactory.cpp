/*
 * Files each new link with its 3D leader, as position or as orientation according to the interface
 * that it answers, so that the toolbox's getters find it later.
 */
#include "QelAnn3DLeaderModelToolbox.h"
#include "QelDrwAssociativityFactoryAdapter.h"

/// Makes the links of a 3D leader.
class QelEAnn3DLeaderAssociativityFactory : public QelDrwAssociativityFactoryAdapter {
  GLOSSMARK_CLASS(QelEAnn3DLeaderAssociativityFactory, QelDrwAssociativityFactoryAdapter);

 protected:
  QelResult SetInContext(QelBaseUnknown* link) override {
    const QelIAnn3DLeader_var leader = this;
    QEL_REQUIRE_HANDLE(leader);
    if (const QelIDrwAssociativePosition_var position = link) {
      QelAnn3DLeaderModelToolbox::SetAssociativePosition(leader, position);
    } else if (const QelIDrwAssociativeOrientation_var orientation = link) {
      QelAnn3DLeaderModelToolbox::SetAssociativeOrientation(leader, orientation);
    } else {
      // A link of neither kind is refused, and the leader keeps the links that it had.
      return kQelFail;
    }
    return kQelOk;
  }

  bool GetLinkFlag() override { return false; }
};

QEL_BIND_BOA("Ann3DLeader", QelIDrwAssociativityFactory, QelEAnn3DLeaderAssociativityFactory);
