/*
 * Hands a transaction the annotation behind a frame change as a counted reference that the caller
 * must release, and answers each refresh query with yes once it is asked.
 */
#include "QelDrwAnnFrameModification.h"

QelDrwAnnFrameModification::QelDrwAnnFrameModification(const QelBaseUnknown_var& annotation)
    : annotation_(annotation.IsNull() ? nullptr : annotation) {}

QelResult QelDrwAnnFrameModification::GetModifiedObject(QelISpecObject** object) {
  if (!annotation_ || !object) return kQelFail;
  *object = QelISpecObject_var(annotation_).Detach();
  return *object ? kQelOk : kQelNoInterface;
}

QelResult QelDrwAnnFrameModification::NeedsRefresh(int& flag) {
  flag = 1;
  return kQelOk;
}

QEL_BIND_TIE("QelDrwAnnFrameModification", QelISpecModification, QelDrwAnnFrameModification);
