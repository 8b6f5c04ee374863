// Where and how leaders meet a text.

#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextVisuExt.h"

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr int kSideCount = 2;

/// The box of the two ends of a line, or of the four corners of a frame.
std::optional<Qel2DBoundingBox> BoxOf(const QelList<QelMathPoint2D>& points) {
  if (points.Size() != 2 && points.Size() != 4) return std::nullopt;
  // Positions count from 1. Corners (0,0), (10,0), (10,5), (0,5) give x from 0 to 10 and y from 0
  // to 5, so the first two corners must span the width and the last must lie across the height
  // from the first. With two ends, the last point is the second.
  return Qel2DBoundingBox(points[1].x, points[2].x, points[1].y, points[points.Size()].y);
}

/// From 1. Of two that are equally near, the later wins when it lies left of the target.
int NearestPoint(const QelList<QelMathPoint2D>& points, QelMathPoint2D target) {
  const auto distance = [&](int position) {
    // Rounding to float lets distances that differ only by numerical noise count as equal, so that
    // the tie rule decides. For a target at x 5 between ends at x 0 and x 10, the end at x 0 wins
    // in either order.
    return static_cast<float>((points[position] - target).SquareNorm());
  };
  // An empty list would also give 1, so the caller has to rule it out first.
  int nearest = 1;
  for (int position = 2; position <= points.Size(); ++position) {
    const bool winsTie = distance(position) == distance(nearest) && points[position].x < target.x;
    if (winsTie || distance(position) < distance(nearest)) nearest = position;
  }
  return nearest;
}

}  // namespace

// Adds two points to the path: the bend, set off from the anchor by its delta, and the end on the
// text. Every failure is returned before a point is added.
QelResult QelDrwTextVisuExt::AddAnchorPoints(const Anchors& anchors, LeaderPath& path) {
  const int directionCount = anchors.directions.Size();
  const std::optional<Qel2DBoundingBox> box = BoxOf(anchors.points);
  if (!box || path.points.empty() || path.anchor < 0 || path.anchor > directionCount ||
      directionCount > anchors.deltas.Size()) {
    return kQelFail;
  }
  // A text that stores two deltas has only two anchors, even without the standard behaviour.
  const QelDrwFrameType frame = directionCount == kSideCount ? AtSidesOnly(_FrameType) : _FrameType;
  const QelList<QelMathPoint2D> available(
      QelDrwEltWithLeaderToolbox::GetAvailableLeaderAnchorPoints(*box, anchors.standard,
                                                                 anchors.gap, frame));
  // Together with the check of the deltas above, this keeps `anchor` a valid position in the
  // points, the directions and the deltas alike.
  if (available.IsEmpty() || available.Size() > directionCount) return kQelFail;
  // Anchor 0 passes the checks above and is no position in the list, so it asks for the nearest
  // point, as does a stored anchor beyond the points available. The choice is written back to the
  // path.
  if (!available.HasPosition(path.anchor)) {
    path.anchor = NearestPoint(available, path.points.back());
  }

  const int anchor = path.anchor;
  const double delta = anchors.deltas[anchor] * GetAnchorDeltaScale(anchor);
  // With a delta of 5, a scale of 2 and the direction (-1,0), the bend lies 10 to the left of the
  // anchor.
  path.points.push_back(available[anchor] + anchors.directions[anchor] * delta);
  // Taken between the two additions, so it is the position of the bend counted from 1: 2 for a
  // path that came with one point.
  path.bend = static_cast<int>(path.points.size());

  // The test for more than one point protects the access to the far side, which may be position 2.
  const bool underlines = _FrameType == QelDrwFrameType::None &&
                          anchors.standard != QelDrwStandardCode::Ansi && available.Size() > 1;
  const int farSide = anchor == 1 ? 2 : 1;
  // When underlining, a leader bent at side 1 ends at side 2, and one bent at any other point ends
  // at side 1. Otherwise it ends at its own anchor.
  path.points.push_back(available[underlines ? farSide : anchor]);
  return kQelOk;
}

double QelDrwTextVisuExt::GetLeaderGap(QelDrwStandardCode standard) {
  return TextLeaderGap(this, standard, _FrameType);
}

QelList<QelMathPoint2D> QelDrwTextVisuExt::GetAnchorPoints(Qel2DBagRep& bag,
                                                           QelDrwStandardCode standard, bool) {
  return GetPointsForLeader(bag, standard, _FrameType != QelDrwFrameType::None);
}

QelList<QelMathPoint2D> QelDrwTextVisuExt::GetPointsForLeader(Qel2DBagRep& bag,
                                                              QelDrwStandardCode standard,
                                                              bool framed) {
  QelList<QelMathPoint2D> points;
  if (const auto* text = QelCast<QelDrwCpxText2DBagRep>(&bag)) {
    QelGoOn(text->GetPointsForLeader(framed, static_cast<int>(standard), points),
            "a rep that gives no points gives its leaders none");
  }
  return points;
}

QelList<QelMathPoint2D> QelDrwTextVisuExt::GetFramePoints(Qel2DBagRep& bag) {
  const auto* text = QelCast<QelDrwCpxText2DBagRep>(&bag);
  if (!text) return {};
  Qel2DBoundingBox box;
  // The box is taken with the frame. Its four corners are one of the two list sizes that `BoxOf`
  // accepts.
  QelGoOn(text->GetTextBox(box, /*withFrame=*/true), "the leader build does not read the answer");
  const auto corners = box.Corners();
  return QelList<QelMathPoint2D>(std::vector(corners.begin(), corners.end()));
}

QelResult QelDrwTextVisuExt::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  auto* text = QelCast<QelDrwCpxText2DBagRep>(&bag);
  // A leader needs at least one point; without any, no rep is made and the bag stays as it is.
  if (!text || data.points.empty()) return kQelFail;
  return text->AddLeader(QelMake<QelDrwLeaderRep>(data));
}

void QelDrwTextVisuExt::RemoveLeaderReps(Qel2DBagRep& bag, int count) {
  if (auto* text = QelCast<QelDrwCpxText2DBagRep>(&bag)) text->RemoveLeaders(count);
}

QelResult QelDrwTextVisuExt::GetLeaderGraphicAttribute(QelGraphicAttributeSet& attributes) {
  return GetTextAttributes(GetAnnotationVersion(), attributes);
}

QelResult QelDrwTextVisuExt::GetTextAttributes(int version, QelGraphicAttributeSet& attributes) {
  const QelIVisProperties_var properties = this;
  QelResult result = kQelFail;
  if (properties) {
    QelGoOn(GetLeaderColorOf(*properties, QelVisSubElement::Shapes, attributes),
            "each attribute of the lines is read on its own");
    ApplyLeaderLines(*properties, version, attributes);
    result = kQelOk;
  }
  // Set even when the properties are missing, so the attributes carry the priority of texts
  // although the result is `kQelFail`.
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::Text, attributes);
  return result;
}
