#include "GlossmarkSwitches.h"
#include "QelDftKindTextProperties.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"

/// The look of a balloon, whose frame types its description lists.
class QelDftBalloonTextProperties : public QelDftKindTextProperties {
  GLOSSMARK_CLASS(QelDftBalloonTextProperties, QelDftKindTextProperties);

 protected:
  /// An old balloon has one colour for its text and its frame.
  QelResult AfterColorChange(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    int version = 0;
    QEL_TRY(GetAnnotationVersion(version));
    return HasSeparateColors(version) ? kQelOk : SetFrameColor(red, green, blue, alpha);
  }

  QelResult AfterFrameChange() override {
    if (const QelIDrwTextModelObservable_var observable = this) {
      return observable->NotifyFrameChanged();
    }
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIDrwTextProperties, QelDftBalloonTextProperties);
