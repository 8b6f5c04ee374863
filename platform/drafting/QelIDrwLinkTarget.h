#pragma once

#include "platform/drafting/QelDrwShape.h"
#include "platform/object/QelObject.h"

/// A feature that associative links can follow: geometry, a ditto or an annotation.
class QelIDrwLinkTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwLinkTarget, QelBaseUnknown);

 public:
  /// In the coordinates of its view.
  virtual QelDrwShape GetShape() = 0;
};
using QelIDrwLinkTarget_var = QelHandle<QelIDrwLinkTarget>;
