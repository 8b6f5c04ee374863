#pragma once

#include "Glossmark.h"

enum class QelDftGDTParameter : int { Version = 3 };

/// The stored data of a tolerance frame, as far as its leaders read them.
class QelIDftGDTModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftGDTModel, QelBaseUnknown);

 public:
  virtual QelResult GetParameter(QelDftGDTParameter parameter, int& value) = 0;
};
using QelIDftGDTModel_var = QelHandle<QelIDftGDTModel>;
