#include "QelDrwSimpleMigrAdapter.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/knowledge/QelIUjoParm.h"

/// Turns an earlier balloon into a current one with the same text and the same linked parameter.
class QelEDrwBalloonMigrate : public QelDrwSimpleMigrAdapter {
  GLOSSMARK_CLASS(QelEDrwBalloonMigrate, QelDrwSimpleMigrAdapter);

 protected:
  QelUnicodeString GetNewLateType() override { return DfDftBalloon; }

  QelResult CreateNewAnnotation(const QelIAnnFactory_var& factory, double x, double y,
                                QelISpecObject_var& newAnnotation) override {
    const QelIDrwBalloon_var earlier = this;
    QEL_REQUIRE_HANDLE(factory && earlier);
    const QelIDrwSubText_var subText = earlier->GetSubText(1);
    const QelUnicodeString string = subText ? subText->GetString() : QelUnicodeString();
    const double position[] = {x, y};
    QelIDftBalloon_var balloon;
    const QelResult result = factory->CreateDftBalloon(position, position, string, balloon.Out());
    newAnnotation = balloon;
    return result;
  }

  /// Fails for a balloon without a linked parameter, which migrates all the same.
  QelResult CopySpecificData(const QelIDrwSimpleText_var& oldText,
                             QelISpecObject_var& newAnnotation) override {
    const QelIDrwBalloon_var earlier = oldText;
    QEL_REQUIRE_HANDLE(earlier && newAnnotation);
    const QelIDftBalloon_var balloon = newAnnotation;
    QelIUjoParm_var parameter;
    if (QelFailed(earlier->GetLinkedParameter(parameter.Out())) || !balloon || !parameter) {
      return kQelFail;
    }
    return balloon->SetLinkedParameter(parameter.Get());
  }

  /// A migrated balloon keeps the version that it was created with.
  QelResult StampVersion(const QelISpecObject_var&, QelISpecObject_var&) override { return kQelOk; }
};

QEL_BIND_BOA(DfDrwBalloon, QelIDrwMigrate, QelEDrwBalloonMigrate);
