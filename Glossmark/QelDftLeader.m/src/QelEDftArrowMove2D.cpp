#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"
#include "QelIDftArrowModel.h"

#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/visu/QelIModelEvents.h"

/// Moves an arrow. An end that is tied to an element stays, unless `BeforeMove` has cut it loose.
class QelEDftArrowMove2D : public virtual QelIMove2D {
  GLOSSMARK_CLASS(QelEDftArrowMove2D, QelBaseUnknown);

 public:
  QelResult BeforeMove() override {
    const QelIDftArrowModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    for (const auto extremity : {DftArrowExtremity::Head, DftArrowExtremity::Tail}) {
      QelDftModelToolbox::DeleteSpec(ExtremityPositionOf(model, extremity));
    }
    return kQelOk;
  }

  void Move(const QelMathTransformation2D& transformation) override {
    QelDrwLeaderPoints points(AttributesOf(this));
    const int count = points.Count();
    // A map that cannot be applied, or that takes a point where no sheet can show it, moves none.
    if (count == 0 || !transformation.IsAdmissibleOn(points.GetAll())) return;
    for (int index = 1; index <= count; ++index) {
      const QelMathPoint2D point = points.Get(index);
      const QelMathPoint2D moved = transformation.Apply(point);
      const bool moves = moved.DistanceTo(point) >= GetDrwTolerance(QelDrwTolerance::Length);
      if (moves && !KeepIfSound(LinkOfPoint(index, count))) points.Set(index, moved);
    }
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }

  QelResult AfterMove() override { return kQelNotImplemented; }
  QelListValQelBaseUnknown_var GetMovable() override { return {}; }

 private:
  QelIDrwAssociativePosition_var LinkOfPoint(int index, int count) {
    if (index == 1) return ExtremityPositionOf(this, DftArrowExtremity::Head);
    return index == count ? ExtremityPositionOf(this, DftArrowExtremity::Tail) : nullptr;
  }
};

QEL_BIND_BOA("DftArrow", QelIMove2D, QelEDftArrowMove2D);
