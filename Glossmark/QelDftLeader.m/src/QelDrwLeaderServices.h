#pragma once

// What the extensions of 2D leaders, 3D leaders and arrows share. `leader` is any part of such a
// feature, which as a feature always has attributes.

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/feature/QelISpecAttrAccess.h"

inline QelISpecAttrAccess& AttributesOf(QelBaseUnknown* leader) {
  return *QelISpecAttrAccess_var(leader);
}

/// None for a deleted leader.
inline QelISpecObject_var FatherOf(QelBaseUnknown* leader) {
  const QelISpecObject_var feature = leader;
  return feature ? feature->GetFather() : nullptr;
}

/// The leaders on an element, in a list that stays as it is while they are changed or deleted.
std::vector<QelIDrwLeader_var> LeadersOn(const QelIDrwEltWithLeader_var& carrier);

/// The attribute is added by the first write; until then the read fails.
QelResult ReadMoveMode(QelBaseUnknown* leader, bool* on);
QelResult WriteMoveMode(QelBaseUnknown* leader, bool on);

/// Where a leader starts on what carries it.
struct QelDrwLeaderStart {
  /// The last of the anchor points that are nearest to `target`; none when the carrier has none.
  static std::optional<QelDrwLeaderStart> Nearest(QelIDrwEltWithLeader& carrier,
                                                  QelMathPoint2D target);

  /// Stores the anchor delta that brings the bend of the leader nearest to `wanted`. `direction` is
  /// that of the anchor, in the annotation's own axes.
  void MoveBend(QelBaseUnknown* annotation, QelMathDirection2D direction,
                QelMathPoint2D wanted) const;

  /// From 1.
  int anchor;
  QelMathPoint2D point;
};

/// The direction of an anchor in the annotation's own axes; none when it has no such anchor.
std::optional<QelMathDirection2D> AnchorDirectionOf(QelIDrwEltWithLeader& annotation, int anchor);

/// Ends the subscription of a leader that is about to be deleted, and announces that it goes.
void AnnounceRemoval(QelBaseUnknown* leader);
