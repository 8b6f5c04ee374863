/*
 * Chooses where a leader may attach to an annotation, and works out which parts of a leader are
 * hidden behind a shape. For the second task each segment is cut at the border of a region, the
 * pieces inside are kept, and the result is merged with the interruptions already there. Positions
 * along a leader count from 1 at its first point, with the fraction giving the place within a
 * segment: 2.5 is halfway between the second and third points. Interruptions are a flat list of
 * such positions, as start and end in turn.
 */
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"

#include <algorithm>
#include <utility>

#include "platform/drafting/QelDrwFrameShape.h"

namespace {

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);

/// From one position along a leader to a later one.
using Stretch = std::pair<double, double>;

// A region offers `Cut` and `Encloses`, which `StretchesInside` uses alike for polygons and
// ellipses.
class PolygonRegion {
 public:
  explicit PolygonRegion(std::span<const QelMathPoint2D> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      sides_.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
    }
  }

  /// May give more parameters than there are crossings.
  std::vector<double> Cut(const QelMathLine2D& segment) const {
    std::vector<double> parameters;
    for (const QelMathLine2D& side : sides_) {
      const auto meeting = segment.Intersect(side);
      // The ends of the segment are left out, as `StretchesInside` supplies them itself.
      if (meeting && meeting->onThis > 0 && meeting->onThis < 1) {
        parameters.push_back(meeting->onThis);
      }
    }
    std::ranges::sort(parameters);
    return parameters;
  }

  bool Encloses(QelMathPoint2D point) const {
    // Adds up the angles under which the sides are seen from the point: a full turn from inside,
    // nothing from outside, so half a turn separates the two. A point on the border counts as
    // outside, and a leader running along a side stays visible.
    double winding = 0;
    for (const QelMathLine2D& side : sides_) {
      const QelMathPoint2D nearest = side.EvalPoint(std::clamp(side.GetParameter(point), 0.0, 1.0));
      if (nearest.DistanceTo(point) < kLengthTolerance) return false;
      winding += (side.GetOrigin() - point).AngleTo(side.EvalPoint(1) - point);
    }
    return std::abs(winding) > QelPI;
  }

 private:
  std::vector<QelMathLine2D> sides_;
};

// Stretches y about the centre until the ellipse is a circle. A box of 40 by 20 gives a factor of
// 2, so a point 10 above the centre lands at 20, the radius. Positions along a segment survive
// this, so the cuts hold for the real segment too. The height must not be zero.
class EllipseRegion {
 public:
  explicit EllipseRegion(const Qel2DBoundingBox& box)
      : circle_{box.Center(), box.Width() / 2}, stretch_(box.Width() / box.Height()) {}

  std::vector<double> Cut(const QelMathLine2D& segment) const {
    return circle_.Intersect({ToCircle(segment.GetOrigin()), ToCircle(segment.EvalPoint(1))});
  }

  bool Encloses(QelMathPoint2D point) const {
    return ToCircle(point).DistanceTo(circle_.center) < circle_.radius - kLengthTolerance;
  }

 private:
  QelMathPoint2D ToCircle(QelMathPoint2D point) const {
    return {point.x, circle_.center.y + (point.y - circle_.center.y) * stretch_};
  }

  QelMathCircle2D circle_;
  double stretch_;
};

template <class Region>
std::vector<Stretch> StretchesInside(const Region& region, std::span<const QelMathPoint2D> leader) {
  std::vector<Stretch> stretches;
  for (std::size_t i = 1; i < leader.size(); ++i) {
    const QelMathLine2D segment(leader[i - 1], leader[i]);
    const auto position = static_cast<double>(i);
    std::vector<double> ends = region.Cut(segment);
    ends.push_back(1);
    double start = 0;
    for (const double end : ends) {
      // No border is crossed between neighbouring cuts, so the middle decides for the whole piece.
      // Cuts at 0.25 and 0.75 of the first segment give the stretch 1.25 to 1.75 if its middle is
      // inside. Surplus cuts merely split a stretch, and `Join` closes it again.
      if (region.Encloses(segment.EvalPoint((start + end) / 2))) {
        stretches.emplace_back(position + start, position + end);
      }
      start = end;
    }
  }
  return stretches;
}

std::vector<Stretch> HiddenStretches(std::span<const QelMathPoint2D> leader,
                                     std::span<const QelMathPoint2D> outline,
                                     QelDrwFrameType frameType) {
  // Without a frame shape the outline counts as it is; otherwise only its bounding box matters,
  // and the shape is built in that.
  if (QelShapeOf(frameType) == QelDrwFrameType::None) {
    return StretchesInside(PolygonRegion(outline), leader);
  }
  const QelDrwFrameShape shape(frameType, Qel2DBoundingBox::Around(outline));
  if (!shape.IsElliptic()) return StretchesInside(PolygonRegion(shape.GetOutline()), leader);
  // Keeps a flat box from reaching the division by the height in `EllipseRegion`.
  if (!(shape.GetBox().Height() > 0)) return {};
  return StretchesInside(EllipseRegion(shape.GetBox()), leader);
}

std::vector<double> Join(std::vector<Stretch> stretches) {
  std::ranges::sort(stretches);
  std::vector<double> joined;
  for (const auto& [start, end] : stretches) {
    // Sorting by start means only the last end needs comparing. The larger end is kept because a
    // stretch may lie wholly within the one before: 1.2 to 2 and 1.4 to 1.5 join to 1.2 to 2.
    if (!joined.empty() && start <= joined.back()) {
      joined.back() = std::max(joined.back(), end);
    } else {
      joined.insert(joined.end(), {start, end});
    }
  }
  return joined;
}

}  // namespace

std::vector<QelMathPoint2D> QelDrwEltWithLeaderToolbox::GetAvailableLeaderAnchorPoints(
    const Qel2DBoundingBox& box, QelDrwStandardCode standard, double gap,
    QelDrwFrameType frameType) {
  if (frameType != QelDrwFrameType::None) {
    const QelDrwFrameShape shape(frameType, box);
    // Types below `None` attach at the side points, those above it at the anchor points. `gap`
    // plays no part once there is a frame.
    return frameType < QelDrwFrameType::None ? shape.GetSidePoints() : shape.GetAnchorPoints();
  }
  // These two attach below the bottom corners, others beside the middle of the left and right
  // sides. For a box of 40 by 10 at the origin and a gap of 1 that is (0, -1) and (40, -1), or
  // (-1, 5) and (41, 5).
  if (standard == QelDrwStandardCode::Iso || standard == QelDrwStandardCode::Jis) {
    return {{box.XMin(), box.YMin() - gap}, {box.XMax(), box.YMin() - gap}};
  }
  return {{box.XMin() - gap, box.Center().y}, {box.XMax() + gap, box.Center().y}};
}

void QelDrwEltWithLeaderToolbox::AddInterruptionsForLeaderBlanking(
    std::span<const QelMathPoint2D> leader, std::vector<double>& interruptions,
    std::span<const QelMathPoint2D> outline, QelDrwFrameType frameType) {
  std::vector<Stretch> stretches = HiddenStretches(leader, outline, frameType);
  // With nothing hidden the list stays exactly as it was, not even sorted.
  if (stretches.empty()) return;
  for (std::size_t i = 1; i < interruptions.size(); i += 2) {
    // A pair that runs backwards is dropped when the list is rebuilt.
    if (interruptions[i - 1] <= interruptions[i]) {
      stretches.emplace_back(interruptions[i - 1], interruptions[i]);
    }
  }
  interruptions = Join(std::move(stretches));
}
