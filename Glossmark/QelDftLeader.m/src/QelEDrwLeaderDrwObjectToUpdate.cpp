/*
 * Answers the question of what to update for a leader with the element it is attached to, or with
 * null when the object does not answer the leader interface.
 */
#include "Glossmark.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwObjectToUpdate.h"
#include "platform/feature/QelISpecObject.h"

/// Names the owner of a leader.
class QelEDrwLeaderDrwObjectToUpdate : public virtual QelIDrwObjectToUpdate {
  GLOSSMARK_CLASS(QelEDrwLeaderDrwObjectToUpdate, QelBaseUnknown);

 public:
  QelBaseUnknown_var GetObjectToUpdate() override {
    const QelIDrwLeader_var leader = this;
    return leader ? leader->GetAttachElem() : nullptr;
  }
};

QEL_BIND_BOA("DrwLeader", QelIDrwObjectToUpdate, QelEDrwLeaderDrwObjectToUpdate);
