#include "QelEDrwTextAnnIsolate.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/drafting/QelDrwAnnotationType.h"

/// The isolation of a text, after which a leader keeps the symbol that it had while attached.
class QelEDftBalloonAnnIsolate : public QelEDrwTextAnnIsolate {
  GLOSSMARK_CLASS(QelEDftBalloonAnnIsolate, QelEDrwTextAnnIsolate);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override {
    type = QelDrwAnnotationType::Balloon;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIAnnIsolate, QelEDftBalloonAnnIsolate);
