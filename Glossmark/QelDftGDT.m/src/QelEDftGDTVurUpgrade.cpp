/*
 * Writes the current annotation version into the packed parameters of a stored frame, through the
 * frame's own model.
 */
#include "QelEDrwAnnotationVurUpgrade.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"

/// Brings a stored frame to the current annotation version, after its leaders.
class QelEDftGDTVurUpgrade : public QelEDrwAnnotationVurUpgrade {
  GLOSSMARK_CLASS(QelEDftGDTVurUpgrade, QelEDrwAnnotationVurUpgrade);

 protected:
  QelResult UpgradeSpecifics() override {
    const QelIDftGDTModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // SetParameter refuses a version other than the toolbox's current one, so both must ask the
    // same source.
    return model->SetParameter(QelDftGDTParameter::Version,
                               QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  }
};

QEL_BIND_BOA(DfDftGDT, QelIVurUpgrade, QelEDftGDTVurUpgrade);
