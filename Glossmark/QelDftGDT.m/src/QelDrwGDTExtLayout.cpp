// The box and the leader anchors of a frame, read from a frame laid out for the asking.

#include "QelDrwGDTExt.h"

void QelDrwGDTExt::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                              QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  QelDrwAnnotationComponentExt::GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
}

void QelDrwGDTExt::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) {
  QelDrwAnnotationComponentExt::GetLeaderAnchorPoints(points, codes);
}
