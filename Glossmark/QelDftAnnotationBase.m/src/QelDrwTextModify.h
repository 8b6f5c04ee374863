#pragma once

#include "Glossmark.h"

#include "platform/math/QelMatrix.h"
#include "platform/visu/QelModelNotifications.h"

/// An annotation has moved, and its rep can follow without being laid out again.
class GLOSSMARK_API QelDrwTextModify : public QelModifyGeometry {
  GLOSSMARK_NOTIFICATION(QelDrwTextModify, QelModifyGeometry);

 public:
  /// The first two rows start with the axes, and the third with the new position in the view.
  QelDrwTextModify(QelBaseUnknown* object, const float matrix[4][4]);
  QelDrwTextModify(QelBaseUnknown* object, QelMathPoint2D position);

  Qel3x3Matrix Get3x3Matrix() const { return matrix_; }

 private:
  Qel3x3Matrix matrix_;
};
