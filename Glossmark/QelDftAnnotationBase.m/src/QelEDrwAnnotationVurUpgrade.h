#pragma once

#include "Glossmark.h"

#include "platform/feature/QelFeatureInterfaces.h"

class QelIDrwEltWithLeader;

/// The base of the extensions that bring a stored annotation to the current form: its leaders at
/// any depth, its associative links, and then what the kind adds.
class GLOSSMARK_API QelEDrwAnnotationVurUpgrade : public virtual QelIVurUpgrade {
  GLOSSMARK_CLASS(QelEDrwAnnotationVurUpgrade, QelBaseUnknown);

 public:
  /// A step that fails neither stops the others nor shows in the result.
  QelResult Upgrade() override;

 protected:
  /// Stamps the current annotation version.
  virtual QelResult UpgradeSpecifics() = 0;

  QelResult UpgradeLeaders(const QelHandle<QelIDrwEltWithLeader>& leaders);
  QelResult UpgradeAssociativity();
};
