#pragma once

#include "Glossmark.h"

#include "platform/math/QelMath2D.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"

/// Geometry around a table, from its four corners p1, p2, p3, p4 (p2 across the width from p1, p3
/// across the height, p4 opposite) and its sizes.
class GLOSSMARK_API QelDrwTableServices {
 public:
  /// Appends p1, p2, p4 and p3, then, unless `cornersOnly`, the middle of each cell's side and the
  /// boundaries between cells, round the table from p1 along the columns. Nothing for a corner list
  /// that does not hold four points.
  static QelResult GetListPointsAroundTable(const QelList<QelMathPoint2D>& corners,
                                            const QelRawColldouble& rowSizes,
                                            const QelRawColldouble& columnSizes, bool cornersOnly,
                                            QelList<QelMathPoint2D>& points);
  /// The point numbered `index` (from 1) of those round the table, the first when there are
  /// fewer; for an index below 1 the nearest to `point`. `end` lies `lengths`(k) along
  /// `directions`(k) from it when both lists reach that far. `kQelFail` for bad corners.
  static QelResult GetNearestAnchorPoint(const QelList<QelMathPoint2D>& corners,
                                         const QelRawColldouble& rowSizes,
                                         const QelRawColldouble& columnSizes,
                                         const QelList<QelMathDirection2D>& directions,
                                         const QelRawColldouble& lengths, bool cornersOnly,
                                         int index, QelMathPoint2D point, QelMathPoint2D& anchor,
                                         QelMathPoint2D& end);
};
