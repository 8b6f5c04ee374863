/*
 * Lays out the candidate anchor points round a table and picks one of them. The list holds the
 * four corners first, then follows the edges from p1 to p2, p4, p3 and back to p1. The picker
 * takes its points from the lister, so a number means the same point to both. Results are written
 * only once they are known to be admissible.
 */
#include "QelDrwTableServices.h"

#include <algorithm>

#include "platform/math/QelMathConstants.h"

namespace {

/// Whether every number of a list, or both coordinates of each of its points or vectors, is
/// admissible.
template <class List>
bool AreAdmissible(const List& items) {
  // An empty list passes. `if constexpr` drops the branch that does not fit, so a plain number is
  // never asked for an `x`.
  return std::ranges::all_of(items, [](const auto& item) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(item)>>) {
      return QelIsAdmissible(item);
    } else {
      return QelAreAdmissible(item.x, item.y);
    }
  });
}

/// Walks one edge from `from` along `direction`: the middle of each cell's side, and the boundary
/// before each cell but the first.
template <class Sizes>
void WalkEdge(QelMathPoint2D from, QelMathVector2D direction, const Sizes& sizes,
              QelList<QelMathPoint2D>& points) {
  // Sizes 10 and 20 from 0 give 5, 10 and 20: n sizes append 2n - 1 points. The far corner is left
  // out, as the caller has listed it already.
  bool first = true;
  for (const double size : sizes) {
    if (!first) points.Append(from);
    first = false;
    const QelMathVector2D step = direction * size;
    points.Append(from + step * 0.5);
    from += step;
  }
}

template <class Items>
struct Reversed {
  // A reference, so the list must outlive the walk.
  const Items& items;
  auto begin() const { return items.Items().rbegin(); }
  auto end() const { return items.Items().rend(); }
};

QelMathVector2D UnitFrom(QelMathPoint2D from, QelMathPoint2D to) {
  return (to - from).Normalized();
}

}  // namespace

QelResult QelDrwTableServices::GetListPointsAroundTable(const QelList<QelMathPoint2D>& corners,
                                                        const QelRawColldouble& rowSizes,
                                                        const QelRawColldouble& columnSizes,
                                                        bool cornersOnly,
                                                        QelList<QelMathPoint2D>& points) {
  if (corners.Size() != 4) return kQelOk;
  if (!AreAdmissible(corners) || !AreAdmissible(rowSizes) || !AreAdmissible(columnSizes)) {
    return kQelInvalidArg;
  }
  const QelMathPoint2D p1 = corners[1], p2 = corners[2], p3 = corners[3], p4 = corners[4];
  QelList<QelMathPoint2D> around{p1, p2, p4, p3};
  if (!cornersOnly) {
    const QelMathVector2D u = UnitFrom(p1, p2), v = UnitFrom(p1, p3);
    // Row sizes count from the p3-p4 edge and column sizes from the p1-p3 edge, so the walks from
    // p2 and p4 take them reversed. Two rows and three columns give 4 + 5 + 3 + 5 + 3 = 20 points.
    WalkEdge(p1, u, columnSizes, around);
    WalkEdge(p2, v, Reversed<QelRawColldouble>{rowSizes}, around);
    WalkEdge(p4, -u, Reversed<QelRawColldouble>{columnSizes}, around);
    WalkEdge(p3, -v, rowSizes, around);
  }
  // Sizes that are each admissible can still add up to an edge beyond the bound.
  if (!AreAdmissible(around)) return kQelInvalidArg;
  for (const QelMathPoint2D& each : around) points.Append(each);
  return kQelOk;
}

QelResult QelDrwTableServices::GetNearestAnchorPoint(
    const QelList<QelMathPoint2D>& corners, const QelRawColldouble& rowSizes,
    const QelRawColldouble& columnSizes, const QelList<QelMathDirection2D>& directions,
    const QelRawColldouble& lengths, bool cornersOnly, int index, QelMathPoint2D point,
    QelMathPoint2D& anchor, QelMathPoint2D& end) {
  // The count needs its own test, since the lister answers `kQelOk` without points for it.
  if (corners.Size() != 4) return kQelFail;
  if (!AreAdmissible(directions) || !AreAdmissible(lengths) || !QelAreAdmissible(point.x, point.y))
    return kQelInvalidArg;
  QelList<QelMathPoint2D> around;
  QEL_TRY(GetListPointsAroundTable(corners, rowSizes, columnSizes, cornersOnly, around));
  if (around.IsEmpty()) return kQelFail;
  int k = index > around.Size() ? 1 : index;
  if (index < 1) {
    // A later point at the same distance wins.
    k = 1;
    for (int i = 1; i <= around.Size(); ++i) {
      if (around[i].DistanceTo(point) <= around[k].DistanceTo(point)) k = i;
    }
  }
  QelMathPoint2D reached = around[k];
  // Both lists are numbered like the points, corners first. Past the end of either, `end` is the
  // anchor itself.
  if (directions.HasPosition(k) && lengths.HasPosition(k))
    reached = around[k] + directions[k] * lengths[k];
  if (!QelAreAdmissible(reached.x, reached.y)) return kQelInvalidArg;
  anchor = around[k];
  end = reached;
  return kQelOk;
}
