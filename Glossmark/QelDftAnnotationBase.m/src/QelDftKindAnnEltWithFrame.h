#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelExtIAnnElementWithFrame.h"

/// The fill and the margins of a kind's frame, allowed as the kind's description says.
class GLOSSMARK_API QelDftKindAnnEltWithFrame : public QelExtIAnnElementWithFrame {
  GLOSSMARK_CLASS(QelDftKindAnnEltWithFrame, QelExtIAnnElementWithFrame);

 protected:
  bool IsFrameFillAllowed() override {
    return Kind().frame.fill.value_or(QelExtIAnnElementWithFrame::IsFrameFillAllowed());
  }
  bool IsFrameMarginAllowed() override {
    return Kind().frame.margin.value_or(QelExtIAnnElementWithFrame::IsFrameMarginAllowed());
  }

 private:
  const QelDftKindDescription& Kind() const { return QelDftKindDescription::Of(*this); }
};
