#pragma once

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/math/QelMath3D.h"

/// The stored points of a leader or an arrow, counted from 1: one list attribute per coordinate.
///
/// In a damaged document the lists may differ in size. The first one then gives the count, a
/// missing coordinate reads 0, and an edit that some list cannot follow is refused and changes
/// nothing.
template <class Point>
class QelLeaderPointLists {
 public:
  explicit QelLeaderPointLists(QelISpecAttrAccess& attributes) : attributes_(attributes) {}

  int Count() const;
  bool HaveEqualSizes() const;
  /// Where the first segment ends: point 2 or, without one, the bend, which leaders number 0.
  int IndexAfterTip() const { return Count() >= 2 ? 2 : 0; }
  /// The origin for an index that does not exist.
  Point Get(int index) const;
  QelList<Point> GetAll() const;

  bool Set(int index, const Point& point);
  /// After 0, the new point is the first.
  bool Insert(int after, const Point& point);
  bool Remove(int index);
  void RemoveAll();

  /// Whether every list has a value there.
  bool IsWhole(int index) const;

 private:
  QelISpecAttrAccess& attributes_;
};

using QelDrwLeaderPoints = QelLeaderPointLists<QelMathPoint2D>;
using QelAnn3DLeaderPoints = QelLeaderPointLists<QelMathPoint>;

/// x and y of each point, for a caller to `free`.
double* CopyCoordinates(const QelList<QelMathPoint2D>& points);

/// The position of the last of the points that are nearest to `target`; 0 when there is none.
int LastNearest(const QelList<QelMathPoint2D>& points, QelMathPoint2D target);
