#include "Glossmark.h"

#include "platform/annotation/QelExtIAnnElementWithFrame.h"

/// The frame of a text has a fill and margins.
class QelEDrwTextAnnEltWithFrame : public QelExtIAnnElementWithFrame {
  GLOSSMARK_CLASS(QelEDrwTextAnnEltWithFrame, QelExtIAnnElementWithFrame);

 protected:
  bool IsFrameFillAllowed() override { return true; }
  bool IsFrameMarginAllowed() override { return true; }
};

QEL_BIND_BOA("DrwText", QelIAnnElementWithFrame, QelEDrwTextAnnEltWithFrame);
