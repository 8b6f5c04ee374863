#pragma once

#include "platform/object/QelObject.h"

/// Makes an element independent of what it follows.
class QelIAnnIsolate : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnIsolate, QelBaseUnknown);

 public:
  enum class ModeToIsolate : int {
    All = 0,
    /// Only the links that lead into another document.
    External = 1,
  };

  virtual QelResult Isolate(ModeToIsolate mode) = 0;
  /// Whether a link leads into another document.
  virtual bool HaveExternalConnector() = 0;
};
using QelIAnnIsolate_var = QelHandle<QelIAnnIsolate>;
