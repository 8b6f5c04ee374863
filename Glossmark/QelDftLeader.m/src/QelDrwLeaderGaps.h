#pragma once

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/math/QelMath2D.h"

/// The interruptions of a leader or an arrow, counted from 1. They are stored as ascending pairs of
/// places, each the number of a segment plus a fraction of it. Whatever is refused answers
/// `kQelFail` and changes nothing.
class QelDrwLeaderGaps {
 public:
  explicit QelDrwLeaderGaps(QelISpecAttrAccess& attributes) : attributes_(attributes) {}

  /// Interrupts the polyline between the projections of two points, merging what overlaps. A
  /// point with a coordinate that cannot be drawn answers `kQelInvalidArg`.
  QelResult Add(const QelList<QelMathPoint2D>& polyline, const double first[2],
                const double second[2]);
  /// 0 removes them all.
  QelResult Remove(int index);
  void RemoveAll();

  int Count() const;
  /// A buffer of two values per gap for the caller to `free`; it stays null without gaps.
  QelResult Get(double** values, int* count) const;

 private:
  std::span<const double> Bounds() const;

  QelISpecAttrAccess& attributes_;
};
