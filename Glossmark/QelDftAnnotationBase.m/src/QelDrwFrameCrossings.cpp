/*
 * Works out which stretches of a leader a frame hides, and unites such lists with others. Each
 * segment is cut with a circle or a polygon, which yields its course and the fractions at which it
 * crosses. ComputeFrameCrossings then walks from the last point to the first, carrying one
 * inside-or-outside state from segment to segment and flipping it at each crossing. The places it
 * collects come in even numbers, so sorting them leaves neighbours that pair up as start and end.
 */
#include "QelDrwFrameCrossings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Contour = std::span<const QelMathPoint2D>;

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);
constexpr double kAngleTolerance = GetDrwTolerance(QelDrwTolerance::Angle);

// How a segment from A to B lies to the frame.
enum class Course { Unknown, Outside, Leaves, Inside, AlongContour, Enters };

// A default cut is Outside without crossings, so `return {}` in the functions below means that the
// segment hides nothing.
struct SegmentCut {
  Course course = Course::Outside;
  /// Fractions of the way from A to B.
  std::vector<double> crossings{};
};

// An end that lies on the circle counts as inside, and the crossing there as none, as a corner
// does for a polygon: a leader that ends on the circle then reads the same wherever rounding
// puts its end.
SegmentCut CutWithCircle(QelMathPoint2D a, QelMathPoint2D b, Contour box) {
  constexpr std::size_t kBoxCorners = 4;
  if (box.size() != kBoxCorners) return {};
  // Corners 0 and 2 must be opposite, with corner 2 the higher in y, or the radius turns negative.
  // From (0, 0) and (10, 10) come the centre (5, 5) and the radius 5.
  const QelMathCircle2D circle{box[0].Towards(box[2], 0.5), (box[2].y - box[0].y) / 2};
  const auto insideOrOn = [&](QelMathPoint2D point) {
    return point.DistanceTo(circle.center) < circle.radius + kLengthTolerance;
  };
  const bool startsInside = insideOrOn(a);
  const bool endsInside = insideOrOn(b);

  const double length = a.DistanceTo(b);
  std::vector<double> crossings = circle.Intersect(QelMathLine2D(a, b));
  std::erase_if(crossings, [&](double t) {
    return (startsInside && t * length < kLengthTolerance) ||
           (endsInside && (1 - t) * length < kLengthTolerance);
  });
  if (crossings.empty() && startsInside && endsInside) return {Course::Inside};
  if (crossings.size() == 2 && !startsInside && !endsInside) {
    return {Course::Outside, std::move(crossings)};
  }
  if (crossings.size() == 1 && startsInside != endsInside) {
    return {startsInside ? Course::Leaves : Course::Enters, std::move(crossings)};
  }
  // Combinations that fit no case, such as a single crossing between two outside ends, count as
  // lying outside.
  return {};
}

// Where a point lies to a polygon, found from the angles under which it sees the edges.
class Viewpoint {
 public:
  struct Sight {
    double angle;
    bool atCorner;

    // Seen from a point on the edge, the two corners lie in opposite directions, an angle of
    // nearly pi either way. Close to a corner the direction to it means little, hence the separate
    // flag.
    bool IsBetweenCorners() const { return !atCorner && std::abs(angle) > QelPI - kAngleTolerance; }
  };

  explicit Viewpoint(QelMathPoint2D point) : point_(point) {}

  Sight LookAt(QelMathPoint2D start, QelMathPoint2D end) {
    const Sight sight{
        (start - point_).AngleTo(end - point_),
        std::min(point_.DistanceTo(start), point_.DistanceTo(end)) < kLengthTolerance};
    // Over a closed contour the signed angles add up to a full turn from inside and to zero from
    // outside. The centre of a square sees four quarter turns, 2 pi, so pi divides the two cases
    // with room for rounding.
    winding_ += sight.angle;
    onContour_ |= sight.atCorner || sight.IsBetweenCorners();
    return sight;
  }

  // These answers hold once LookAt has been given the edges of the whole contour, each of them
  // once.
  bool IsOnContour() const { return onContour_; }
  bool IsInsideOrOn() const { return onContour_ || std::abs(winding_) >= QelPI; }

 private:
  QelMathPoint2D point_;
  double winding_ = 0;
  bool onContour_ = false;
};

// Rounding can put a meeting at an end slightly below 0 or above 1; snapping makes it exact for
// the comparisons in CrossingWithEdge.
double SnappedToEnds(double parameter) {
  const double end = parameter < 0.5 ? 0 : 1;
  return std::abs(parameter - end) < GetDrwTolerance(QelDrwTolerance::Tiny) ? end : parameter;
}

// Where the segment crosses the edge between its own ends.
std::optional<double> CrossingWithEdge(const QelMathLine2D& segment, const QelMathLine2D& edge) {
  const auto meeting = segment.Intersect(edge);
  if (!meeting) return std::nullopt;
  const double onEdge = SnappedToEnds(meeting->onOther);
  const double onSegment = SnappedToEnds(meeting->onThis);
  // The edge includes its ends, so that a crossing at a corner is not missed by both edges. The
  // segment excludes its own, because an end on the contour is judged by Viewpoint instead.
  const bool crosses = onEdge >= 0 && onEdge <= 1 && onSegment > 0 && onSegment < 1;
  return crosses ? std::optional(onSegment) : std::nullopt;
}

// A crossing at a corner is found on both of its edges.
void RemoveDuplicates(std::vector<double>& crossings) {
  std::ranges::sort(crossings);
  // Relies on the sort: in a descending pair `b - a` would be negative and pass as equal.
  const auto same = [](double a, double b) {
    return b - a < GetDrwTolerance(QelDrwTolerance::Tiny);
  };
  crossings.erase(std::unique(crossings.begin(), crossings.end(), same), crossings.end());
}

Course CourseOf(const Viewpoint& a, const Viewpoint& b, std::vector<double>& crossings) {
  if (crossings.empty())
    return a.IsInsideOrOn() && b.IsInsideOrOn() ? Course::Inside : Course::Outside;

  RemoveDuplicates(crossings);
  const bool odd = crossings.size() % 2 == 1;
  // No crossing is reported at A itself, so parity tells which way the segment sets out. With one
  // crossing and B outside it first runs through the inside, hence Leaves; with two and B outside
  // it starts outside.
  if (a.IsOnContour()) return odd == b.IsInsideOrOn() ? Course::Outside : Course::Leaves;
  if (a.IsInsideOrOn()) return Course::Leaves;
  if (b.IsInsideOrOn()) return Course::Enters;
  if (odd) crossings.clear();  // It only touches a corner.
  return Course::Outside;
}

SegmentCut CutWithPolygon(QelMathPoint2D a, QelMathPoint2D b, Contour corners) {
  const QelMathLine2D segment(a, b);
  Viewpoint fromA(a), fromB(b);
  SegmentCut cut;
  bool alongEdge = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const QelMathPoint2D start = corners[i], end = corners[(i + 1) % corners.size()];
    // An edge without length has no usable direction; skipping it also allows a contour that
    // repeats its first corner at the end.
    if (start.DistanceTo(end) < kLengthTolerance) continue;
    if (const auto crossing = CrossingWithEdge(segment, {start, end})) {
      cut.crossings.push_back(*crossing);
    }
    const Viewpoint::Sight sightA = fromA.LookAt(start, end), sightB = fromB.LookAt(start, end);
    // A lies on the edge and B on the line through it but beyond its corners, so the segment runs
    // along the contour. That overrides the course found from the crossings.
    alongEdge |= sightA.IsBetweenCorners() && std::abs(sightB.angle) < kAngleTolerance;
  }
  cut.course = CourseOf(fromA, fromB, cut.crossings);
  if (alongEdge) cut.course = Course::AlongContour;
  return cut;
}

SegmentCut IntersectSegmentWithFrame(QelMathPoint2D a, QelMathPoint2D b, Contour contour,
                                     QelDrwFrameType frameType) {
  // The negated comparison also catches a distance that is not a number. Unknown leaves the state
  // of the walk as it was.
  if (!(a.DistanceTo(b) >= kLengthTolerance)) return {Course::Unknown};
  // Without a frame the given contour still hides the leader, as a polygon.
  if (frameType == QelDrwFrameType::None) return CutWithPolygon(a, b, contour);
  switch (QelFrameRowOf(frameType).cut) {
    case QelDrwFrameCut::Polygon:
      return CutWithPolygon(a, b, contour);
    case QelDrwFrameCut::Circle:
      return CutWithCircle(a, b, contour);
    case QelDrwFrameCut::None:
      return {};
  }
  return {};
}

}  // namespace

std::optional<std::vector<double>> ComputeFrameCrossings(std::span<const QelMathPoint2D> leader,
                                                         Contour contour,
                                                         QelDrwFrameType frameType) {
  if (leader.empty() || contour.size() < 3) return std::nullopt;

  // The walk starts at the annotation, and so backwards.
  std::vector<double> places;
  bool outside = false;
  for (std::size_t number = leader.size(); number >= 2; --number) {
    const auto place = static_cast<double>(number);
    const SegmentCut cut =
        IntersectSegmentWithFrame(leader[number - 1], leader[number - 2], contour, frameType);
    if (cut.course == Course::Outside) outside = true;
    // The walk assumes that it begins inside; a first segment that enters the frame proves
    // otherwise. Later segments inherit the state from the one before.
    if (cut.course == Course::Enters && number == leader.size()) outside = true;
    if (cut.course == Course::AlongContour) outside = false;

    if (!outside) places.push_back(place);
    // For a leader of two points that starts inside and crosses at 0.4, place 2 is pushed above,
    // then 1.6 here, giving {1.6, 2}. If it enters there instead, 1.6 is pushed here and 1 below,
    // giving {1, 1.6}.
    for (const double fraction : cut.crossings) {
      places.push_back(place - fraction);
      outside = !outside;
    }
    if (!outside) places.push_back(place - 1);
  }
  // Hidden neighbours are not joined: three points wholly inside give {1, 2, 2, 3}. A single point
  // gives an empty list, which differs from no result.
  std::ranges::sort(places);
  return places;
}

std::vector<double> MergeInterruptions(std::span<const double> gaps,
                                       std::span<const double> crossings) {
  // With one list empty the other is returned as it stands, neither sorted nor joined.
  if (gaps.empty()) return {crossings.begin(), crossings.end()};
  if (crossings.empty()) return {gaps.begin(), gaps.end()};

  std::vector<std::pair<double, double>> stretches;
  for (const auto places : {gaps, crossings}) {
    // A last place without a partner is dropped, and so is a pair whose end comes before its
    // start.
    for (std::size_t i = 0; i + 1 < places.size(); i += 2) {
      if (places[i] <= places[i + 1]) stretches.emplace_back(places[i], places[i + 1]);
    }
  }
  std::ranges::sort(stretches);

  std::vector<double> merged;
  for (const auto& [start, end] : stretches) {
    // Stretches that touch are joined: {1.2, 1.5} and {1.5, 2} become {1.2, 2}. The maximum keeps
    // the longer end when one stretch contains the next, as {1, 3} does {1.5, 2}.
    if (!merged.empty() && start <= merged.back()) {
      merged.back() = std::max(merged.back(), end);
    } else {
      merged.insert(merged.end(), {start, end});
    }
  }
  return merged;
}
