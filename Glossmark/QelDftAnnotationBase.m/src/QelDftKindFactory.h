#pragma once

#include "Glossmark.h"
#include "QelDftKindDescription.h"

#include "platform/drafting/QelDrwGenericFactory.h"

/// The base of the factories of the kinds that are no text. A new feature goes into the
/// annotations of the view, and takes the style that the kind's description names.
class GLOSSMARK_API QelDftKindFactory : public QelDrwGenericFactory {
 public:
  /// `kind` outlives the factory.
  QelDftKindFactory(QelBaseUnknown_var view, const QelDftKindDescription& kind)
      : QelDrwGenericFactory(std::move(view)), kind_(kind) {}

 protected:
  /// Whatever the standard answers, 0: a standard without the kind's style leaves the feature as
  /// it was made.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  /// Fails without a view or without its annotations: a feature that no view holds is lost to
  /// the user.
  QelResult Aggregate(const QelISpecObject_var& feature) override;

 private:
  const QelDftKindDescription& kind_;
};
