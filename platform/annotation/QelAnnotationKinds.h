#pragma once

// The public interfaces of the kinds that the library does not make yet, as far as it must tell
// such annotations from its own.

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/object/QelObject.h"

class QelIDftTable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftTable, QelBaseUnknown);
};

class QelIDftDatumFeature : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftDatumFeature, QelBaseUnknown);
};

class QelIDftDatumTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftDatumTarget, QelBaseUnknown);

 public:
  virtual bool IsMovable() = 0;
};
using QelIDftDatumTarget_var = QelHandle<QelIDftDatumTarget>;

class QelIDftRough : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftRough, QelBaseUnknown);
};
