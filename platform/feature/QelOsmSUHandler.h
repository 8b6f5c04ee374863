#pragma once

#include "platform/feature/QelISpecObject.h"

class QelLateType;

/// Opens a startup of a catalog and makes features from it.
class QEL_API QelOsmSUHandler {
 public:
  QelOsmSUHandler(std::string_view startup, std::string_view catalog);
  explicit QelOsmSUHandler(const QelLateType& type) : type_(&type) {}

  /// Whether the catalog has that startup.
  bool IsValid() const { return type_ != nullptr; }
  /// A feature outside any document that shows the startup's type and values.
  QelISpecObject_var RetrieveSU() const;
  /// A new feature without father; empty without a startup or an open container.
  QelISpecObject_var Instanciate(const QelIContainer_var& container,
                                 const QelUnicodeString& name = {}) const;

 private:
  const QelLateType* type_;
};
