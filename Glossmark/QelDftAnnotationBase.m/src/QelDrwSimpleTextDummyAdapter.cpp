#include "QelDrwSimpleTextDummyAdapter.h"

void QelDrwSimpleTextDummyAdapter::ReportNotProvided() {
  QEL_REPORT("QelIDrwSimpleText implementation not provided");
}
