#pragma once

#include "Glossmark.h"
#include "QelDftKindFactory.h"
#include "QelDftWeldingKind.h"

class QelIDftWelding;

/// Creates the welding symbols of a view, for one request.
class GLOSSMARK_API QelDftWeldingFactory : public QelDftKindFactory {
 public:
  explicit QelDftWeldingFactory(QelBaseUnknown_var view)
      : QelDftKindFactory(std::move(view), kWeldingKind) {}

  /// A symbol at `position` with one leader whose end is there, stamped with the current version
  /// and styled by the standard. The leader's end is attached to `first`, or placed on `first` and
  /// `second`; either may be null. The output must arrive null; a failure leaves no symbol behind.
  QelResult CreateWelding(const double position[2], QelIDftWelding** welding, QelBaseUnknown* first,
                          QelBaseUnknown* second);

 protected:
  /// Without the style, which a symbol copied from the document's default does not take.
  QelResult SetInContext(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};
