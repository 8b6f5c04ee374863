#pragma once

#include "Glossmark.h"

/// Whether the model events that a table receives refresh its display. It is on, except while the
/// table is being updated.
class QelIDrwTableModelEventsManager : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDrwTableModelEventsManager, QelBaseUnknown,
                         "12E3D35E-55D0-4E9A-8794-AF585B469873");

 public:
  virtual QelResult GetActivation(bool& active) = 0;
  virtual QelResult SetActivation(const bool& active) = 0;
};
using QelIDrwTableModelEventsManager_var = QelHandle<QelIDrwTableModelEventsManager>;
