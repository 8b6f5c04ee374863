// How leaders meet a roughness symbol.

#include <limits>

#include "QelDftRough2DBagRep.h"
#include "QelDftRoughAnchors.h"
#include "QelDftRoughKind.h"
#include "QelEDftRough2DGeoVisu.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelISpecObject.h"

namespace {

// Below this version both ends of the line under the box are added to the path, whichever
// candidate was chosen.
constexpr int kFirstVersionWithOneSideLine = 10;
constexpr int kFirstVersionWithLeaderBlanking = 26;
constexpr int kFirstVersionWithAnchorIndex = 6;
constexpr int kFirstVersionWithDeltaRatio = 8;
constexpr double kAmericanBesideGap = 2.54;
constexpr int kOutlineCorners = 4;
constexpr int kLeftCandidate = 1;
constexpr int kRightCandidate = 2;

/// The box back from the outline: top left, top right, bottom right, bottom left.
QelDrwTextExtents BoxOf(const QelList<QelMathPoint2D>& outline) {
  // The list counts from 1 and must hold four corners, which AddAnchorPoints checks before the
  // call. Corners 1, 2 and 4 are enough to give all four sides.
  return {.left = static_cast<float>(outline[1].x),
          .right = static_cast<float>(outline[2].x),
          .bottom = static_cast<float>(outline[4].y),
          .top = static_cast<float>(outline[1].y)};
}

/// The number, from 1, of the candidate nearest to `end`; the first of two as near.
int Nearest(const std::vector<QelMathPoint2D>& candidates, QelMathPoint2D end) {
  int nearest = 1;
  // Starting at infinity lets the first candidate win at once, and the strict comparison keeps the
  // earlier of two equals. Squared distances order the same as distances: offsets (3, 4) and (0,
  // 6) give 25 and 36, so the first is nearer. An empty list answers 1.
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t index = 0; index < candidates.size(); ++index) {
    const QelMathVector2D offset = candidates[index] - end;
    const double distance = offset.Dot(offset);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(index) + 1;
    }
  }
  return nearest;
}

}  // namespace

QelResult QelEDftRough2DGeoVisu::GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                                                 QelDrwLeaderRepData::End& head) {
  head.symbol = leader.GetSymbolType();
  // A type below None counts as not chosen, and the default for roughness symbols takes its place.
  // Ansi looks it up under ASME, every other code under ISO, and a leader tied by its point or by
  // its orientation counts as attached.
  if (head.symbol < QelSymbolType::None) {
    const auto name =
        standard == QelDrwStandardCode::Ansi ? DftStandardName_ASME : DftStandardName_ISO;
    const bool attached = leader.GetPointAssoc() || leader.GetOrientAssoc();
    head.symbol = QelDftAnnotationToolBox::GetDefaultSymbolLeader(*kRoughKind.type, name, attached);
  }
  // Set before the test, so a caller that gets the failure still finds a defined size beside the
  // symbol.
  head.size = {0, 0};
  if (!QelAnswers<QelISpecObject>(this)) return kQelFail;
  head.size = QelTextBasicServices::GetSymbolStandard(this, head.symbol);
  return kQelOk;
}

QelResult QelEDftRough2DGeoVisu::AddAnchorPoints(const Anchors& anchors, LeaderPath& path) {
  // Each condition guards a later access: the last path point is used to find the nearest
  // candidate, BoxOf needs four corners, and deltas and directions are read with the same index.
  if (path.points.empty() || anchors.points.Size() != kOutlineCorners ||
      anchors.deltas.Size() != anchors.directions.Size() || anchors.deltas.Size() < 2) {
    return kQelFail;
  }
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  // Only Ansi can put the leader beside the box, and only when the standard is absent or is not
  // one that FollowsStandard accepts.
  const bool beside = anchors.standard == QelDrwStandardCode::Ansi &&
                      !(standard && QelDftRoughAnchors::FollowsStandard(*standard));
  const std::vector<QelMathPoint2D> candidates = QelDftRoughAnchors::GetCandidates(
      BoxOf(anchors.points), QelDftRoughAnchors::UnderMiddle(this), beside, anchors.gap);
  const int count = static_cast<int>(candidates.size());
  // A stored anchor is kept while it lies between 1 and the number of candidates; otherwise the
  // candidate nearest to the path's last point is taken. It is written back only after the check
  // on the deltas, so a failure leaves the path as it was.
  int chosen = path.anchor;
  if (chosen < 1 || chosen > count) chosen = Nearest(candidates, path.points.back());
  // A symbol with fewer anchors than candidates gives the others no delta.
  if (chosen > anchors.deltas.Size()) return kQelFail;
  path.anchor = chosen;

  const QelMathPoint2D point = candidates[static_cast<std::size_t>(chosen - 1)];
  // Deltas and directions count from 1, candidates from 0. The path first reaches a point set off
  // from the candidate: a candidate at (10, 0), direction (1, 0), delta 5 and ratio 2 give (20,
  // 0).
  const auto delta = static_cast<float>(anchors.deltas[chosen] * GetLeaderDeltaRatio());
  const QelMathDirection2D direction = anchors.directions[chosen];
  path.points.push_back({static_cast<float>(point.x + direction.x * delta),
                         static_cast<float>(point.y + direction.y * delta)});
  // Taken straight after that point is added, so it is its number from 1: with two points before
  // it, the bend is 3. Points added below must not shift it.
  path.bend = static_cast<int>(path.points.size());
  const QelMathPoint2D left = candidates[kLeftCandidate - 1];
  const QelMathPoint2D right = candidates[kRightCandidate - 1];
  if (beside) {
    path.points.push_back(point);
  } else if (GetAnnotationVersion() < kFirstVersionWithOneSideLine) {
    // The path touches the chosen point and then draws the whole line from left to right.
    path.points.insert(path.points.end(), {point, left, right});
  } else if (chosen == kLeftCandidate) {
    // From version 10 on, a leader that arrives at one end runs straight on to the other, so only
    // the far end is added.
    path.points.push_back(right);
  } else if (chosen == kRightCandidate) {
    path.points.push_back(left);
  } else {
    path.points.insert(path.points.end(), {point, left, right});
  }
  return kQelOk;
}

QelResult QelEDftRough2DGeoVisu::AddFrameInterruptions(std::span<const QelMathPoint2D> points,
                                                       std::vector<double>& gaps,
                                                       std::span<const QelMathPoint2D> contour) {
  // An earlier version also answers OK, with the gaps as they came.
  if (GetAnnotationVersion() >= kFirstVersionWithLeaderBlanking) {
    QelDrwEltWithLeaderToolbox::AddInterruptionsForLeaderBlanking(points, gaps, contour,
                                                                  _FrameType);
  }
  return kQelOk;
}

double QelEDftRough2DGeoVisu::GetLeaderGap(QelDrwStandardCode code) {
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  // Without a standard the gap is 2.54 for Ansi and 0 for the other codes.
  if (!standard) return code == QelDrwStandardCode::Ansi ? kAmericanBesideGap : 0;
  // Ansi depends on FollowsStandard, Iso and Jis are never beside, and the remaining codes are.
  // The fallback of 2.54 is given only for Ansi beside the box; elsewhere it is 0.
  const bool beside = code == QelDrwStandardCode::Ansi
                          ? !QelDftRoughAnchors::FollowsStandard(*standard)
                          : code != QelDrwStandardCode::Iso && code != QelDrwStandardCode::Jis;
  const double missing = code == QelDrwStandardCode::Ansi && beside ? kAmericanBesideGap : 0;
  return QelDftRoughAnchors::GetGap(*standard, beside, missing);
}

QelResult QelEDftRough2DGeoVisu::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  if (!QelCast<QelDftRough2DBagRep>(&bag)) return kQelFail;
  // Before version 6 the anchor index is replaced by the number of points less one: four points
  // give 3. This has to happen before the base class receives the data.
  if (GetAnnotationVersion() < kFirstVersionWithAnchorIndex && data.points.size() >= 2) {
    data.anchor.index = static_cast<int>(data.points.size()) - 1;
  }
  return QelEDrwAnnWithTextRangeVisu::AddLeaderRep(bag, data);
}

// A missing model gives 0, which is below each threshold in these methods and so selects the
// earliest way of drawing.
int QelEDftRough2DGeoVisu::GetAnnotationVersion() {
  const QelIDftRoughModel_var model = this;
  if (!QEL_CHECK_HANDLE(model)) return 0;
  int version = 0;
  QelGoOn(model->GetVersion(version), "an unreadable version reads as the earliest");
  return version;
}

QelList<QelMathPoint2D> QelEDftRough2DGeoVisu::GetFramePoints(Qel2DBagRep& bag) {
  const auto* rough = QelCast<QelDftRough2DBagRep>(&bag);
  if (!rough) return {};
  const QelDrwTextExtents box = rough->GetBox();
  // BoxOf reads the sides back by position in this order, so the two must change together. Another
  // kind of bag gives an empty list.
  return {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

// Hands out the corners whatever the standard; AddAnchorPoints derives the real meeting points
// from them.
QelList<QelMathPoint2D> QelEDftRough2DGeoVisu::GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode,
                                                               bool) {
  return GetFramePoints(bag);
}

// Below version 8, or without text properties, the deltas are used unscaled.
double QelEDftRough2DGeoVisu::GetLeaderDeltaRatio() {
  const QelIDrwTextProperties_var properties = this;
  if (GetAnnotationVersion() < kFirstVersionWithDeltaRatio || !properties) return 1;
  return GetLinkedDeltaRatio(*properties);
}
