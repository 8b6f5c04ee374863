#pragma once

#include "platform/object/QelObject.h"

/// The fill (0 or 1) and the margins of the frame around an annotation.
class QelIAnnElementWithFrame : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnElementWithFrame, QelBaseUnknown);

 public:
  virtual QelResult SetFrameFill(int fill) = 0;
  virtual QelResult GetFrameFill(int& fill) = 0;
  virtual QelResult SetFrameMargin(double horizontal, double vertical) = 0;
  virtual QelResult GetFrameMargin(double& horizontal, double& vertical) = 0;
};
using QelIAnnElementWithFrame_var = QelHandle<QelIAnnElementWithFrame>;

/// Works on the global frame. What the kind does not allow answers `kQelNotImplemented`, and an
/// annotation without frame `kQelFail`; a getter then gives 0.
class QEL_API QelExtIAnnElementWithFrame : public virtual QelIAnnElementWithFrame {
  QEL_CLASS(QelExtIAnnElementWithFrame, QelBaseUnknown);

 public:
  QelResult SetFrameFill(int fill) override;
  QelResult GetFrameFill(int& fill) override;
  QelResult SetFrameMargin(double horizontal, double vertical) override;
  QelResult GetFrameMargin(double& horizontal, double& vertical) override;

 protected:
  virtual bool IsFrameFillAllowed() { return false; }
  virtual bool IsFrameMarginAllowed() { return false; }
};
