#include "QelDftGDTTexts.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"

/// The graphic properties of a tolerance frame: its texts are those of its boxes and of the texts
/// above and below it.
class QelDftGDTVisProperties : public QelDftAnnVisPropertiesAdapter {
  GLOSSMARK_CLASS(QelDftGDTVisProperties, QelDftAnnVisPropertiesAdapter);

 protected:
  QelResult GetTextElements(QelListValQelBaseUnknown_var& texts) override {
    const QelIDftGDT_var frame = this;
    if (!frame) return kQelOk;
    for (const QelIDftTextRange_var& text : QelDftGDTTextsOf(*frame)) texts.Append(text);
    return kQelOk;
  }

  void GetAnnotationVersion(int& version) override {
    const QelIDftGDTModel_var model = this;
    int stored = 0;
    if (model && QelSucceeded(model->GetParameter(QelDftGDTParameter::Version, stored))) {
      version = stored;
    }
  }
};

QEL_BIND_BOA(DfDftGDT, QelIVisProperties, QelDftGDTVisProperties);
