#pragma once

#include "Glossmark.h"
#include "QelDftKindFactory.h"
#include "QelDftRoughKind.h"

class QelIDftRough;

/// Creates the roughness symbols of a view, for one request.
class GLOSSMARK_API QelDftRoughFactory : public QelDftKindFactory {
 public:
  explicit QelDftRoughFactory(QelBaseUnknown_var view)
      : QelDftKindFactory(std::move(view), kRoughKind) {}

  /// A symbol at `position`, stamped with the current version, without texts or leader. The
  /// output must arrive null; a failure leaves no feature behind.
  QelResult CreateRough(const double position[2], QelIDftRough** rough);

 protected:
  Startup GetInitSUH() const override;
};
