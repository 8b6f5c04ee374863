#pragma once

#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/feature/QelISpecObject.h"

struct QEL_API QelTextFactory {
  /// A frame feature of type `None` that no annotation holds yet; empty without an open container.
  static QelIDrwAnnFrame_var CreateFrame(const QelIContainer_var& container);
};
