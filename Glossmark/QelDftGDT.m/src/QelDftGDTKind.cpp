// The facts of a tolerance frame, bound to its late type.

#include "QelDftGDTKind.h"

#include "QelDftKindVurUpgrade.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftGDT.h"

QelResult QelStampGDTVersion(QelBaseUnknown& frame, int version) {
  const QelIDftGDTModel_var model = &frame;
  QEL_REQUIRE_HANDLE(model);
  return model->SetParameter(QelDftGDTParameter::Version, version);
}

GLOSSMARK_BIND_KIND(DfDftGDT, kGDTKind);
GLOSSMARK_KIND_BOA(DfDftGDT, QelIVurUpgrade, QelEDftGDTVurUpgrade, QelDftKindVurUpgrade);
