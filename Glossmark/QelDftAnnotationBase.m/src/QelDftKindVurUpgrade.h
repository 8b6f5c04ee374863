#pragma once

#include "QelDftKindDescription.h"
#include "QelEDrwAnnotationVurUpgrade.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"

/// Brings a stored annotation to the current version, after its leaders and links, through the
/// stamp of its kind's description.
class GLOSSMARK_API QelDftKindVurUpgrade : public QelEDrwAnnotationVurUpgrade {
  GLOSSMARK_CLASS(QelDftKindVurUpgrade, QelEDrwAnnotationVurUpgrade);

 protected:
  QelResult UpgradeSpecifics() override {
    const auto stamp = QelDftKindDescription::Of(*this).upgrade.stampVersion;
    if (!stamp) return kQelOk;
    return stamp(*this, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  }
};
