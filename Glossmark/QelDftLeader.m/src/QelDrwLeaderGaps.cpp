/*
 * Keeps the gaps of a leader as one flat, ascending list of numbers in an attribute, two numbers
 * per gap. Adding a gap turns two points into places along the polyline, orders them and merges
 * them with the stored bounds. Reading, counting and removing work on the same list, so its order
 * and its pairing must survive each change.
 */
#include "QelDrwLeaderGaps.h"

#include <limits>

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelBuffer.h"

namespace {

QelAttrKey GapsKey() { return QelKeySetDraftCatalog::GetKeyDrwLeaderGapList(); }

// On the first of the nearest segments that the point projects onto.
std::optional<double> PlaceOn(const QelList<QelMathPoint2D>& polyline, QelMathPoint2D point) {
  // A point that projects onto the middle of segment 2 gets the place 2.5. A point that projects
  // onto no segment, such as one beyond the outer side of a corner, gets none, and `Add` then
  // fails.
  std::optional<double> place;
  double nearest = std::numeric_limits<double>::infinity();
  for (int segment = 1; segment < polyline.Size(); ++segment) {
    // Two equal points give a line no direction to project along, so the segment is skipped but
    // still counted.
    if (polyline[segment] == polyline[segment + 1]) continue;
    const QelMathLine2D line(polyline[segment], polyline[segment + 1]);
    const double fraction = line.GetParameter(point);
    const double distance = line.DistanceTo(point);
    if (fraction >= 0 && fraction <= 1 && distance < nearest) {
      nearest = distance;
      place = segment + fraction;
    }
  }
  return place;
}

// The union of the gaps and [start, end]. A gap that begins exactly at `end` stays apart.
std::vector<double> Merged(std::span<const double> bounds, double start, double end) {
  const auto before =
      std::ranges::find_if(bounds, [start](double bound) { return bound >= start; });
  const auto after =
      std::find_if(before, bounds.end(), [end](double bound) { return bound >= end; });
  // An even number of bounds in front means that the place lies outside the gaps, so it becomes a
  // bound itself. With gaps 1.2 to 1.6 and 2.1 to 2.4, adding 1.5 to 2.2 finds 1.6 at index 1 and
  // 2.4 at index 3. Both are odd, so neither place is added, and 1.2 to 2.4 remains.
  const auto isBetweenGaps = [&](auto next) { return (next - bounds.begin()) % 2 == 0; };

  std::vector<double> merged(bounds.begin(), before);
  if (isBetweenGaps(before)) merged.push_back(start);
  if (isBetweenGaps(after)) merged.push_back(end);
  merged.insert(merged.end(), after, bounds.end());
  return merged;
}

}  // namespace

QelResult QelDrwLeaderGaps::Add(const QelList<QelMathPoint2D>& polyline, const double first[2],
                                const double second[2]) {
  if (!first || !second) return kQelFail;
  if (!QelAreAdmissible(first, second)) return kQelInvalidArg;
  const std::optional<double> a = PlaceOn(polyline, {first[0], first[1]});
  const std::optional<double> b = PlaceOn(polyline, {second[0], second[1]});
  // Two points with the same place would make a gap of no length.
  if (!a || !b || *a == *b) return kQelFail;
  const auto [start, end] = std::minmax(*a, *b);
  const std::span<const double> bounds = Bounds();
  // Callers know this refusal, although such a gap is accepted in front of any later one.
  if (!bounds.empty() && end == bounds.front()) return kQelFail;
  return attributes_.SetDoubles(GapsKey(), QelRawColldouble(Merged(bounds, start, end)));
}

QelResult QelDrwLeaderGaps::Remove(int index) {
  if (index < 0 || index > Count()) return kQelFail;
  if (index == 0) {
    RemoveAll();
  } else {
    // The upper bound goes first, since removing the lower one would shift it down. For gap 2
    // these are elements 4 and 3.
    QEL_TRY(attributes_.RemoveElement(GapsKey(), 2 * index));
    QEL_TRY(attributes_.RemoveElement(GapsKey(), 2 * index - 1));
  }
  return kQelOk;
}

void QelDrwLeaderGaps::RemoveAll() {
  QelGoOn(attributes_.Unset(GapsKey()),
          "only a deleted leader refuses, and it has no gaps left to draw");
}

int QelDrwLeaderGaps::Count() const { return attributes_.GetListSize(GapsKey()) / 2; }

QelResult QelDrwLeaderGaps::Get(double** values, int* count) const {
  if (!values || *values || !count) return kQelFail;
  *count = Count();
  // Having no gaps is a success with a count of 0, whereas a copy that yields no buffer is a
  // failure.
  if (*count == 0) return kQelOk;
  *values = QelCopyToBuffer(Bounds());
  return QelOkIf(*values);
}

std::span<const double> QelDrwLeaderGaps::Bounds() const {
  return std::span(attributes_.GetDoubles(GapsKey()).Items())
      .first(2 * static_cast<std::size_t>(Count()));
}
