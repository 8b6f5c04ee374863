#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelDrwGenericFactory.h"

class QelIDftWelding;

/// Creates the welding symbols of a view, for one request.
class GLOSSMARK_API QelDftWeldingFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A symbol at `position` with one leader whose end is there, stamped with the current version
  /// and styled by the standard. The leader's end is attached to `first`, or placed on `first` and
  /// `second`; either may be null. The output must arrive null; a failure leaves no symbol behind.
  QelResult CreateWelding(const double position[2], QelIDftWelding** welding, QelBaseUnknown* first,
                          QelBaseUnknown* second);

 protected:
  /// Whatever the standard answers, 0.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  /// Into the view's annotations; 0 in every case.
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  /// Without the style, which a symbol copied from the document's default does not take.
  QelResult SetInContext(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};
