/*
 * Keeps what belongs to an annotation beyond its position: the text style, the frame and two
 * separate lists of leaders, all held as attributes of the feature. The lists for ordinary and 3D
 * leaders go through the same helpers, which look a leader up before adding or removing it. For
 * the text box and the anchor points it gives plain defaults that fall on the annotation's
 * position. Anchor deltas are instead gathered from the interface that lists the anchors.
 */
#include "platform/annotation/QelDrwAnnotationComponent.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Keys = QelKeySetDraftCatalog;

QelAttrKey LeadersKey() { return Keys::GetKeyDrwAnnotationComponentLeaderList(); }
QelAttrKey Leaders3DKey() { return Keys::GetKeyDrwAnnotationComponentLeader3DList(); }

QelISpecObject_var ElementAt(const QelISpecAttrAccess& attributes, QelAttrKey list, int index) {
  // Positions count from 1, so 0 and negative indices give null without a lookup; an index past
  // the end is left to the attribute access.
  return index >= 1 ? attributes.GetSpecObject(list, index) : nullptr;
}

void AppendOnce(QelISpecAttrAccess& attributes, QelAttrKey list, const QelBaseUnknown_var& leader) {
  // Locate answers 0 for a leader that is not in the list, so a null or already listed leader
  // changes nothing.
  if (!leader.IsNull() && attributes.Locate(list, leader) == 0) {
    QelIgnoreResult(attributes.SetSpecObject(list, leader));
  }
}

void RemoveFrom(QelISpecAttrAccess& attributes, QelAttrKey list, const QelBaseUnknown_var& leader) {
  // A leader that is not listed gives 0, which must not be passed on as a position.
  if (const int position = attributes.Locate(list, leader))
    QelIgnoreResult(attributes.RemoveElement(list, position));
}

QelMathPoint2D PositionOf(QelIDrwAnnotation& annotation) {
  QelMathPoint2D position;
  annotation.GetPosition(position.x, position.y);
  return position;
}

}  // namespace

void QelDrwAnnotationComponent::SetGlobalTextStyle(const QelIDrwTextStyle_var& style) {
  QelIgnoreResult(
      Attributes().SetSpecObject(Keys::GetKeyDrwAnnotationComponentGlobalTextStyle(), style));
}

QelIDrwTextStyle_var QelDrwAnnotationComponent::GetGlobalTextStyle() {
  return Attributes().GetSpecObject(Keys::GetKeyDrwAnnotationComponentGlobalTextStyle());
}

void QelDrwAnnotationComponent::SetOrientationReference(DftOrientationReference reference) {
  // An invalid value is dropped and the stored reference stays.
  if (!IsValid(reference)) return;
  QelIgnoreResult(Attributes().SetInteger(Keys::GetKeyDrwAnnotationComponentOrientationReference(),
                                          static_cast<int>(reference)));
}

DftOrientationReference QelDrwAnnotationComponent::GetOrientationReference() {
  return DftOrientationReference{
      Attributes().GetInteger(Keys::GetKeyDrwAnnotationComponentOrientationReference())};
}

// Leaders are not updated from here; UpdateLeader is a separate call.
QelResult QelDrwAnnotationComponent::Build() { return QelDrwAnnotation::Build(); }

void QelDrwAnnotationComponent::UpdateLeader() {
  for (const QelAttrKey list : {LeadersKey(), Leaders3DKey()}) {
    for (const QelISpecObject_var& leader : Attributes().GetSpecObjects(list)) {
      // Empty entries are skipped and a failed build is ignored, so one leader cannot keep the
      // rest from being rebuilt.
      if (!leader.IsNull()) QelIgnoreResult(leader->Build());
    }
  }
}

QelIDrwAnnFrame_var QelDrwAnnotationComponent::GetGlobalFrame() {
  return Attributes().GetSpecObject(Keys::GetKeyDrwAnnotationComponentGlobalFrame());
}

void QelDrwAnnotationComponent::SetGlobalFrame(const QelIDrwAnnFrame_var& frame) {
  QelIgnoreResult(
      Attributes().SetSpecObject(Keys::GetKeyDrwAnnotationComponentGlobalFrame(), frame));
}

void QelDrwAnnotationComponent::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                                           QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  // All four corners coincide, which makes a box of no size at the position.
  lowerLeft = lowerRight = upperLeft = upperRight = PositionOf(*this);
}

QelResult QelDrwAnnotationComponent::SetTextBoxDisplay(QelDftTextBoxDisplay) {
  return kQelNotImplemented;
}

QelResult QelDrwAnnotationComponent::GetTextBoxDisplay(QelDftTextBoxDisplay&) {
  return kQelNotImplemented;
}

QelIDrwLeader_var QelDrwAnnotationComponent::GetLeader(int index) {
  return ElementAt(Attributes(), LeadersKey(), index);
}

int QelDrwAnnotationComponent::GetNbLeader() { return Attributes().GetListSize(LeadersKey()); }

void QelDrwAnnotationComponent::AddLeader(const QelIDrwLeader_var& leader) {
  AppendOnce(Attributes(), LeadersKey(), leader);
}

void QelDrwAnnotationComponent::RemoveLeader(int index) {
  // Index 0 is no position but empties the whole list; other values remove a single entry.
  if (index == 0) {
    QelIgnoreResult(Attributes().Unset(LeadersKey()));
  } else {
    QelIgnoreResult(Attributes().RemoveElement(LeadersKey(), index));
  }
}

void QelDrwAnnotationComponent::RemoveLeader(const QelIDrwLeader_var& leader) {
  RemoveFrom(Attributes(), LeadersKey(), leader);
}

void QelDrwAnnotationComponent::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points,
                                                      QelRawCollint& codes) {
  // Both lists are replaced, not extended, and hold one code for each point.
  points = {PositionOf(*this)};
  codes = {kSelectableAnchor};
}

QelMathPoint2D QelDrwAnnotationComponent::GetLeaderAnchorPoint(int index) {
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  if (index >= 1) GetLeaderAnchorPoints(points, codes);
  // An index below 1 left the list empty, so it ends in the default point just like one past the
  // end. With the single point set above, only index 1 finds something.
  return points.HasPosition(index) ? points[index] : QelMathPoint2D{};
}

QelResult QelDrwAnnotationComponent::GetAnchorDeltas(QelRawColldouble& deltas) {
  // The vectors are gathered only to be dropped, so that both methods give the same deltas in the
  // same order.
  QelList<QelMathDirection2D> vectors;
  return GetAnchorDeltasAndVectors(deltas, vectors);
}

QelResult QelDrwAnnotationComponent::GetAnchorDeltasAndVectors(
    QelRawColldouble& deltas, QelList<QelMathDirection2D>& vectors) {
  // The anchors come from whatever serves this interface for the feature. If there is none, or it
  // cannot list them, the method ends before anything is appended.
  const QelIAnnLeadersAnchor_var source = this;
  QEL_REQUIRE_HANDLE(source);
  QelListValQelBaseUnknown_var anchors;
  QEL_REQUIRE(QelSucceeded(source->GetLeaderAnchorList(anchors)));
  for (const QelBaseUnknown_var& entry : anchors) {
    // Entries of another type are left out of both lists, so a delta and its vector keep the same
    // index, though not always that of the anchor. Results are added to what the lists already
    // hold.
    if (const auto* anchor = QelCast<QelAnnLeaderAnchor>(entry.Get())) {
      deltas.Append(GetAnchorDelta(*anchor));
      vectors.Append(anchor->GetVector());
    }
  }
  return kQelOk;
}

double QelDrwAnnotationComponent::GetAnchorDelta(const QelAnnLeaderAnchor& anchor) {
  // The stored delta is given as it is, whatever its mode; GetDeltaWithoutViewScale is what takes
  // the view scale out.
  return anchor.GetDelta();
}

void QelDrwAnnotationComponent::SetLeadersVisualization(int mode) {
  QelIgnoreResult(
      Attributes().SetInteger(Keys::GetKeyDrwAnnotationComponentLeadersVisualization(), mode));
}

int QelDrwAnnotationComponent::GetLeadersVisualization() {
  return Attributes().GetInteger(Keys::GetKeyDrwAnnotationComponentLeadersVisualization());
}

QelIAnn3DLeader_var QelDrwAnnotationComponent::Get3DLeader(int index) {
  return ElementAt(Attributes(), Leaders3DKey(), index);
}

int QelDrwAnnotationComponent::GetNb3DLeader() { return Attributes().GetListSize(Leaders3DKey()); }

void QelDrwAnnotationComponent::Add3DLeader(const QelIAnn3DLeader_var& leader) {
  AppendOnce(Attributes(), Leaders3DKey(), leader);
}

void QelDrwAnnotationComponent::Remove3DLeader(const QelIAnn3DLeader_var& leader) {
  RemoveFrom(Attributes(), Leaders3DKey(), leader);
}

QEL_BIND("DrwAnnotation", QelISpecObject, QelDrwAnnotationComponent);
QEL_BIND("DrwAnnotation", LifeCycleObject, QelDrwAnnotationComponent);
QEL_BIND("DrwAnnotation", QelIDrwAnnotationComponent, QelDrwAnnotationComponent);
QEL_BIND("DrwAnnotation", QelIDrwEltWithLeader, QelDrwAnnotationComponent);
QEL_BIND("DrwAnnotation", QelIAnnEltWith3DLeader, QelDrwAnnotationComponent);
// The methods of this interface and the next come from the base QelDrwAnnotation, but are bound
// through this class.
QEL_BIND("DrwAnnotation", QelIMove2D, QelDrwAnnotationComponent);
QEL_BIND("DrwAnnotation", QelIDftEquivMatrixForExplode, QelDrwAnnotationComponent);
