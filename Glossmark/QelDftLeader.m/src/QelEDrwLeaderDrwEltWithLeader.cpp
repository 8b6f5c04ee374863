/*
 * Keeps the leaders that a leader carries in one list attribute of its feature, with indexes that
 * count from 1. An addition first measures the chain below the new leader and the fathers above
 * this one, so that nesting stays bounded and free of rings. Only then is the list written and the
 * look of the annotation above copied. The anchor points are the leader's own points, read through
 * its leader interface.
 */
#include "QelEDrwLeaderDrwEltWithLeader.h"

#include <algorithm>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDrwLeaderServices.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

QelAttrKey LeadersKey() { return QelKeySetDraftCatalog::GetKeyDrwLeaderLeaderList(); }

// The leaders in the longest chain that starts with this one. A stored document may hold a deeper
// chain, or a ring, than a leader could carry: past that depth the count stops.
int HeightOf(const QelIDrwLeader_var& leader) {
  // Pairs each leader with its depth, the first being 1. The explicit stack keeps a deep stored
  // chain from using up the call stack.
  std::vector<std::pair<QelIDrwLeader_var, int>> pending{{leader, 1}};
  int height = 0;
  while (!pending.empty()) {
    const auto [next, depth] = std::move(pending.back());
    pending.pop_back();
    height = std::max(height, depth);
    // The first level past the limit still counts in the height, so a ring yields
    // `kMaxLeaderNesting` + 1, which `CanCarry` refuses.
    if (depth > kMaxLeaderNesting) continue;
    for (const QelIDrwLeader_var& child : LeadersOn(next)) pending.push_back({child, depth + 1});
  }
  return height;
}

bool CanCarry(QelIDrwLeader_var carrier, const QelIDrwLeader_var& leader) {
  // Starts at the height of the new leader and climbs the carriers, adding one for each. A leader
  // of height 2 under two nested carriers is tested at depths 2 and 3.
  for (int depth = HeightOf(leader); carrier; carrier = FatherOf(carrier.Get()), ++depth) {
    if (carrier == leader || depth > kMaxLeaderNesting) return false;
  }
  return true;
}

QelISpecObject_var AnnotationAbove(QelBaseUnknown* leader) {
  // The search starts at the father, and gives null when no annotation lies above, as may happen
  // under a ditto.
  QelISpecObject_var feature = FatherOf(leader);
  while (feature && !QelAnswers<QelIDrwAnnotation>(feature)) feature = feature->GetFather();
  return feature;
}

void CopyLook(const QelIVisProperties_var& source, const QelIVisProperties_var& target) {
  if (!source || !target) return;
  for (const QelVisGeometry geometry : {QelVisGeometry::General, QelVisGeometry::Lines}) {
    QelVisPropertiesValues values;
    if (QelSucceeded(source->GetPropertiesAtt(values, QelVisPropertyType::All, geometry))) {
      // A carried leader that refuses the look keeps its own.
      QelGoOn(target->SetPropertiesAtt(values, QelVisPropertyType::All, geometry),
              "a carried leader that refuses the look keeps its own");
    }
  }
}

}  // namespace

// A deleted leader carries none, and takes none.

QelIDrwLeader_var QelEDrwLeaderDrwEltWithLeader::GetLeader(int index) {
  if (QelFailed(QelLiving(this)) || index < 1) return nullptr;
  return AttributesOf(this).GetSpecObject(LeadersKey(), index);
}

int QelEDrwLeaderDrwEltWithLeader::GetNbLeader() {
  return QelSucceeded(QelLiving(this)) ? AttributesOf(this).GetListSize(LeadersKey()) : 0;
}

void QelEDrwLeaderDrwEltWithLeader::AddLeader(const QelIDrwLeader_var& leader) {
  if (QelFailed(QelLiving(this)) || !leader || !CanCarry(this, leader)) return;
  if (QelFailed(AttributesOf(this).SetSpecObject(LeadersKey(), leader))) return;
  // Without an annotation above, the leader is still added, but its attached element and its look
  // are left alone.
  if (const QelISpecObject_var annotation = AnnotationAbove(this)) {
    leader->SetAttachElem(annotation.Get());
    CopyLook(annotation, leader);
  }
}

void QelEDrwLeaderDrwEltWithLeader::RemoveLeader(int index) {
  // The interface answers nothing: an index that names no leader removes none.
  if (QelFailed(QelLiving(this))) return;
  // Index 0 stands for the whole list, not for a missing leader.
  if (index == 0) {
    QelGoOn(AttributesOf(this).Unset(LeadersKey()), "no leaders to remove is no failure");
  } else {
    QelGoOn(AttributesOf(this).RemoveElement(LeadersKey(), index),
            "no leaders to remove is no failure");
  }
}

void QelEDrwLeaderDrwEltWithLeader::RemoveLeader(const QelIDrwLeader_var& leader) {
  if (QelFailed(QelLiving(this))) return;
  // A leader that is not in the list must stop here: its 0, passed on as an index, would remove
  // every leader.
  if (const int index = AttributesOf(this).Locate(LeadersKey(), leader)) RemoveLeader(index);
}

void QelEDrwLeaderDrwEltWithLeader::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points,
                                                          QelRawCollint& codes) {
  const QelIDrwLeader_var leader = this;
  if (!leader) return;
  points = leader->GetPoints();
  // Adds one code per point. Codes and points match by position only if the caller passes `codes`
  // in empty.
  codes.Items().insert(codes.end(), points.Items().size(), kSelectableAnchor);
}

QelMathPoint2D QelEDrwLeaderDrwEltWithLeader::GetLeaderAnchorPoint(int index) {
  const QelIDrwLeader_var leader = this;
  return leader && index >= 1 ? leader->GetPoint(index) : QelMathPoint2D();
}

QEL_BIND_BOA("DrwLeader", QelIDrwEltWithLeader, QelEDrwLeaderDrwEltWithLeader);
