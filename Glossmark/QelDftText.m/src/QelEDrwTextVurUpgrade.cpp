/*
 * Writes the current annotation version into a stored text, as the step specific to texts in the
 * upgrade that the base class defines. A failure to write it is passed on to the caller.
 */
#include "QelEDrwAnnotationVurUpgrade.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"

/// Brings a stored text to the current version.
class QelEDrwTextVurUpgrade : public QelEDrwAnnotationVurUpgrade {
  GLOSSMARK_CLASS(QelEDrwTextVurUpgrade, QelEDrwAnnotationVurUpgrade);

 protected:
  QelResult UpgradeSpecifics() override {
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    QEL_TRY(text->SetTextParameter(QelDrwTextParameter::Version,
                                   QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwText", QelIVurUpgrade, QelEDrwTextVurUpgrade);
