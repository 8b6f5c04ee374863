/*
 * Rebuilds a 2D leader or an arrow so that its points follow its links, and announces its removal.
 * The build settles the tip first, then the tail of an arrow, then the leaders carried on this
 * one, and sends a redraw event only where no annotation draws the leader. The links and points
 * are fetched again at each build, and links found broken are deleted on the way.
 */
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderPlacement.h"
#include "QelDrwLeaderServices.h"
#include "QelIDftArrowModel.h"

#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelSpecObjectExt.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

bool IsLocked(const QelIAnnEltInContext_var& element) {
  // An element without a context, or with a context that has no lock, counts as unlocked.
  const QelIDrwLock_var lock = element ? element->GetContext() : nullptr;
  return lock && lock->IsLocked();
}

void FollowLinks(QelIDrwLeader& leader, QelDrwLeaderPoints points) {
  if (const auto orientation = leader.GetOrientAssoc()) {
    const QelMathPoint2D reference = leader.GetPoint(points.IndexAfterTip());
    // The type is asked for only after a true answer, because following the orientation deletes a
    // link that turns out broken.
    if (FollowOrientation(orientation, reference, points) &&
        orientation->GetOrientationType() == QelDrwOrientationType::Offset) {
      PlaceOnOrientation(leader, *orientation);
    }
  }
  // The position comes last, so where a leader has both links its point overrides the tip that the
  // orientation gave.
  if (const auto position = leader.GetPointAssoc(); BuildPosition(position)) {
    const QelMathPoint2D tip = position->GetPoint();
    leader.SetPoint(1, tip.x, tip.y);
  }
}

void FollowTail(const QelIDftArrowModel_var& arrow, QelDrwLeaderPoints points) {
  const auto position = ExtremityPositionOf(arrow, DftArrowExtremity::Tail);
  if (BuildPosition(position)) points.Set(points.Count(), position->GetPoint());
}

// Climbs from leader to father until something decides. For a leader carried by a second leader
// that is attached to a ditto, the first pass moves to the second leader and the next pass answers
// true. An arrow on the way ends the climb with false, and an element that is no leader is tested
// itself.
bool HangsOnDitto(QelBaseUnknown_var element) {
  while (const QelIDrwLeader_var leader = element) {
    if (QelAnswers<QelIDftArrowModel>(leader)) return false;
    if (const auto attached = leader->GetAttachElem()) return QelAnswers<QelI2DDitto>(attached);
    element = FatherOf(leader.Get());
  }
  return QelAnswers<QelI2DDitto>(element);
}

}  // namespace

/// The build of a 2D leader or an arrow, which makes it follow its links, and its end.
class QelDrwLeader : public QelSpecObjectExt {
  GLOSSMARK_CLASS(QelDrwLeader, QelSpecObjectExt);

 public:
  QelResult Build() override {
    const QelIDrwLeader_var leader = this;
    if (!QEL_CHECK_HANDLE(leader) || !QEL_CHECK(leader->GetNbPoints() >= 1)) return kQelOk;
    const QelDrwLeaderPoints points(Attributes());
    // The lock holds back only the tip: the tail of an arrow and the carried leaders are still
    // brought up to date.
    if (!IsLocked(this)) FollowLinks(*leader, points);
    const bool isArrow = QelAnswers<QelIDftArrow>(this);
    if (isArrow) FollowTail(this, points);
    // No step fails the leader's build: a carried leader answers for itself when it is drawn.
    for (const QelISpecObject_var carried : LeadersOn(this))
      QelGoOn(carried->Build(), "a carried leader answers for itself when it is drawn");
    // Any other leader is drawn by its annotation.
    if (isArrow || HangsOnDitto(this)) QelDfsVisuEventsToolbox::DispatchModify(this);
    return QelSpecObjectExt::Build();
  }

  void remove(int flag) override {
    // The announcement goes out before the base class removes the leader, while it can still be
    // queried.
    AnnounceRemoval(this);
    QelSpecObjectExt::remove(flag);
  }
};

QEL_BIND_TIE("DrwLeader", QelISpecObject, QelDrwLeader);
QEL_BIND_TIE("DrwLeader", LifeCycleObject, QelDrwLeader);
