// The leaders of the two datum kinds and their anchors. A datum feature keeps the platform's
// leaders on nine anchor positions; a datum target ties its anchors to its movable flag.

#include <vector>

#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDftKindEltWithLeader.h"
#include "QelDrwTextCommon.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelDrwFrameTable.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

/// The anchor positions of a datum feature: the nine points of its frame.
constexpr int kDatumFeatureAnchorCount = 9;
/// A fixed target has its one anchor; a movable one an anchor on either side.
constexpr int kFixedTargetAnchorCount = 1;
constexpr int kMovableTargetAnchorCount = 2;

const QelMathDirection2D kNoDirection(0, 0);

/// The directions of a movable target's anchors, from 1: the left one, then the right one.
std::vector<QelMathDirection2D> MovableTargetDirections(int count) {
  std::vector<QelMathDirection2D> directions;
  for (int anchor = 1; anchor <= count; ++anchor) {
    directions.emplace_back(anchor == 1 ? -1.0 : 1.0, 0.0);
  }
  return directions;
}

}  // namespace

class QelEDftDatumFeatureAnnLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftDatumFeatureAnnLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    QEL_TRY(QelLiving(this));
    count = kDatumFeatureAnchorCount;
    return kQelOk;
  }

  /// Outward from the frame, in the order of its anchor points.
  QelMathDirection2D GetAnchorDirection(int index) override {
    const QelIDrwAnnotationComponent_var component = this;
    if (!component || index < 1) return kNoDirection;
    const auto directions = QelFrameRowOf(FrameTypeOf(*component)).directions;
    return index <= std::ssize(directions) ? QelMathDirection2D(directions[index - 1])
                                           : kNoDirection;
  }
};

/// The anchors of a datum target. A fixed target lists its one anchor and stores none; a movable
/// one slides along two, left and right, whose deltas start at 0.
class QelEDftDatumTargetAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftDatumTargetAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override {
    bool movable = false;
    QEL_TRY(ReadMovable(movable));
    if (!movable) return kQelNotImplemented;
    return StoreLeaderAnchor(index, anchor);
  }

  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override {
    anchor = nullptr;
    bool movable = false;
    QEL_TRY(ReadMovable(movable));
    if (!movable) return kQelClassValue;
    double delta = 0;
    if (QelFailed(GetAnchorLeaderDelta(index, delta))) {
      anchor = QelMake<QelAnnLeaderAnchor>(0.0, Mode::WithoutViewScale, kNoDirection);
      return kQelOk;
    }
    // A mode that cannot be read is the one with the view scale.
    Mode mode = Mode::WithViewScale;
    if (QelFailed(GetDeltaValueMode(index, mode))) mode = Mode::WithViewScale;
    const std::vector<QelMathDirection2D> directions =
        MovableTargetDirections(kMovableTargetAnchorCount);
    const bool known = index >= 1 && index <= std::ssize(directions);
    anchor = QelMake<QelAnnLeaderAnchor>(
        known ? delta : 0.0, mode,
        known ? directions[static_cast<std::size_t>(index) - 1] : kNoDirection);
    return kQelOk;
  }

  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override {
    anchors.RemoveAll();
    bool movable = false;
    QEL_TRY(ReadMovable(movable));
    if (!movable) {
      const QelBaseUnknown_var only =
          LeadAnchCastToQelBaseUnknown_var(0.0, Mode::WithoutViewScale, QelMathDirection2D(1, 0));
      QEL_REQUIRE_HANDLE(only);
      anchors.Append(only);
      return kQelClassValue;
    }
    // Anchors without a stored delta have none.
    QelRawColldouble deltas;
    if (QelFailed(GetAnchorLeaderDeltaList(deltas))) deltas = {};
    int count = 0;
    QEL_REQUIRE(QelSucceeded(GetNbLeaderAnchors(count)));
    const std::vector<QelMathDirection2D> directions = MovableTargetDirections(count);
    for (int index = 1; index <= std::ssize(directions); ++index) {
      Mode mode = Mode::WithViewScale;
      if (QelFailed(GetDeltaValueMode(index, mode))) mode = Mode::WithViewScale;
      const double delta = deltas.HasPosition(index) ? deltas[index] : 0.0;
      const QelBaseUnknown_var entry = LeadAnchCastToQelBaseUnknown_var(
          delta, mode, directions[static_cast<std::size_t>(index) - 1]);
      if (QEL_CHECK_HANDLE(entry)) anchors.Append(entry);
    }
    return kQelOk;
  }

  QelResult GetNbLeaderAnchors(int& count) override {
    bool movable = false;
    QEL_TRY(ReadMovable(movable));
    count = movable ? kMovableTargetAnchorCount : kFixedTargetAnchorCount;
    return kQelOk;
  }

  /// New entries start at 0, not at the usual delta.
  QelResult SetAnchorLeaderDelta(int index, double delta) override {
    return UpdateAnchorLeaderDelta(index, delta, 0.0);
  }

 private:
  QelResult ReadMovable(bool& movable) {
    const QelIDftDatumTarget_var target = this;
    QEL_REQUIRE(target);
    return target->GetMovable(movable);
  }
};

// A datum target's leaders have no standard behaviour to switch, as its description says.
GLOSSMARK_KIND_TIE(DfDftDatumFeature, QelIDftElementWithLeader,
                   QelDftDatumFeatureExtIElementWithLeader, QelDftKindEltWithLeader);
GLOSSMARK_KIND_TIE(DfDftDatumTarget, QelIDftElementWithLeader,
                   QelDftDatumTargetExtIElementWithLeader, QelDftKindEltWithLeader);
QEL_BIND_BOA(DfDftDatumFeature, QelIAnnLeadersAnchor, QelEDftDatumFeatureAnnLeadersAnchor);
QEL_BIND_BOA(DfDftDatumTarget, QelIAnnLeadersAnchor, QelEDftDatumTargetAnnLeadersAnchor);
