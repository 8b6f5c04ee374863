/*
 * Builds, moves and measures an annotation whose texts live in its rep. A move works out the
 * shifted position, then either stores it in the attributes or leaves the shift to the base class
 * when an associative position exists. It ends in a rebuild, or in a notification that carries the
 * new position. Measuring has a rep built, asks the subclass for its box through GetRepBox and
 * pairs that box with the matrix of the rep.
 */
#include "QelDrwTextRangeComponentExt.h"

#include "QelDrwTextModify.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"

QelResult QelDrwTextRangeComponentExt::Build() { return BuildAndRedraw(); }

void QelDrwTextRangeComponentExt::Move(double dx, double dy) {
  if (!AreLeadersMovable() || (dx == 0.0 && dy == 0.0)) return;
  const QelISpecAttrAccess_var attributes = this;
  if (!attributes) return;
  const QelAttrKey xKey = QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX();
  const QelAttrKey yKey = QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY();
  // The sum is taken before anything is written, so a refused move leaves both attributes as they
  // were. With X stored as 10 and dx as 5, the value to be checked is 15.
  QelMathPoint2D position{attributes->GetDouble(xKey) + dx, attributes->GetDouble(yKey) + dy};
  // A move that would leave the annotation at no drawable place is no move.
  if (!QelAreAdmissible(dx, dy, position.x, position.y)) return;

  QelIDrwAssociativePosition_var link;
  QelGoOn(GetAssociativePosition(link), "a link that cannot be read is taken for none");
  // A link alone is enough for a rebuild, even when there is no leader.
  bool rebuild = static_cast<bool>(link);
  if (link) {
    QelDrwAnnotation::Move(dx, dy);
    GetPosition(position.x, position.y);
  } else if (QelFailed(attributes->SetDouble(xKey, position.x)) ||
             QelFailed(attributes->SetDouble(yKey, position.y))) {
    // A refused write ends the move here, before any leader is built or the display is told.
    return;
  }

  const int count = GetNbLeader();
  rebuild = rebuild || count > 0;
  // Leaders count from 1. Those with an associative orientation are built only now, after the
  // position has changed.
  for (int i = 1; i <= count; ++i) {
    const QelIDrwLeader_var leader = GetLeader(i);
    if (leader && leader->GetOrientAssoc()) {
      QelGoOn(QelISpecObject_var(leader)->Build(),
              "what does not build now is built when next drawn");
    }
  }
  if (rebuild) {
    QelGoOn(Build(), "what does not build now is built when next drawn");
  } else {
    // Reached only without a link and without leaders, so the new position is all that the display
    // has to learn.
    QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextModify(this, position));
  }
}

void QelDrwTextRangeComponentExt::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                                             QelMathPoint2D& upperLeft,
                                             QelMathPoint2D& upperRight) {
  // Each corner goes through the placement on its own, so the four stay the corners of the box
  // even when the matrix turns it and its sides no longer run along the axes.
  const auto [box, placement, rep] = MeasureRep();
  lowerLeft = placement.Apply(QelMathPoint2D{box.left, box.bottom});
  lowerRight = placement.Apply(QelMathPoint2D{box.right, box.bottom});
  upperLeft = placement.Apply(QelMathPoint2D{box.left, box.top});
  upperRight = placement.Apply(QelMathPoint2D{box.right, box.top});
}

QelDrwTextRangeComponentExt::Measured QelDrwTextRangeComponentExt::MeasureRep() {
  const QelI2DGeoVisu_var visu = this;
  const QelRef<Qel2DRep> rep = visu ? visu->BuildRep() : nullptr;
  const std::optional<QelDrwTextExtents> box = rep ? GetRepBox(*rep) : std::nullopt;
  if (!box) return {};
  // A matrix is read from a bag only; the box of any other rep goes out with the identity.
  const auto* bag = QelCast<Qel2DBagRep>(rep.Get());
  return {*box, bag ? bag->GetTransformation() : QelMathTransformation2D(), rep};
}
