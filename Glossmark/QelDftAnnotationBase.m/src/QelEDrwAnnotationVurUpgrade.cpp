/*
 * Upgrades an annotation's leader tree, then its own links, then the kind's specifics. Only a
 * missing leader interface ends the run early; later failures are passed over.
 */
#include "QelEDrwAnnotationVurUpgrade.h"

#include "QelDrwAssociativeLinks.h"
#include "QelDrwLeaderTree.h"
#include "QelIDrwLeaderModel.h"

QelResult QelEDrwAnnotationVurUpgrade::Upgrade() {
  const QelIDrwEltWithLeader_var leaders = this;
  QEL_REQUIRE_HANDLE(leaders);
  const auto upgraded = [](QelResult step) {
    QelGoOn(step, "each step upgrades what it can: one that stops does not hold back the others");
  };
  upgraded(UpgradeLeaders(leaders));
  upgraded(UpgradeAssociativity());
  upgraded(UpgradeSpecifics());
  return kQelOk;
}

QelResult QelEDrwAnnotationVurUpgrade::UpgradeLeaders(const QelIDrwEltWithLeader_var& leaders) {
  QEL_REQUIRE_HANDLE(leaders);
  bool stopped = false;
  VisitLeaderTree(leaders, [&stopped](QelIDrwEltWithLeader&, QelIDrwLeader& leader) {
    // Once a leader has failed the check below, further visits change nothing, but leaders already
    // upgraded stay so.
    if (stopped) return false;
    if (const auto position = leader.GetPointAssoc()) position->Upgrade();
    if (const auto orientation = leader.GetOrientAssoc()) orientation->Upgrade();
    if (const QelIDrwLeaderModel_var model = &leader) {
      QelGoOn(model->StampLeaderVersion(), "a leader left unstamped draws as one of the first");
    }
    // The check stands after the work, so a leader that cannot carry leaders itself is still
    // upgraded before the walk stops.
    stopped = !QEL_CHECK_HANDLE(QelAnswers<QelIDrwEltWithLeader>(&leader));
    return !stopped;
  });
  return stopped ? kQelUnexpected : kQelOk;
}

QelResult QelEDrwAnnotationVurUpgrade::UpgradeAssociativity() {
  const QelIDrwAnnotationComponent_var annotation = this;
  QEL_REQUIRE_HANDLE(annotation);
  const QelDrwAssociativeLinks links(*annotation);
  // Either link may be absent; the other is upgraded all the same.
  if (links.position) links.position->Upgrade();
  if (links.orientation) links.orientation->Upgrade();
  return kQelOk;
}
