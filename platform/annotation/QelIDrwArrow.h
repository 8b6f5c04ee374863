#pragma once

#include "platform/object/QelObject.h"

class QelIDrwAssociativePosition;

/// The earlier arrow, of the late type "DrwArrow". An end that follows nothing has no link.
class QelIDrwArrow : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwArrow, QelBaseUnknown);

 public:
  virtual QelHandle<QelIDrwAssociativePosition> GetHeadAssoc() = 0;
  virtual QelHandle<QelIDrwAssociativePosition> GetTailAssoc() = 0;
};
using QelIDrwArrow_var = QelHandle<QelIDrwArrow>;
