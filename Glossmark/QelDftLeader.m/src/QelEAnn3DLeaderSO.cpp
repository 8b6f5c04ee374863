/*
 * Brings a 3D leader up to date with its links at each build, and announces its end before it is
 * removed. The orientation is followed first and the position then sets the tip.
 */
#include "QelAnn3DLeaderModelToolbox.h"
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"

#include "platform/feature/QelSpecObjectExt.h"

/// The build of a 3D leader, which makes it follow its links, and its end.
class QelEAnn3DLeaderSO : public QelSpecObjectExt {
  GLOSSMARK_CLASS(QelEAnn3DLeaderSO, QelSpecObjectExt);

 public:
  QelResult Build() override {
    const QelIAnn3DLeader_var leader = this;
    // A leader without points ends here with success, and the base class does not build.
    if (!QEL_CHECK_HANDLE(leader) || !QEL_CHECK(leader->GetNbPoints() >= 1)) return kQelOk;
    QelAnn3DLeaderPoints points(Attributes());
    if (const auto orientation = QelAnn3DLeaderModelToolbox::GetAssociativeOrientation(leader)) {
      FollowOrientation(orientation, leader->GetPoint(points.IndexAfterTip()), points);
    }
    const auto position = QelAnn3DLeaderModelToolbox::GetAssociativePosition(leader);
    // The tip moves only if its link could be built; otherwise point 1 stays.
    if (BuildPosition(position)) points.Set(1, position->Get3DPoint());
    return QelSpecObjectExt::Build();
  }

  void remove(int flag) override {
    AnnounceRemoval(this);
    QelSpecObjectExt::remove(flag);
  }
};

QEL_BIND_TIE("Ann3DLeader", QelISpecObject, QelEAnn3DLeaderSO);
QEL_BIND_TIE("Ann3DLeader", LifeCycleObject, QelEAnn3DLeaderSO);
