#include "Glossmark.h"

#include "platform/annotation/QelDrwAnnotation.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwTextProperties.h"

/// The moves of a coordinate dimension. One out of a ditto keeps the size it was shown with.
class QelEDftCoordDimensionMove : public QelDrwAnnotation {
  GLOSSMARK_CLASS(QelEDftCoordDimensionMove, QelDrwAnnotation);

 public:
  QelResult EquivMove(const QelMathTransformation2D& transformation) override {
    if (const QelIDrwTextProperties_var properties = this) {
      int scaled = 0;
      if (properties->GetScaleMode(scaled) == kQelNotUniform) QEL_TRY(properties->SetScaleMode(1));
    }
    return QelDrwAnnotation::EquivMove(transformation);
  }
};

QEL_BIND_TIE(DfDftCoordDimension, QelIMove2D, QelEDftCoordDimensionMove);
QEL_BIND_TIE(DfDftCoordDimension, QelIDftEquivMatrixForExplode, QelEDftCoordDimensionMove);
