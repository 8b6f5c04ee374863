#include "platform/annotation/QelExtIAnnElementWithFrame.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

QelResult FindFrame(const QelIDrwAnnotationComponent_var& annotation, bool allowed,
                    QelIDrwAnnFrame_var& frame) {
  if (!allowed) return kQelNotImplemented;
  if (annotation) frame = annotation->GetGlobalFrame();
  return QelOkIf(frame);
}

}  // namespace

QelResult QelExtIAnnElementWithFrame::SetFrameFill(int fill) {
  QelIDrwAnnFrame_var frame;
  QEL_TRY(FindFrame(this, IsFrameFillAllowed(), frame));
  QEL_TRY(frame->SetFill(fill));
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return kQelOk;
}

QelResult QelExtIAnnElementWithFrame::GetFrameFill(int& fill) {
  fill = 0;
  QelIDrwAnnFrame_var frame;
  QEL_TRY(FindFrame(this, IsFrameFillAllowed(), frame));
  fill = frame->GetFill();
  return kQelOk;
}

QelResult QelExtIAnnElementWithFrame::SetFrameMargin(double horizontal, double vertical) {
  QelIDrwAnnFrame_var frame;
  QEL_TRY(FindFrame(this, IsFrameMarginAllowed(), frame));
  QEL_TRY(frame->SetMargins({horizontal, vertical}));
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return kQelOk;
}

QelResult QelExtIAnnElementWithFrame::GetFrameMargin(double& horizontal, double& vertical) {
  horizontal = vertical = 0;
  QelIDrwAnnFrame_var frame;
  QEL_TRY(FindFrame(this, IsFrameMarginAllowed(), frame));
  const QelDrwFrameMargins margins = frame->GetMargins();
  horizontal = margins.horizontal;
  vertical = margins.vertical;
  return kQelOk;
}
