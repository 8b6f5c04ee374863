/*
 * Moves a welding symbol, gives and takes its leaders, and tells where on the reference line they
 * may attach. The stored position attributes are the start of that line, and the length, direction
 * and tail side are read from the rep instead. Changes to the leaders go through the base class,
 * with the symbol's own step before an addition and after a removal.
 */
#include "QelDrwWelding.h"

#include "QelDrwTextModify.h"
#include "QelDrwWelding2DBagRep.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

QelAttrKey PositionX() { return QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX(); }
QelAttrKey PositionY() { return QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY(); }

}  // namespace

// The leaders' consent, the attribute handle and the admissible range are all checked before the
// first write, so a refused move leaves the stored place and the display as they were.
void QelDrwWelding::Move(double dx, double dy) {
  if (!AreLeadersMovable()) return;
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_HANDLE(attributes)) return;
  QelMathPoint2D position{attributes->GetDouble(PositionX()) + dx,
                          attributes->GetDouble(PositionY()) + dy};
  // A move that would leave the symbol at no drawable place is no move.
  if (!QelAreAdmissible(dx, dy, position.x, position.y)) return;
  QelIDrwAssociativePosition_var link;
  QelGoOn(GetAssociativePosition(link), "a symbol without a link moves by its stored place");
  // For a linked symbol the base class makes the move, and the place written below is the one
  // GetPosition then reports, not the sum computed above.
  if (link) {
    QelDrwAnnotation::Move(dx, dy);
    GetPosition(position.x, position.y);
  }
  const auto stored = [](QelResult write) {
    QelGoOn(write, "a place that cannot be written stays as it was");
  };
  stored(attributes->SetDouble(PositionX(), position.x));
  stored(attributes->SetDouble(PositionY(), position.y));
  // Leaders are numbered from 1, so the bound is inclusive. Those without an associative
  // orientation are not rebuilt.
  for (int i = 1, count = GetNbLeader(); i <= count; ++i) {
    const QelIDrwLeader_var leader = GetLeader(i);
    if (leader && leader->GetOrientAssoc())
      QelGoOn(QelISpecObject_var(leader)->Build(),
              "a leader that does not build now is built when next drawn");
  }
  // The notification carries single precision while the attributes keep the doubles. It goes out
  // last, after the place is stored and the leaders are built.
  const QelMathPoint2D sent{static_cast<float>(position.x), static_cast<float>(position.y)};
  QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextModify(this, sent));
}

void QelDrwWelding::AddLeader(const QelIDrwLeader_var& leader) {
  const QelIVisProperties_var own = this;
  const QelIVisProperties_var its = leader;
  if (!QEL_CHECK_HANDLE(own) || !QEL_CHECK_HANDLE(its)) return;
  // The look is copied before the base class receives the leader. If either side lacks graphic
  // properties, the return above means that the leader is not added at all.
  QelVisPropertiesValues values;
  const auto look = [](QelResult step) {
    QelGoOn(step, "a leader that cannot take the look keeps its own");
  };
  look(own->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines));
  look(its->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines));
  QelDrwTextRangeComponentExt::AddLeader(leader);
}

void QelDrwWelding::RemoveLeader(int index) {
  // The base class must remove the leader first, because KeepTailAtStart does nothing while the
  // count is above zero.
  QelDrwTextRangeComponentExt::RemoveLeader(index);
  KeepTailAtStart();
}

void QelDrwWelding::RemoveLeader(const QelIDrwLeader_var& leader) {
  QelDrwTextRangeComponentExt::RemoveLeader(leader);
  KeepTailAtStart();
}

void QelDrwWelding::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) {
  const QelISpecAttrAccess_var attributes = this;
  const QelMathPoint2D start = attributes ? QelMathPoint2D{attributes->GetDouble(PositionX()),
                                                           attributes->GetDouble(PositionY())}
                                          : QelMathPoint2D{};
  // One rep gives both the length of the line and its direction.
  const auto [box, placement, rep] = MeasureRep();
  const auto* welding = QelCast<QelDrwWelding2DBagRep>(rep.Get());
  const double length = welding ? welding->GetReferenceLineLength() : 0.0;
  const QelMathPoint2D lowerLeft = placement.Apply(QelMathPoint2D{box.left, box.bottom});
  const QelMathPoint2D lowerRight = placement.Apply(QelMathPoint2D{box.right, box.bottom});
  // This points from the right end back to the start, hence the subtraction below. With the start
  // at (10, 5), a length of 40 and no rotation, it is (-1, 0) and the far end is (50, 5). Taking
  // both corners through the placement makes a rotated symbol work the same way.
  const QelMathVector2D direction = (lowerLeft - lowerRight).Normalized();
  // The length is a float widened to double without loss, so the exact comparison with the
  // constant holds. A symbol not laid out gives its start twice.
  const bool laidOut = length != QelDrwWelding2DBagRep::kNotLaidOut;
  points.Append(start);
  points.Append(laidOut ? start - length * direction : start);
  // Either end may take a leader.
  while (codes.Size() < points.Size()) codes.Append(1);
}

std::optional<QelDrwTextExtents> QelDrwWelding::GetRepBox(Qel2DRep& rep) {
  const auto* welding = QelCast<QelDrwWelding2DBagRep>(&rep);
  if (!welding) return std::nullopt;
  return welding->GetBox();
}

// The side comes from the rep's own flag, so a rep that never drew a tail and was never told a
// side gives 0, the end.
void QelDrwWelding::KeepTailAtStart() {
  if (GetNbLeader() > 0) return;
  const QelI2DGeoVisu_var visu = this;
  const QelRef<Qel2DRep> rep = visu ? visu->GiveRep() : nullptr;
  const auto* welding = QelCast<QelDrwWelding2DBagRep>(rep.Get());
  const QelIDrwWeldingModel_var model = this;
  if (welding && model)
    QelGoOn(model->SetTailAtStart(welding->IsTailAtStart() ? 1 : 0),
            "a tail that cannot be stored keeps its side");
}

GLOSSMARK_BIND_TEXT_RANGE_KIND(DfDrwWelding, QelDrwWelding);
