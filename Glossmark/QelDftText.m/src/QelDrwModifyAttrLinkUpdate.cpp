/*
 * Copies the notification for the same object, whatever kind this one has.
 */
#include "QelDrwModifyAttrLinkUpdate.h"

QelRef<QelNotification> QelDrwModifyAttrLinkUpdate::Clone() const {
  return QelMake<QelDrwModifyAttrLinkUpdate>(GetObjectW(), kKind);
}
