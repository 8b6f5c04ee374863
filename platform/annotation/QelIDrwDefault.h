#pragma once

#include "platform/object/QelObject.h"

class QelIContainer;
class QelISpecObject;

/// Makes an annotation the model for the later ones of its kind in its document.
class QelIDrwDefault : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwDefault, QelBaseUnknown);

 public:
  /// `context` is "DrwDressUp" or "DrwDetail".
  virtual void StoreAsDefault(const char* context) = 0;
  /// A fatherless copy of the default of this annotation's kind; empty when there is none.
  virtual QelHandle<QelISpecObject> CreateFromDefault(
      const QelUnicodeString& name, const QelHandle<QelIContainer>& container) = 0;
};
using QelIDrwDefault_var = QelHandle<QelIDrwDefault>;
