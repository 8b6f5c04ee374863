/*
 * Builds an annotation together with the leaders it carries. The annotation's own build runs first
 * and alone decides the result, then the leaders follow, whether or not that build succeeded. A
 * separate check looks for leaders that can no longer be moved.
 */
#include "QelDrwAnnotationComponentExt.h"

#include "QelDftKindDescription.h"

#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

void BuildLeader(const QelISpecObject_var& leader) {
  if (leader) {
    QelGoOn(leader->Build(),
            "the annotation's build answers for itself: its leaders' do not change it");
  }
}

// Two or more points settle the answer before the orientation is read. With one point, only a link
// whose element is gone counts; no link at all gives false.
bool HasLostItsDirection(QelIDrwLeader& leader) {
  if (leader.GetNbPoints() != 1) return false;
  const QelIDrwAssociativeOrientation_var orientation = leader.GetOrientAssoc();
  return orientation && !orientation->GetElement();
}

}  // namespace

QelResult QelDrwAnnotationComponentExt::Build() {
  const QelResult result = QelDrwAnnotationComponent::Build();
  if (const QelIDrwEltWithLeader_var owner = QelOwnLeaders(this)) {
    for (int i = 1, count = owner->GetNbLeader(); i <= count; ++i) BuildLeader(owner->GetLeader(i));
  }
  if (const QelIAnnEltWith3DLeader_var owner = this) {
    for (int i = 1, count = owner->GetNb3DLeader(); i <= count; ++i) {
      BuildLeader(owner->Get3DLeader(i));
    }
  }
  return result;
}

QelResult QelDrwAnnotationComponentExt::BuildAndRedraw() {
  // The qualified call bypasses a kind's override, so that an override of `Build` can call this
  // method without recursion.
  const QelResult result = QelDrwAnnotationComponentExt::Build();
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return result;
}

bool QelDrwAnnotationComponentExt::AreLeadersMovable() {
  const QelIDrwEltWithLeader_var owner = QelOwnLeaders(this);
  for (int i = 1; owner && i <= owner->GetNbLeader(); ++i) {
    const QelIDrwLeader_var leader = owner->GetLeader(i);
    if (leader && HasLostItsDirection(*leader)) return false;
  }
  return true;
}
