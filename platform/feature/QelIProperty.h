#pragma once

#include <map>
#include <string>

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

/// The named values of an object that is no feature. They live with the object; nothing copies or
/// undoes them.
class QEL_API QelEOmbProperty : public virtual QelIProperty {
  QEL_CLASS(QelEOmbProperty, QelBaseUnknown);

 public:
  const CORBAAny* GetProperty(std::string_view name) const override;
  QelResult SetProperty(std::string_view name, CORBAAny value) override;
  QelResult RemoveProperty(std::string_view name) override;

 private:
  std::map<std::string, CORBAAny, std::less<>> values_;
};
