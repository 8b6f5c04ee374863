#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"

/// The moves of a kind built on a text that the platform moves. One out of a ditto that never
/// fixed its scale keeps the size it was shown with.
class GLOSSMARK_API QelDftKindMove : public QelDrwAnnotation {
  GLOSSMARK_CLASS(QelDftKindMove, QelDrwAnnotation);

 public:
  QelResult EquivMove(const QelMathTransformation2D& transformation) override {
    // Scale mode 1 follows the view's scale.
    constexpr int kFollowsViewScale = 1;
    if (const QelIDrwTextProperties_var properties = this) {
      int scaled = 0;
      if (properties->GetScaleMode(scaled) == kQelNotUniform) {
        QEL_TRY(properties->SetScaleMode(kFollowsViewScale));
      }
    }
    return QelDrwAnnotation::EquivMove(transformation);
  }
};
