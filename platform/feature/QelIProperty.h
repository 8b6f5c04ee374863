#pragma once

#include "platform/object/QelObject.h"
#include "platform/system/CORBAAny.h"

/// Named values on a feature. They are copied and undone with it, and a change makes it stale.
class QelIProperty : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIProperty, QelBaseUnknown);

 public:
  /// Null when the property is not defined. It lasts until a property is next set or removed.
  virtual const CORBAAny* GetProperty(std::string_view name) const = 0;
  /// Defines the property when needed.
  virtual QelResult SetProperty(std::string_view name, CORBAAny value) = 0;
  /// `kQelFalse` when there was none.
  virtual QelResult RemoveProperty(std::string_view name) = 0;
};
using QelIProperty_var = QelHandle<QelIProperty>;
