#pragma once

#include "Glossmark.h"
#include "QelDrwScaleMode.h"

#include "platform/annotation/QelDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"

/// Before a text comes out of a ditto: one whose scale mode was never chosen follows the view's
/// scale from then on, so that it keeps the size it was shown with.
inline QelResult QelKeepDittoScale(QelBaseUnknown* text) {
  const QelIDrwTextProperties_var properties = text;
  int scaleMode = 0;
  if (properties && properties->GetScaleMode(scaleMode) == kQelNotUniform) {
    QEL_TRY(properties->SetScaleMode(kQelFollowsViewScale));
  }
  return kQelOk;
}

/// The moves of a kind built on a text whose moves are the platform's, but for the scale that a
/// text out of a ditto keeps.
class GLOSSMARK_API QelDftTextKindMove : public QelDrwAnnotation {
  GLOSSMARK_CLASS(QelDftTextKindMove, QelDrwAnnotation);

 public:
  QelResult EquivMove(const QelMathTransformation2D& transformation) override {
    QEL_TRY(CheckEquivMove(transformation));
    QEL_TRY(QelKeepDittoScale(this));
    return QelDrwAnnotation::EquivMove(transformation);
  }
};
