#include "Glossmark.h"

#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/annotation/QelIDftBalloon.h"

/// The frame of a balloon has a fill, but no margin to set.
class QelEDftBalloonAnnEltWithFrame : public QelExtIAnnElementWithFrame {
  GLOSSMARK_CLASS(QelEDftBalloonAnnEltWithFrame, QelExtIAnnElementWithFrame);

 protected:
  bool IsFrameFillAllowed() override { return true; }
  bool IsFrameMarginAllowed() override { return false; }
};

QEL_BIND_BOA(DfDftBalloon, QelIAnnElementWithFrame, QelEDftBalloonAnnEltWithFrame);
