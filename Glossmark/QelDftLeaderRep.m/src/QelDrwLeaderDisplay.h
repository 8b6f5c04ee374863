#pragma once

// What the displays of annotations and of lone leaders read alike.

#include <vector>

#include "platform/math/QelMathTransformation2D.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"
#include "platform/visu/Qel2DBagRep.h"

/// From view coordinates to those of the bag's children.
inline QelMathTransformation2D ViewToBag(const Qel2DBagRep& bag) {
  return bag.GetTransformation().Inverse().value_or(QelMathTransformation2D());
}

inline std::vector<QelMathPoint2D> Mapped(QelList<QelMathPoint2D> points,
                                          const QelMathTransformation2D& map) {
  for (QelMathPoint2D& point : points) point = map.Apply(point);
  return std::move(points.Items());
}

/// Two values for each gap of a `QelIDrwLeader` or a `QelIDftArrow`.
template <class Line>
std::vector<double> GapsOf(Line& line) {
  QelBuffer<double> values;
  int count = 0;
  if (QelFailed(line.GetGaps(values.Out(), &count)) || !values) return {};
  return {values.Get(), values.Get() + 2 * count};
}
