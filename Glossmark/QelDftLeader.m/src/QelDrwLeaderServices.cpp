/*
 * Gives the leader extensions their shared work on a carrier: listing its leaders, choosing the
 * anchor where a leader starts, moving the bend and preparing a removal. An anchor number found by
 * Nearest can be passed on as it is to AnchorDirectionOf, whose direction MoveBend then needs.
 * MoveBend stores a length along that direction, not a point, so a bend can only slide on the line
 * of its anchor.
 */
#include "QelDrwLeaderServices.h"

#include "QelAnn3DLeaderToolbox.h"
#include "QelDrwLeaderPoints.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// Only the low eight bits count, so a stored 1 reads as on and a stored 256 as off.
constexpr BitField kMoveModeField{.shift = 0, .width = 8};

QelAttrKey MoveModeKey() { return QelKeySetDraftCatalog::GetKeyDrwLeaderMoveMode(); }

}  // namespace

std::vector<QelIDrwLeader_var> LeadersOn(const QelIDrwEltWithLeader_var& carrier) {
  std::vector<QelIDrwLeader_var> leaders;
  const int count = carrier ? carrier->GetNbLeader() : 0;
  for (int index = 1; index <= count; ++index) {
    if (auto leader = carrier->GetLeader(index)) leaders.push_back(std::move(leader));
  }
  return leaders;
}

QelResult ReadMoveMode(QelBaseUnknown* leader, bool* on) {
  const QelISpecAttrAccess& attributes = AttributesOf(leader);
  // On failure `*on` keeps what the caller put there, so a default can be set before the call.
  if (!on || !attributes.HasAttribute(MoveModeKey())) return kQelFail;
  *on = kMoveModeField.Read(attributes.GetInteger(MoveModeKey())) != 0;
  return kQelOk;
}

QelResult WriteMoveMode(QelBaseUnknown* leader, bool on) {
  const QelISpecObject_var feature = leader;
  if (!feature) return kQelFail;  // a deleted leader
  const QelAttrKey key = feature->AddAttribute(MoveModeKey());
  return AttributesOf(leader).SetBoolean(key, on);
}

std::optional<QelDrwLeaderStart> QelDrwLeaderStart::Nearest(QelIDrwEltWithLeader& carrier,
                                                            QelMathPoint2D target) {
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  carrier.GetLeaderAnchorPoints(points, codes);
  if (points.IsEmpty()) return std::nullopt;
  // The position in the list doubles as the anchor number, so `points` must stay in the order in
  // which the carrier gave it.
  const int nearest = LastNearest(points, target);
  return QelDrwLeaderStart{nearest, points[nearest]};
}

void QelDrwLeaderStart::MoveBend(QelBaseUnknown* annotation, QelMathDirection2D direction,
                                 QelMathPoint2D wanted) const {
  const QelIDftElementWithLeader_var element = annotation;
  if (!element) return;
  double sense = 1;
  QelAnn3DLeaderToolbox::CorrectDeltaAndVector(annotation, sense, direction);
  // Only the part of the way that runs along the direction counts. With the point at (0, 0), a
  // direction of (1, 0) and a sense of 1, a wanted (5, 3) gives 5. A wanted (-2, 3) gives -2,
  // which is stored as 0 because the bend never goes behind its anchor point.
  const double delta = sense * direction.Dot(wanted - point);
  // A bend that the annotation does not let move stays where it is.
  QelGoOn(element->SetAnchorDelta(anchor, delta > 0 ? delta : 0),
          "a bend that may not move stays where it is");
}

std::optional<QelMathDirection2D> AnchorDirectionOf(QelIDrwEltWithLeader& annotation, int anchor) {
  QelRawColldouble deltas;
  QelList<QelMathDirection2D> directions;
  QelGoOn(annotation.GetAnchorDeltasAndVectors(deltas, directions),
          "an annotation that gives no directions gives none for the anchor");
  return directions.HasPosition(anchor) ? std::optional(directions[anchor]) : std::nullopt;
}

void AnnounceRemoval(QelBaseUnknown* leader) {
  if (leader->IsNull() || QelSpecIsAStartUp(leader)) return;
  const QelIDrwSubscriber_var subscriber = leader;
  // A removal goes on whether or not the leader could let go of what it followed.
  if (subscriber && subscriber->IsConnected())
    QelGoOn(subscriber->RemoveConnection(), "a removal goes on whatever the leader followed");
  // Sent after the connection is gone, so the leader no longer listens to its element when others
  // hear of the removal.
  QelDfsVisuEventsToolbox::DispatchDelete(leader);
}
