#include <algorithm>

#include "GlossmarkSwitches.h"
#include "QelAnnTextPropertiesAdvancedAdapter.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/drafting/QelDrwFrameType.h"

/// The look of a balloon, whose frame is a circle or none.
class QelDftBalloonTextProperties : public QelAnnTextPropertiesAdvancedAdapter {
  GLOSSMARK_CLASS(QelDftBalloonTextProperties, QelAnnTextPropertiesAdvancedAdapter);

 public:
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    return GiveFrameTypes(kFrameTypes, count, types);
  }

 protected:
  /// An old balloon has one colour for its text and its frame.
  QelResult AfterColorChange(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    int version = 0;
    GetAnnotationVersion(version);
    return HasSeparateColors(version) ? kQelOk : SetFrameColor(red, green, blue, alpha);
  }

  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override {
    return !forSubString && std::ranges::count(kFrameTypes, type) != 0;
  }

  QelResult AfterFrameChange() override {
    if (const QelIDrwTextModelObservable_var observable = this) observable->NotifyFrameChanged();
    return kQelOk;
  }

 private:
  static constexpr QelDrwFrameType kFrameTypes[] = {QelDrwFrameType::None, QelDrwFrameType::Circle,
                                                    QelDrwFrameType::FixedCircle};
};

QEL_BIND_BOA(DfDftBalloon, QelIDrwTextProperties, QelDftBalloonTextProperties);
