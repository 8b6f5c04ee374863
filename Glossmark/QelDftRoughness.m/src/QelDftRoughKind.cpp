// The facts of a roughness symbol, bound to its late type.

#include "QelDftRoughKind.h"

#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"

QelResult QelStampRoughVersion(QelBaseUnknown& rough, int version) {
  const QelIDftRoughModel_var model = &rough;
  QEL_REQUIRE_HANDLE(model);
  return model->SetVersion(version);
}

GLOSSMARK_BIND_KIND(DfDftRough, kRoughKind);
