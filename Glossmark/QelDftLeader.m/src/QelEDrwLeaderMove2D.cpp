#include "Glossmark.h"
#include "QelDrwLeaderLinks.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

void KeepOrientation(QelIDrwLeader& leader) {
  const QelIDrwAssociativeOrientation_var orientation = leader.GetOrientAssoc();
  if (!orientation) return;
  // A move answers nothing: a link that cannot follow is found broken at the build.
  QelGoOn(orientation->Compute(), "a link that cannot follow is found broken at the build");
  if (const QelISpecObject_var feature = &leader)
    QelGoOn(feature->Build(), "a link that cannot follow is found broken at the build");
}

}  // namespace

/// Moves the stored points of a leader, all but a tip that is tied to an element.
class QelEDrwLeaderMove2D : public virtual QelIMove2D {
  GLOSSMARK_CLASS(QelEDrwLeaderMove2D, QelBaseUnknown);

 public:
  QelResult BeforeMove() override { return kQelNotImplemented; }

  void Move(const QelMathTransformation2D& transformation) override {
    const QelIDrwLeader_var leader = this;
    if (!leader) return;
    const QelList<QelMathPoint2D> points = leader->GetPoints();
    // A map that cannot be applied, or that takes a point where no sheet can show it, moves none.
    if (points.IsEmpty() || !transformation.IsAdmissibleOn(points)) return;
    for (int index = 1; index <= points.Size(); ++index) {
      const QelMathPoint2D moved = transformation.Apply(points[index]);
      const bool moves =
          moved.DistanceTo(points[index]) >= GetDrwTolerance(QelDrwTolerance::Length);
      const bool isTip = index == 1;
      if (moves && !(isTip && KeepIfSound(leader->GetPointAssoc())))
        leader->SetPoint(index, moved.x, moved.y);
      if (moves || isTip) KeepOrientation(*leader);
    }
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }

  QelResult AfterMove() override { return kQelNotImplemented; }
  QelListValQelBaseUnknown_var GetMovable() override { return {}; }
};

QEL_BIND_BOA("DrwLeader", QelIMove2D, QelEDrwLeaderMove2D);
