/*
 * Names the attach element of a 2D leader as the one to watch and leaves the subscribing to the
 * base class; without one, nothing is watched.
 */
#include "QelDrwLeaderSubscriberAdapter.h"

#include "platform/annotation/QelIDrwLeader.h"

/// A 2D leader watches its attach element.
class QelDrwLeaderSubscriber : public QelDrwLeaderSubscriberAdapter {
  GLOSSMARK_CLASS(QelDrwLeaderSubscriber, QelDrwLeaderSubscriberAdapter);

 protected:
  QelISpecObject_var GetWatchedElement() override {
    const QelIDrwLeader_var leader = this;
    return leader ? leader->GetAttachElem() : nullptr;
  }
};

QEL_BIND_TIE("DrwLeader", QelIDrwSubscriber, QelDrwLeaderSubscriber);
