#include "Glossmark.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelIDftBalloon.h"

/// An editor may fill the frame of a balloon, but offers no margin and no application zone.
class QelEDftBalloonAnnEditor : public QelEDrwAnnotationEditor {
  GLOSSMARK_CLASS(QelEDftBalloonAnnEditor, QelEDrwAnnotationEditor);

 public:
  bool IsFrameFillAuthorized() override { return true; }
  bool IsFrameMarginAuthorized() override { return false; }

 protected:
  QelResult DoGetAuthorizedApplicationZones(QelIDrwLeader*, QelRawCollint&) override {
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIDrwAnnotationEditor, QelEDftBalloonAnnEditor);
