#pragma once

#include "platform/object/QelObject.h"

/// A part of another object, which must be updated when the part changes.
class QelIDrwObjectToUpdate : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwObjectToUpdate, QelBaseUnknown);

 public:
  /// Empty when the part stands alone.
  virtual QelBaseUnknown_var GetObjectToUpdate() = 0;
};
using QelIDrwObjectToUpdate_var = QelHandle<QelIDrwObjectToUpdate>;
