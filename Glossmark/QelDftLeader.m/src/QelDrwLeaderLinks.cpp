/*
 * Gives leaders and arrows a common way to follow, isolate and create their associative links.
 * Following goes through `KeepIfSound`, which deletes a broken link, so a link must not be used
 * after a false answer. Positions are built and then read by the caller, while orientations are
 * computed from a reference point and move the tip here. The remaining functions hand out a link's
 * element, detach links, or set up the first leader of an annotation and the attachment of its
 * end.
 */
#include "QelDrwLeaderLinks.h"

#include "QelIDftArrowModel.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr double kRightAngle = 90;

// The two overloads let the `FollowOrientation` template serve 2D and 3D points alike; the
// directions are required by the call and then dropped.
QelResult GetFeet(QelIDrwAssociativeOrientation& orientation, QelList<QelMathPoint2D>& feet) {
  QelList<QelMathDirection2D> directions;
  return orientation.GetCandidates(feet, directions);
}

QelResult GetFeet(QelIDrwAssociativeOrientation& orientation, QelList<QelMathPoint>& feet) {
  QelList<QelMathDirection> directions;
  return orientation.Get3DCandidates(feet, directions);
}

}  // namespace

std::array<QelIDrwAssociativeReference_var, 3> LinksOf(QelIDrwLeader& leader) {
  return {leader.GetPointAssoc(), leader.GetOrientAssoc(),
          ExtremityPositionOf(&leader, DftArrowExtremity::Tail)};
}

bool KeepIfSound(const QelIDrwAssociativeReference_var& link) {
  if (!link) return false;
  if (!link->IsBroken()) return true;
  QelDftModelToolbox::DeleteSpec(link);
  return false;
}

bool BuildPosition(const QelIDrwAssociativePosition_var& position) {
  // Soundness is tested on both sides of the build: a link already broken is not built, and one
  // that breaks while building is deleted before the caller can read its point.
  if (!KeepIfSound(position)) return false;
  // The link tells by breaking whether it failed: its build answers nothing more.
  if (const QelISpecObject_var feature = position)
    QelGoOn(feature->Build(), "a link tells by breaking whether it failed");
  return KeepIfSound(position);
}

QelResult DropPerpendicular(QelIDrwAssociativeOrientation& orientation, QelMathPoint2D from) {
  // The reference has to be set before computing, as the candidates are worked out from it.
  orientation.SetReference(from, kRightAngle);
  return orientation.Compute();
}

QelResult DropPerpendicular(QelIDrwAssociativeOrientation& orientation, const QelMathPoint& from) {
  orientation.Set3DReference(from, kRightAngle);
  return orientation.Compute();
}

template <class Point>
bool FollowOrientation(const QelIDrwAssociativeOrientation_var& orientation, const Point& reference,
                       QelLeaderPointLists<Point> points) {
  if (!KeepIfSound(orientation)) return false;
  const QelResult computed = DropPerpendicular(*orientation, reference);
  // The link is tested before the result, so that one broken by a failed computation is still
  // deleted. In the other order the failure would end the test early and leave it in place. A link
  // that fails without breaking is kept for a later build.
  if (!KeepIfSound(orientation) || QelFailed(computed)) return false;
  QelList<Point> feet;
  if (QelFailed(GetFeet(*orientation, feet))) feet.Append(points.Get(points.Count()));
  // The lists count from 1, so this puts the first candidate on the tip.
  if (!feet.IsEmpty()) points.Set(1, feet[1]);
  return true;
}

// The template body is visible only here, so each point type used elsewhere needs its own
// instantiation; a new one must be added to these two.
template bool FollowOrientation(const QelIDrwAssociativeOrientation_var&, const QelMathPoint2D&,
                                QelDrwLeaderPoints);
template bool FollowOrientation(const QelIDrwAssociativeOrientation_var&, const QelMathPoint&,
                                QelAnn3DLeaderPoints);

std::optional<QelDrwLeaderFoot> QelDrwLeaderFoot::Of(QelIDrwAssociativeOrientation& orientation) {
  QelList<QelMathPoint2D> points;
  QelList<QelMathDirection2D> directions;
  if (QelFailed(orientation.GetCandidates(points, directions))) return std::nullopt;
  // A foot pairs a point with a direction, and the offsets are measured along that direction, so
  // one without the other is of no use.
  if (points.IsEmpty() || directions.IsEmpty()) return std::nullopt;
  return QelDrwLeaderFoot{points[1], directions[1]};
}

QelResult HandOutElement(const QelIDrwAssociativeReference_var& link, QelBaseUnknown** element) {
  *element = link ? link->GetElement().Detach() : nullptr;
  // The output is written in either case, so the caller finds null there when the call fails.
  return QelOkIf(*element);
}

bool LeadsOutside(const QelBaseUnknown_var& part) {
  // An empty link leads nowhere, which lets callers pass the result of `LinksOf` without filtering
  // it.
  if (!part) return false;
  const QelIAnnIsolate_var isolation = part;
  return !QEL_CHECK_HANDLE(isolation) || isolation->HaveExternalConnector();
}

void IsolateLink(const QelIDrwAssociativeReference_var& link, QelIAnnIsolate::ModeToIsolate mode) {
  if (!link) return;
  // In this mode the link is detached without asking where it leads; in the others its own
  // isolation decides.
  if (mode == QelIAnnIsolate::ModeToIsolate::All) return link->Detach();
  // The leader's isolation answers for the leader: a link isolates as far as it can.
  if (const QelIAnnIsolate_var isolation = link)
    QelGoOn(isolation->Isolate(mode), "a link isolates as far as it can");
}

void AttachLeaderEnd(QelIDrwLeader& leader, const double position[2], QelBaseUnknown* first,
                     QelBaseUnknown* second) {
  if (!first) return;
  // A new leader whose end cannot be attached stays free at its position.
  if (!second) {
    QelGoOn(leader.CreatePointAssoc(first, 0, 0), "an end that cannot be attached stays free");
    return;
  }
  const QelIDrwAssociativityFactory_var factory = &leader;
  void* created = nullptr;
  if (factory &&
      QelSucceeded(factory->CreatePositionOnElements(position, first, second,
                                                     QelIDrwAssociativePosition::kIID, &created)) &&
      created) {
    // The factory hands over a reference that nobody here needs, so it is given back at once. The
    // pointer was requested by the identifier of this same interface, which is what makes the cast
    // from `void*` valid.
    static_cast<QelIDrwAssociativePosition*>(created)->Release();
  }
}

QelIDrwLeader_var AddFirstLeader(QelBaseUnknown* annotation, const double position[2],
                                 bool fromDefault) {
  // A default may bring its own leader, so none is added: its first one is moved to the position
  // and keeps its symbol. If the default has no leader, the answer is empty.
  if (fromDefault) {
    const QelIDrwEltWithLeader_var leaders = annotation;
    const QelIDrwLeader_var leader =
        leaders && leaders->GetNbLeader() > 0 ? leaders->GetLeader(1) : nullptr;
    if (leader) leader->SetPoint(1, position[0], position[1]);
    return leader;
  }
  // The symbol that the leader is added with, before it takes the standard's.
  constexpr auto kAddedSymbol = QelSymbolType{17};
  const QelIDftElementWithLeader_var element = annotation;
  if (!element) return nullptr;
  QelHandle<QelIDftLeader> added;
  if (QelFailed(element->AddLeader(0, position, added.Out(), kAddedSymbol))) return nullptr;
  const QelIDrwLeader_var leader = added;
  // The symbol used for adding is replaced only once the leader exists, so it never stays on a
  // leader returned from here.
  if (leader) leader->SetSymbolType(QelSymbolType::Automatic);
  return leader;
}
