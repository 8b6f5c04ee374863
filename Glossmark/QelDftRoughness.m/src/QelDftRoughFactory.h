#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelDrwGenericFactory.h"

class QelIDftRough;

/// Creates the roughness symbols of a view, for one request.
class GLOSSMARK_API QelDftRoughFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A symbol at `position`, stamped with the current version, without texts or leader. The
  /// output must arrive null; a failure leaves no feature behind.
  QelResult CreateRough(const double position[2], QelIDftRough** rough);

 protected:
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};
