// How leaders meet a welding symbol, and how a built rep follows a move.

#include "QelDrwTextModify.h"
#include "QelDrwWeldingVisu.h"

#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"

namespace {

constexpr int kFirstVersionWithLeaderBlanking = 26;

}  // namespace

QelRepChange QelDrwWeldingVisu::ModifyRep(const QelNotification& notification) {
  auto* bag = QelCast<QelDrwWelding2DBagRep>(GetRep());
  if (!bag || !QelCast<QelDrwTextModify>(&notification)) {
    return QelEDrwAnnWithTextRangeVisu::ModifyRep(notification);
  }
  // Taken before the move, because ComputeLeaderEnd below overwrites the flag in the bag.
  const bool atStart = bag->IsTailAtStart();
  const QelRepChange change = QelEDrwAnnWithTextRangeVisu::ModifyRep(notification);
  const QelIDrwEltWithLeader_var element = this;
  if (!QEL_CHECK_HANDLE(element)) return change;
  // Without leaders the tail's end comes from the model and not from a position, so a move cannot
  // change it.
  if (element->GetNbLeader() == 0 || !QelAnswers<QelIDftWelding>(this)) return change;
  // The rep already has a matrix of its own here, unlike during a build, so that one is used.
  ComputeLeaderEnd(*bag, true);
  // The tail changes ends: the texts beyond it must be laid out again.
  return bag->IsTailAtStart() == atStart ? change : QelRepChange::NotHandled;
}

QelResult QelDrwWeldingVisu::AddAnchorPoints(const Anchors&, LeaderPath& path) {
  if (path.points.empty()) return kQelFail;
  // The attach point closes the path, and `bend` gets its number counted from 1: a path of two
  // points grows to three and `bend` becomes 3. An empty path is refused above.
  path.points.push_back(_AttachPoint);
  path.bend = static_cast<int>(path.points.size());
  return kQelOk;
}

QelResult QelDrwWeldingVisu::AddFrameInterruptions(std::span<const QelMathPoint2D> points,
                                                   std::vector<double>& gaps,
                                                   std::span<const QelMathPoint2D> contour) {
  // Earlier symbols report success without adding gaps, so their leaders are not interrupted.
  if (GetAnnotationVersion() < kFirstVersionWithLeaderBlanking) return kQelOk;
  return QelEDrwAnnWithTextRangeVisu::AddFrameInterruptions(points, gaps, contour);
}

QelList<QelMathPoint2D> QelDrwWeldingVisu::GetFramePoints(Qel2DBagRep& bag) {
  QelList<QelMathPoint2D> corners;
  const auto* welding = QelCast<QelDrwWelding2DBagRep>(&bag);
  // A rep of another class has no box to give, so the list stays empty.
  if (!welding) return corners;
  const QelDrwTextExtents box = welding->GetBox();
  corners.Append({box.left, box.top});
  corners.Append({box.right, box.top});
  corners.Append({box.right, box.bottom});
  corners.Append({box.left, box.bottom});
  return corners;
}

QelList<QelMathPoint2D> QelDrwWeldingVisu::GetAnchorPoints(Qel2DBagRep&, QelDrwStandardCode, bool) {
  QelList<QelMathPoint2D> points;
  points.Append(_AttachPoint);
  return points;
}

QelResult QelDrwWeldingVisu::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  const bool atStart = _LeaderEnd == QelDrwWeldingLeaderEnd::Start;
  // Set before the base class builds the leader from `data`. The direction is +x from the start of
  // the line and -x otherwise, so it runs along the line.
  data.anchor.direction = QelMathDirection2D(atStart ? 1 : -1, 0);
  return QelEDrwAnnWithTextRangeVisu::AddLeaderRep(bag, data);
}
