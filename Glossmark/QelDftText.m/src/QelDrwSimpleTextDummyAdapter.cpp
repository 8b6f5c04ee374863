#include "QelDrwSimpleTextDummyAdapter.h"

void QelDrwSimpleTextDummyAdapter::OnIgnoredCall() {
  QEL_REPORT("QelIDrwSimpleText implementation not provided");
}
