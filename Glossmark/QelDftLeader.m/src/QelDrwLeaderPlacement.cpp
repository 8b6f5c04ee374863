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
  // A frame without a version is none of those.
  if (frame)
    QelGoOn(frame->GetParameter(QelDftGDTParameter::Version, version),
            "a frame without a version is none of those");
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

void StretchToLine(const QelIDftElementWithLeader_var& frame, int anchor,
                   const QelDrwLeaderFoot& foot) {
  if (!frame) return;
  double start[2] = {};
  if (QelFailed(frame->GetAnchorPoint(anchor, start))) return;
  const QelMathDirection2D inward = InwardDirection(frame, anchor);
  // The placement answers nothing: a frame that refuses the delta keeps its own.
  QelGoOn(frame->SetAnchorDelta(anchor, DeltaToLine({start[0], start[1]}, inward, foot)),
          "a frame that refuses the delta keeps its own");
}

void PlaceAnnotation(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation,
                     const QelISpecObject_var& annotation) {
  int anchor = 0;
  bool stored = false;
  leader.ComputeAnchorPoint(anchor, stored);
  const auto foot = QelDrwLeaderFoot::Of(orientation);
  if (anchor < 1 || !foot) return;
  if (QelAnswers<QelIDftGDT>(annotation) && StaysInPlace(annotation)) {
    StretchToLine(annotation, anchor, *foot);
  } else {
    // The link measures from the bend. Were the anchor point put on its line instead, the
    // annotation would wander off by its anchor delta at every build.
    Shift(annotation, foot->AtOffset(orientation.GetOffset()) - leader.GetPoint(0));
  }
}

void PlaceSecondPoint(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation) {
  QelDrwLeaderPoints points(AttributesOf(&leader));
  const auto foot = QelDrwLeaderFoot::Of(orientation);
  const QelMathPoint2D reference = leader.GetPoint(points.IndexAfterTip());
  QelGoOn(DropPerpendicular(orientation, reference),
          "the offset follows what the link last computed");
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

void RenewOffset(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation) {
  // The orientation that keeps a leader across its element, in degrees.
  constexpr double kAcrossElement = 90;
  constexpr int kBend = 0;
  constexpr int kAfterTip = 2;
  const QelMathPoint2D end = leader.GetPoint(leader.GetNbPoints() < kAfterTip ? kBend : kAfterTip);
  orientation.SetReference(end, kAcrossElement);
  if (QelFailed(orientation.Compute())) return;
  QelList<QelMathPoint2D> feet;
  QelList<QelMathDirection2D> directions;
  if (QelFailed(orientation.GetCandidates(feet, directions)) || directions.IsEmpty()) return;
  orientation.SetOffset(directions[1].Dot(end - (feet.IsEmpty() ? QelMathPoint2D{} : feet[1])));
}
