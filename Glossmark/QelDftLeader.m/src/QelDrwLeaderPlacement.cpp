#include "QelDrwLeaderPlacement.h"

#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/system/QelEnvironment.h"

namespace {

// From it on, a tolerance frame stays where it is and stretches its leader instead.
constexpr int kFirstVersionWithFixedFrame = 18;
constexpr int kFirstVersionWithFixedFrameSwitch = 8;

bool StaysInPlace(const QelIDftGDTModel_var& frame) {
  int version = -1;
  if (frame) frame->GetParameter(QelDftGDTParameter::Version, version);
  return version >= kFirstVersionWithFixedFrame ||
         (version >= kFirstVersionWithFixedFrameSwitch && QelIsSwitchSet("Qel_654135_LA"));
}

// From the bend back to the anchor point.
QelMathDirection2D InwardDirection(const QelIDrwEltWithLeader_var& annotation, int anchor) {
  const auto outward = annotation ? AnchorDirectionOf(*annotation, anchor) : std::nullopt;
  return outward ? QelMathDirection2D(-*outward) : QelMathDirection2D();
}

// The anchor delta that puts the bend on the line of the foot; 0 when the two are parallel.
double DeltaToLine(QelMathPoint2D anchor, QelMathDirection2D inward, const QelDrwLeaderFoot& foot) {
  const double crossing = foot.direction.Cross(inward);
  if (!(std::abs(crossing) > GetDrwTolerance(QelDrwTolerance::Angle))) return 0;
  return foot.direction.Cross(anchor - foot.point) / crossing;
}

void Shift(const QelIDrwAnnotation_var& annotation, QelMathVector2D shift) {
  if (!QEL_CHECK_HANDLE(annotation)) return;
  QelMathPoint2D position;
  annotation->GetPosition(position.x, position.y);
  annotation->SetPosition(position.x + shift.x, position.y + shift.y);
}

void PlaceAnnotation(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation,
                     const QelISpecObject_var& annotation) {
  int anchor = 0;
  bool stored = false;
  leader.ComputeAnchorPoint(anchor, stored);
  const auto foot = QelDrwLeaderFoot::Of(orientation);
  if (anchor < 1 || !foot) return;

  const bool isFrame = QelAnswers<QelIDftGDT>(annotation);
  const QelIDftElementWithLeader_var element = annotation;
  double delta = 0;
  double coordinates[2] = {};
  if (element && isFrame) element->GetAnchorDelta(anchor, &delta);
  if (element) element->GetAnchorPoint(anchor, coordinates);
  const QelMathPoint2D start{coordinates[0], coordinates[1]};
  const QelMathDirection2D inward = InwardDirection(annotation, anchor);

  if (isFrame && StaysInPlace(annotation)) {
    if (element) element->SetAnchorDelta(anchor, DeltaToLine(start, inward, *foot));
  } else {
    Shift(annotation, foot->AtOffset(orientation.GetOffset()) + inward * delta - start);
  }
}

void PlaceSecondPoint(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation) {
  QelDrwLeaderPoints points(AttributesOf(&leader));
  const auto foot = QelDrwLeaderFoot::Of(orientation);
  const QelMathPoint2D reference = leader.GetPoint(points.Count() == 1 ? 0 : 2);
  DropPerpendicular(orientation, reference);
  if (!foot) return;
  const double offset = foot->OffsetOf(reference);
  orientation.SetOffset(offset);
  points.Set(2, foot->AtOffset(offset));
}

}  // namespace

void PlaceOnOrientation(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation) {
  const QelISpecObject_var father = FatherOf(&leader);
  if (!QEL_CHECK_HANDLE(father)) return;
  if (leader.GetNbPoints() < 2 && !QelAnswers<QelIDrwLeader>(father)) {
    PlaceAnnotation(leader, orientation, father);
  } else {
    PlaceSecondPoint(leader, orientation);
  }
}
