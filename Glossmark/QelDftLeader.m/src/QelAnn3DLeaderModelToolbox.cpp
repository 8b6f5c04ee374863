/*
 * Reads and writes the two associative links that a 3D leader holds as object attributes, one for
 * its point and one for its orientation. Each public method only picks the catalog key and passes
 * the leader, seen through its attribute access, to one shared reader or writer. A setter given an
 * empty handle stores that handle under the key, which is how a link is cleared.
 */
#include "QelAnn3DLeaderModelToolbox.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Keys = QelKeySetAnnCatalog;

QelISpecObject_var ReadLink(const QelISpecAttrAccess_var& attributes, QelAttrKey key) {
  // A leader without attribute access reads as an empty handle, the same answer as for a leader
  // without that link.
  return QEL_CHECK_HANDLE(attributes) ? attributes->GetSpecObject(key) : nullptr;
}

void WriteLink(const QelISpecAttrAccess_var& attributes, QelAttrKey key,
               const QelBaseUnknown_var& link) {
  // The toolbox's writes answer nothing; a leader that refuses a link keeps the one it had.
  if (QEL_CHECK_HANDLE(attributes))
    QelGoOn(attributes->SetSpecObject(key, link),
            "a leader that refuses a link keeps the one it had");
}

}  // namespace

QelIDrwAssociativePosition_var QelAnn3DLeaderModelToolbox::GetAssociativePosition(
    const QelIAnn3DLeader_var& leader) {
  return ReadLink(leader, Keys::GetKeyAnn3DLeaderPointAssoc());
}

QelIDrwAssociativeOrientation_var QelAnn3DLeaderModelToolbox::GetAssociativeOrientation(
    const QelIAnn3DLeader_var& leader) {
  return ReadLink(leader, Keys::GetKeyAnn3DLeaderOrientAssoc());
}

void QelAnn3DLeaderModelToolbox::SetAssociativePosition(
    const QelIAnn3DLeader_var& leader, const QelIDrwAssociativePosition_var& position) {
  WriteLink(leader, Keys::GetKeyAnn3DLeaderPointAssoc(), position);
}

void QelAnn3DLeaderModelToolbox::SetAssociativeOrientation(
    const QelIAnn3DLeader_var& leader, const QelIDrwAssociativeOrientation_var& orientation) {
  WriteLink(leader, Keys::GetKeyAnn3DLeaderOrientAssoc(), orientation);
}
