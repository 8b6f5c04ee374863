#include "QelDrwTextModify.h"

QelDrwTextModify::QelDrwTextModify(QelBaseUnknown* object, const float matrix[4][4])
    : QelModifyGeometry(object),
      matrix_({matrix[0][0], matrix[0][1]}, {matrix[1][0], matrix[1][1]},
              {matrix[2][0], matrix[2][1]}) {}

QelDrwTextModify::QelDrwTextModify(QelBaseUnknown* object, QelMathPoint2D position)
    : QelModifyGeometry(object), matrix_({1, 0}, {0, 1}, position) {}
