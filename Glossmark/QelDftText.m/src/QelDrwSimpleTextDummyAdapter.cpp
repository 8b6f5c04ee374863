/*
 * Logs a report for each ignored simple-text call, and refuses every link target without looking
 * at the object or attribute.
 */
#include "QelDrwSimpleTextDummyAdapter.h"

void QelDrwSimpleTextDummyAdapter::OnIgnoredCall() {
  QEL_REPORT("QelIDrwSimpleText implementation not provided");
}

QelResult QelDrwSimpleTextDummyAdapter::CheckLinkTarget(const QelBaseUnknown_var&,
                                                        const QelUnicodeString&) {
  return kQelNotImplemented;
}
