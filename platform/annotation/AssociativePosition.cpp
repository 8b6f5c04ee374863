#include <cmath>

#include "platform/annotation/AssociativeLink.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/drafting/QelIDrwConnector.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/math/QelMathConstants.h"

namespace {

const QelAttrKey kX = QelISpecAttrKey::Intern("X", kQelRealAttr);
const QelAttrKey kY = QelISpecAttrKey::Intern("Y", kQelRealAttr);
const QelAttrKey kZ = QelISpecAttrKey::Intern("Z", kQelRealAttr);
// The point in the coordinates of the element's shape.
const QelAttrKey kAlong = QelISpecAttrKey::Intern("Along", kQelRealAttr);
const QelAttrKey kAcross = QelISpecAttrKey::Intern("Across", kQelRealAttr);
const QelAttrKey kRigid = QelISpecAttrKey::Intern("Rigid", kQelBooleanAttr);
const QelAttrKey kFree = QelISpecAttrKey::Intern("Free", kQelBooleanAttr);
const QelAttrKey kBehavior = QelISpecAttrKey::Intern("Behavior", kQelIntegerAttr);
const QelAttrKey kProjection = QelISpecAttrKey::Intern("Projection", kQelIntegerAttr);

[[maybe_unused]] const QelLateType& kPosition = QelLateType::Extend(
    DfDrwAssociativePosition,
    {{kX}, {kY}, {kZ}, {kAlong}, {kAcross}, {kRigid}, {kFree, 1}, {kBehavior}, {kProjection}});

class AssociativePosition : public AssociativeLink,
                            public virtual QelIDrwAssociativePosition,
                            public virtual QelIDftAssociativePosition {
  QEL_CLASS(AssociativePosition, AssociativeLink);

 public:
  QelResult Build() override {
    if (const std::optional<QelDrwShape> shape = FollowableShape()) {
      const QelMathPoint2D local{Attributes().GetDouble(kAlong), Attributes().GetDouble(kAcross)};
      StorePoint(Carrier(*shape).FromLocal(local));
    }
    return AssociativeLink::Build();
  }

  QelBaseUnknown_var GetElement() override { return AssociativeLink::GetElement(); }

  QelResult Attach(const QelBaseUnknown_var& element) override {
    QEL_TRY(AssociativeLink::Attach(element));
    if (const std::optional<QelDrwShape> shape = FollowableShape()) TiePoint(*shape);
    return kQelOk;
  }

  void SetCodes(Codes codes) override {
    QelIgnoreResult(Attributes().SetInteger(kBehavior, codes.behavior));
    QelIgnoreResult(Attributes().SetInteger(kProjection, codes.projection));
  }
  Codes GetCodes() override {
    return {Attributes().GetInteger(kBehavior), Attributes().GetInteger(kProjection)};
  }
  void SetFree(bool free) override { QelIgnoreResult(Attributes().SetBoolean(kFree, free)); }
  bool IsFree() override { return Attributes().GetBoolean(kFree); }

  QelResult SetElements(const QelBaseUnknown_var& element,
                        const QelBaseUnknown_var& second) override {
    QEL_TRY(Attach(element));
    return SetSecondElement(second);
  }

  QelResult SetPoint(QelMathPoint2D point, bool rigid) override {
    const std::optional<QelDrwShape> shape = ElementShape();
    if (!shape) return kQelFail;
    const QelMathPoint2D placed = IsFree() ? point : shape->NearestPoint(point);
    // A point, or an element, that lies where no sheet can show it is refused before anything is
    // written.
    if (!shape->IsAdmissible() || !QelAreAdmissible(placed.x, placed.y)) return kQelInvalidArg;
    QEL_TRY(Attributes().SetBoolean(kRigid, rigid));
    StorePoint(placed);
    TiePoint(*shape);
    return kQelOk;
  }
  QelResult Set3DPoint(const QelMathPoint& point, bool rigid) override {
    if (!std::isfinite(point.z)) return kQelInvalidArg;
    QEL_TRY(SetPoint({point.x, point.y}, rigid));
    return Attributes().SetDouble(kZ, point.z);
  }
  void Complete() override { QelIgnoreResult(DoConnection()); }

  QelMathPoint2D GetPoint() override {
    return {Attributes().GetDouble(kX), Attributes().GetDouble(kY)};
  }
  QelMathPoint Get3DPoint() override {
    const QelMathPoint2D point = GetPoint();
    return {point.x, point.y, Attributes().GetDouble(kZ)};
  }

 private:
  // A rigid point sees only the start and the direction of a segment.
  QelDrwShape Carrier(QelDrwShape shape) const {
    if (shape.kind == QelDrwShape::Kind::Segment && Attributes().GetBoolean(kRigid)) {
      shape.kind = QelDrwShape::Kind::Point;
    }
    return shape;
  }

  // Projecting a point that lies on the element may move it by a rounding error: a point that
  // stays within a tiny distance keeps its stored coordinates, so that asking again writes nothing.
  // A point that cannot be worked out, or that lies where no sheet can show it, keeps them too.
  void StorePoint(QelMathPoint2D point) {
    if (!QelAreAdmissible(point.x, point.y) ||
        point.DistanceTo(GetPoint()) < GetDrwTolerance(QelDrwTolerance::Tiny))
      return;
    QelIgnoreResult(Attributes().SetDouble(kX, point.x));
    QelIgnoreResult(Attributes().SetDouble(kY, point.y));
  }

  // Coordinates on the element that cannot be worked out leave those it had.
  void TiePoint(const QelDrwShape& shape) {
    const QelMathPoint2D local = Carrier(shape).ToLocal(GetPoint());
    if (local.IsFinite()) {
      QelIgnoreResult(Attributes().SetDouble(kAlong, local.x));
      QelIgnoreResult(Attributes().SetDouble(kAcross, local.y));
    }
    if (QelAnswers<QelIDrwLocalPointConverter>(GetElement())) WriteLocalCoordinates();
  }

  // An element that lies in a plane of the model has the point in its own coordinates, which are
  // those of the view.
  void WriteLocalCoordinates() {
    const QelISpecObject_var feature = GetImpl();
    const QelMathPoint2D point = GetPoint();
    for (const auto& [key, value] :
         {std::pair{QelKeySetDraftCatalog::GetKeyDrwAssociativePositionXLocal(), point.x},
          std::pair{QelKeySetDraftCatalog::GetKeyDrwAssociativePositionYLocal(), point.y}}) {
      feature->AddAttribute(key);
      QelIgnoreResult(Attributes().SetDouble(key, value));
    }
  }
};

}  // namespace

QEL_BIND(DfDrwAssociativePosition, QelIDrwAssociativePosition, AssociativePosition);
QEL_BIND(DfDrwAssociativePosition, QelIDftAssociativePosition, AssociativePosition);
QEL_BIND(DfDrwAssociativePosition, QelISpecObject, AssociativePosition);
QEL_BIND(DfDrwAssociativePosition, QelIDrwSubscriber, AssociativePosition);
QEL_BIND(DfDrwAssociativePosition, QelIAnnIsolate, AssociativePosition);
QEL_BIND(DfDrwAssociativePosition, QelIDrwElement, AssociativePosition);
