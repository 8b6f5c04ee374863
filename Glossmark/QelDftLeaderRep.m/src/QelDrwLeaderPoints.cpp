/*
 * Reads and edits points that are stored as parallel attribute lists, one per coordinate, for 2D
 * and 3D leaders alike. A small table pairs each list with the member of the point it fills, and
 * the methods loop over that table instead of naming coordinates. Nothing is cached: each call
 * goes to the attributes, so an edit shows in the next read. Two free functions work on points
 * already read.
 */
#include "QelDrwLeaderPoints.h"

#include <array>

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBuffer.h"

namespace {

template <class Point>
struct Axis {
  QelAttrKey list;
  // A pointer to member lets the same loop read or write x, y or z.
  double Point::*coordinate;
};

template <class Point>
auto AxesOf() {
  // Must be decided at compile time: the 2D point has no z to take the address of, and the two
  // arrays differ in length. The x list comes first because `Count` takes its size from the front
  // one.
  if constexpr (std::is_same_v<Point, QelMathPoint2D>) {
    using Keys = QelKeySetDraftCatalog;
    return std::array{Axis<Point>{Keys::GetKeyDrwLeaderXList(), &Point::x},
                      Axis<Point>{Keys::GetKeyDrwLeaderYList(), &Point::y}};
  } else {
    using Keys = QelKeySetAnnCatalog;
    return std::array{Axis<Point>{Keys::GetKeyAnn3DLeaderXList(), &Point::x},
                      Axis<Point>{Keys::GetKeyAnn3DLeaderYList(), &Point::y},
                      Axis<Point>{Keys::GetKeyAnn3DLeaderZList(), &Point::z}};
  }
}

}  // namespace

template <class Point>
int QelLeaderPointLists<Point>::Count() const {
  return attributes_.GetListSize(AxesOf<Point>().front().list);
}

template <class Point>
bool QelLeaderPointLists<Point>::HaveEqualSizes() const {
  // The count is read once, and the first list is merely compared with itself.
  return std::ranges::all_of(AxesOf<Point>(), [this, count = Count()](const Axis<Point>& axis) {
    return attributes_.GetListSize(axis.list) == count;
  });
}

template <class Point>
bool QelLeaderPointLists<Point>::IsWhole(int index) const {
  return std::ranges::all_of(AxesOf<Point>(), [this, index](const Axis<Point>& axis) {
    return attributes_.GetDoubles(axis.list).HasPosition(index);
  });
}

template <class Point>
Point QelLeaderPointLists<Point>::Get(int index) const {
  Point point;
  // A default point is returned here, before any list is read.
  if (index < 1 || index > Count()) return point;
  for (const auto& axis : AxesOf<Point>()) {
    point.*axis.coordinate = attributes_.GetDouble(axis.list, index);
  }
  return point;
}

template <class Point>
QelList<Point> QelLeaderPointLists<Point>::GetAll() const {
  const int count = Count();
  QelList<Point> points;
  points.Items().reserve(static_cast<std::size_t>(count));
  for (int index = 1; index <= count; ++index) points.Append(Get(index));
  return points;
}

template <class Point>
bool QelLeaderPointLists<Point>::Set(int index, const Point& point) {
  // All lists are checked before the first is written, so a position that one of them lacks
  // changes none.
  if (!IsWhole(index)) return false;
  for (const auto& axis : AxesOf<Point>()) {
    if (QelFailed(attributes_.SetDouble(axis.list, point.*axis.coordinate, index))) return false;
  }
  return true;
}

template <class Point>
bool QelLeaderPointLists<Point>::Insert(int after, const Point& point) {
  const int count = Count();
  // Appending needs no move, but an insertion further up does, and that relies on the new value
  // standing at `count + 1` in each list.
  if (after < 0 || after > count || (after < count && !HaveEqualSizes())) return false;
  for (const auto& axis : AxesOf<Point>()) {
    // Without an index the value goes to the end of the list. With 4 points and `after` 1 it lands
    // at 5 and then moves to 2, which shifts the old 2 to 4 up by one.
    if (QelFailed(attributes_.SetDouble(axis.list, point.*axis.coordinate))) return false;
    if (after < count && QelFailed(attributes_.MoveElement(axis.list, count + 1, after + 1))) {
      return false;
    }
  }
  return true;
}

template <class Point>
bool QelLeaderPointLists<Point>::Remove(int index) {
  // Removing from some lists but not others would pair the coordinates of different points from
  // there on, hence the check up front.
  if (!IsWhole(index)) return false;
  for (const auto& axis : AxesOf<Point>()) {
    if (QelFailed(attributes_.RemoveElement(axis.list, index))) return false;
  }
  return true;
}

template <class Point>
void QelLeaderPointLists<Point>::RemoveAll() {
  for (const auto& axis : AxesOf<Point>())
    QelGoOn(attributes_.Unset(axis.list), "each list is emptied on its own");
}

// The method bodies live here and not in the header, so other sources can link against these two
// kinds of point alone.
template class QelLeaderPointLists<QelMathPoint2D>;
template class QelLeaderPointLists<QelMathPoint>;

// Points (1, 2) and (3, 4) give 1, 2, 3, 4.
double* CopyCoordinates(const QelList<QelMathPoint2D>& points) {
  std::vector<double> coordinates;
  for (const QelMathPoint2D& point : points)
    coordinates.insert(coordinates.end(), {point.x, point.y});
  return QelCopyToBuffer(coordinates);
}

int LastNearest(const QelList<QelMathPoint2D>& points, QelMathPoint2D target) {
  const auto distance = [&](int position) { return (points[position] - target).SquareNorm(); };
  // Gives 0 for an empty list, in which case the loop does not run and no point is read.
  int nearest = std::min(points.Size(), 1);
  for (int position = 2; position <= points.Size(); ++position) {
    // Equality lets the later point win: squared distances 5, 2, 2 give position 3.
    if (distance(position) <= distance(nearest)) nearest = position;
  }
  return nearest;
}
