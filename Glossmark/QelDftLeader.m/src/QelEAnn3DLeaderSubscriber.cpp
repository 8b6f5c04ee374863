/*
 * Overrides a single hook of the subscriber adapter, so what happens when the father changes is
 * left to that base class.
 */
#include "QelDrwLeaderServices.h"
#include "QelDrwLeaderSubscriberAdapter.h"

/// A 3D leader watches its father.
class QelEAnn3DLeaderSubscriber : public QelDrwLeaderSubscriberAdapter {
  GLOSSMARK_CLASS(QelEAnn3DLeaderSubscriber, QelDrwLeaderSubscriberAdapter);

 protected:
  QelISpecObject_var GetWatchedElement() override { return FatherOf(this); }
};

QEL_BIND_TIE("Ann3DLeader", QelIDrwSubscriber, QelEAnn3DLeaderSubscriber);
