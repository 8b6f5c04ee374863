/*
 * Keeps a leader's points, links, gaps and settings in its attributes, and derives the bend from
 * the carrier each time it is asked for. Point 1 is the tip, the last point is the one next to the
 * carrier, and index 0 stands for the bend. A leader can itself carry leaders, whose anchors are
 * point numbers on it, so inserting or removing a point must renumber them. Moving the tip
 * refreshes the offsets of the orientation links. A stored anchor of 0 or less means that the
 * leader picks its own start.
 */
#include "QelEDrwLeader.h"

#include <limits>

#include "QelAnn3DLeaderToolbox.h"
#include "QelDrwLeaderLinks.h"
#include "QelIDrwLeaderModel.h"

#include "platform/annotation/QelIDrwObjectToUpdate.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;

// The missing delta value is what marks a text as old enough for `GetAnchorPoint` to reinterpret
// its stored anchor.
bool IsTextWithoutDeltas(const QelBaseUnknown_var& owner) {
  return QelAnswers<QelIDrwText>(owner) &&
         !AttributesOf(owner.Get()).HasValue(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
}

void Store(QelResult write) { QelGoOn(write, "a write that fails leaves the stored value"); }

// The order matters: dropping the perpendicular updates the link, and the foot is then read from
// it. Without a foot the old offset stays.
void RefreshOffset(QelIDrwAssociativeOrientation& orientation, QelMathPoint2D reference) {
  QelGoOn(DropPerpendicular(orientation, reference),
          "the offset follows what the link last computed");
  if (const auto foot = QelDrwLeaderFoot::Of(orientation))
    orientation.SetOffset(foot->OffsetOf(reference));
}

// After an insertion behind point 2, a leader on point 3 moves to number 4 and one on point 2
// stays, so each keeps its place on the line.
void RenumberAfterInsertion(const QelIDrwEltWithLeader_var& carrier, int after) {
  for (const QelIDrwLeader_var& leader : LeadersOn(carrier)) {
    const int anchor = leader->GetAnchorPoint();
    // The second test keeps the addition below from overflowing on the largest integer.
    if (anchor > after && anchor < std::numeric_limits<int>::max())
      leader->SetAnchorPoint(anchor + 1);
  }
}

// A leader that would come to start on the tip goes too.
void RenumberBeforeRemoval(const QelIDrwEltWithLeader_var& carrier, int index) {
  // Removing point 3 deletes a leader that starts there, turns an anchor of 5 into 4 and leaves 2
  // alone. Removing point 1 also deletes the leaders on point 2, which becomes the new tip.
  for (const QelIDrwLeader_var& leader : LeadersOn(carrier)) {
    const int anchor = leader->GetAnchorPoint();
    if (anchor == index || (index == 1 && anchor == 2)) {
      QelDftModelToolbox::DeleteSpec(leader);
    } else if (anchor > index) {
      leader->SetAnchorPoint(anchor - 1);
    }
  }
}

}  // namespace

// The leader interface's setters answer nothing: a write that fails, as on a deleted leader, leaves
// the stored value.

void QelEDrwLeader::SetSymbolType(QelSymbolType type) {
  Store(AttributesOf(this).SetInteger(Keys::GetKeyDrwLeaderSymbolType(), static_cast<int>(type)));
}

QelSymbolType QelEDrwLeader::GetSymbolType() {
  return QelSymbolType{AttributesOf(this).GetInteger(Keys::GetKeyDrwLeaderSymbolType())};
}

void QelEDrwLeader::SetAnchorPoint(int anchor) {
  Store(AttributesOf(this).SetInteger(Keys::GetKeyDrwLeaderAnchorPoint(), anchor));
}

// `stored` tells a saved anchor from one worked out here. The computed one is not saved, so it can
// change when the carrier or the points move. Without a carrier or points, the value that was read
// stays.
void QelEDrwLeader::ComputeAnchorPoint(int& anchor, bool& stored) {
  anchor = GetAnchorPoint();
  stored = anchor > 0;
  if (stored) return;
  const QelIDrwEltWithLeader_var carrier = Carrier();
  if (const auto start = carrier ? NearestStart(*carrier) : std::nullopt) anchor = start->anchor;
}

int QelEDrwLeader::GetAnchorPoint() {
  const int anchor = AttributesOf(this).GetInteger(Keys::GetKeyDrwLeaderAnchorPoint());
  // Texts older than the anchor deltas stored 1 for a leader that chooses its side itself.
  if (anchor != 1 || !IsTextWithoutDeltas(Owner())) return anchor;
  // This read also writes. If the 1 stayed, it would count as a real choice as soon as the text
  // gained a delta value.
  SetAnchorPoint(0);
  return 0;
}

void QelEDrwLeader::AddPoint(int after, double x, double y) {
  if (!QelAreAdmissible(x, y)) return;
  // This must be asked before the insertion, which changes the count.
  const bool appends = after == GetNbPoints();
  if (!Points().Insert(after, {x, y})) return;
  // An appended point comes after all the points that a leader can stand on, so no anchor has to
  // change.
  if (!appends) RenumberAfterInsertion(this, after);
  Gaps().RemoveAll();
}

// X and Y are kept in two lists. A difference in size is reported, but a count is still returned.
int QelEDrwLeader::GetNbPoints() {
  const QelDrwLeaderPoints points = Points();
  if (!points.HaveEqualSizes()) {
    QEL_REPORT(
        "Problem detected in a DrwLeader model : the size of X and Y lists are different !!!");
  }
  return points.Count();
}

QelList<QelMathPoint2D> QelEDrwLeader::GetPoints() { return Points().GetAll(); }

QelMathPoint2D QelEDrwLeader::GetPoint(int index) {
  return index == 0 ? GetBend() : Points().Get(index);
}

void QelEDrwLeader::SetPoint(int index, double x, double y) {
  // Coordinates that cannot be drawn are dropped without a word, as the setter has no result to
  // give.
  if (!QelAreAdmissible(x, y)) return;
  if (index == 0) return SetBend({x, y});
  // Offsets are refreshed only when the tip has really been stored at its new place.
  if (Points().Set(index, {x, y}) && index == 1) RefreshOrientations();
}

void QelEDrwLeader::RemovePoint(int index) {
  QelDrwLeaderPoints points = Points();
  if (index < 0) {
    points.RemoveAll();
  } else {
    // An index without a complete point must stop here, or leaders would be deleted and renumbered
    // for a removal that never happens.
    if (!points.IsWhole(index)) return;
    // Attached leaders are handled first, while their anchors still match the point numbers.
    RenumberBeforeRemoval(this, index);
    points.Remove(index);
  }
  Gaps().RemoveAll();
}

void QelEDrwLeader::SetPointAssoc(const QelIDrwAssociativePosition_var& position) {
  Store(AttributesOf(this).SetSpecObject(Keys::GetKeyDrwLeaderPointAssoc(), position));
}

QelIDrwAssociativePosition_var QelEDrwLeader::GetPointAssoc() {
  return AttributesOf(this).GetSpecObject(Keys::GetKeyDrwLeaderPointAssoc());
}

void QelEDrwLeader::SetOrientAssoc(const QelIDrwAssociativeOrientation_var& orientation) {
  Store(AttributesOf(this).SetSpecObject(Keys::GetKeyDrwLeaderOrientAssoc(), orientation));
}

QelIDrwAssociativeOrientation_var QelEDrwLeader::GetOrientAssoc() {
  return AttributesOf(this).GetSpecObject(Keys::GetKeyDrwLeaderOrientAssoc());
}

void QelEDrwLeader::SetLeadAngleType(int type) {
  QelISpecAttrAccess& attributes = AttributesOf(this);
  const QelAttrKey key = Keys::GetKeyDrwLeaderLeadAngletype();
  // The type takes up only a part of the stored integer, so the old value is read and merged to
  // keep the rest of it.
  Store(attributes.SetInteger(key, kQelLeadAngleTypeField.With(attributes.GetInteger(key), type)));
}

int QelEDrwLeader::GetLeadAngleType() {
  return kQelLeadAngleTypeField.Read(
      AttributesOf(this).GetInteger(Keys::GetKeyDrwLeaderLeadAngletype()));
}

void QelEDrwLeader::SetLeadAngle(double degrees) {
  if (!QelIsAdmissible(degrees)) return;
  Store(AttributesOf(this).SetDouble(Keys::GetKeyDrwLeaderLeadAngle(), degrees));
}

double QelEDrwLeader::GetLeadAngle() {
  return AttributesOf(this).GetDouble(Keys::GetKeyDrwLeaderLeadAngle());
}

void QelEDrwLeader::SetAttachElem(QelBaseUnknown* element) {
  Store(AttributesOf(this).SetSpecObject(Keys::GetKeyDrwLeaderAttachElem(), element));
}

QelISpecObject_var QelEDrwLeader::GetAttachElem() {
  // An explicit link wins. Otherwise the father serves, provided that it is an annotation.
  if (auto linked = AttributesOf(this).GetSpecObject(Keys::GetKeyDrwLeaderAttachElem()))
    return linked;
  const QelISpecObject_var father = FatherOf(this);
  return QelAnswers<QelIDrwAnnotation>(father) ? father : nullptr;
}

QelResult QelEDrwLeader::AddGap(const double first[2], const double second[2]) {
  QelList<QelMathPoint2D> polyline = GetPoints();
  if (polyline.IsEmpty()) return kQelFail;
  // The bend is the last corner of the drawn line, so a gap may also lie between the last point
  // and the bend. Two stored points then give a polyline of three corners.
  if (Carrier()) polyline.Append(GetBend());
  return Gaps().Add(polyline, first, second);
}

QelResult QelEDrwLeader::RemoveGap(int index) { return Gaps().Remove(index); }

QelResult QelEDrwLeader::GetNbGaps(int* count) {
  if (!count) return kQelFail;
  QEL_TRY(QelLiving(this));
  *count = Gaps().Count();
  return kQelOk;
}

QelResult QelEDrwLeader::GetGaps(double** values, int* count) {
  QEL_TRY(QelLiving(this));
  return Gaps().Get(values, count);
}

QelResult QelEDrwLeader::GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) {
  const QelIDrwLeaderModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  // A stored number that is no known symbol counts as a failure, even though the read itself
  // succeeded.
  QEL_REQUIRE(QelSucceeded(model->GetAnchorSymbol(symbol)) && IsValid(symbol));
  return kQelOk;
}

QelResult QelEDrwLeader::SetAnchorSymbol(QelLeaderAnchorSymbol symbol) {
  if (!QEL_CHECK(IsValid(symbol))) return kQelInvalidArg;
  const QelIDrwLeaderModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  const QelISpecAttrAccess_var owner = GetAttachElem();
  const QelAttrKey ownerSymbol = Keys::GetKeyDrwAnnotationComponentAnchorLeaderSymbol();
  // A symbol set on the owner is cleared before the leader gets its own. If that write fails, the
  // leader keeps its old symbol.
  if (owner && owner->GetInteger(ownerSymbol) != 0) QEL_TRY(owner->SetInteger(ownerSymbol, 0));
  return model->SetAnchorSymbol(symbol);
}

QelResult QelEDrwLeader::GetAnchorSymbolDisplay(bool* shown) {
  if (!shown) return kQelFail;
  auto symbol = QelLeaderAnchorSymbol::None;
  const QelResult result = GetAnchorSymbol(symbol);
  *shown = symbol == QelLeaderAnchorSymbol::Circle;
  return result;
}

QelResult QelEDrwLeader::SetAnchorSymbolDisplay(bool shown) {
  const QelIDrwLeaderModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  // Showing and hiding overwrite the symbol itself, so another symbol is not remembered and does
  // not come back. The owner's symbol is left alone, unlike in `SetAnchorSymbol`.
  return model->SetAnchorSymbol(shown ? QelLeaderAnchorSymbol::Circle
                                      : QelLeaderAnchorSymbol::None);
}

QelResult QelEDrwLeader::GetMoveMode(bool* on) { return ReadMoveMode(this, on); }

QelResult QelEDrwLeader::SetMoveMode(bool on) { return WriteMoveMode(this, on); }

QelResult QelEDrwLeader::CreatePointAssoc(QelBaseUnknown* element, int behavior, int projection) {
  if (!QEL_CHECK_POINTER(element)) return kQelInvalidArg;
  // An element that no point can be picked on has none to take the tip to.
  if (!QelIsPointable(element)) return kQelInvalidArg;
  const QelIDrwAssociativityFactory_var factory = this;
  QEL_REQUIRE_HANDLE(factory);
  QelMathPoint2D tip = GetPoint(1);
  // The pick starts from the present tip, which stays the target when the services propose
  // nothing.
  tip = QelTextBasicServices::GetPointForAssocPos(element, tip).value_or(tip);

  const double coordinates[] = {tip.x, tip.y};
  QelDrwNewLink<QelIDrwAssociativePosition> position;
  const QelResult result = factory->CreatePositionFromPoint(
      coordinates, element, /*rigid=*/false, behavior, projection, position.kIID, position.Out());
  if (QelSucceeded(result)) {
    QEL_REQUIRE_POINTER(position.Get());
    // The link may settle on another point than the one asked for, so its own answer is taken.
    tip = position.Get()->GetPoint();
  }
  // The tip moves with or without a link, and going through `SetPoint` also refreshes the
  // orientation offsets.
  SetPoint(1, tip.x, tip.y);
  return result;
}

// The tip is only the starting point for the link and does not move, unlike in `CreatePointAssoc`.
QelResult QelEDrwLeader::CreateOrientAssoc(QelBaseUnknown* element, int mode) {
  const QelIDrwAssociativityFactory_var factory = this;
  if (!factory) return kQelFail;
  const QelMathPoint2D tip = GetPoint(1);
  const double coordinates[] = {tip.x, tip.y};
  QelDrwNewLink<QelIDrwAssociativeOrientation> orientation;
  return factory->CreateOrientation(coordinates, element, orientation.kIID, orientation.Out(),
                                    mode);
}

QelBaseUnknown_var QelEDrwLeader::Owner() {
  const QelIDrwObjectToUpdate_var part = this;
  return part ? part->GetObjectToUpdate() : nullptr;
}

// An owner may be just a component of an annotation, in which case the father is taken as the
// carrier. The handle is empty when the object found cannot carry leaders.
QelIDrwEltWithLeader_var QelEDrwLeader::Carrier() {
  const QelBaseUnknown_var owner = Owner();
  if (QelAnswers<QelIDrwAnnotationComponent>(owner)) return FatherOf(this);
  return owner;
}

// Distance is measured from the last point, the one next to the carrier. Without points there is
// nothing to measure from.
std::optional<QelDrwLeaderStart> QelEDrwLeader::NearestStart(QelIDrwEltWithLeader& carrier) {
  const QelDrwLeaderPoints points = Points();
  if (points.Count() == 0) return std::nullopt;
  return QelDrwLeaderStart::Nearest(carrier, points.Get(points.Count()));
}

// Either way the carrier is asked once, since it may lay itself out to answer.
QelDrwLeaderStart QelEDrwLeader::StartOn(QelIDrwEltWithLeader& carrier) {
  const int anchor = GetAnchorPoint();
  // A positive stored anchor skips the search. With neither anchor nor points, the carrier is
  // asked with the stored number as it is.
  if (const auto nearest = anchor > 0 ? std::nullopt : NearestStart(carrier)) return *nearest;
  return {anchor, carrier.GetLeaderAnchorPoint(anchor)};
}

// The bend lies off the start by the anchor's delta along its direction: from (10, 5), a delta of
// 4 along (1, 0) gives (14, 5). A carrier that has no delta to offer puts the bend on the start
// itself.
QelMathPoint2D QelEDrwLeader::GetBend() {
  const QelIDrwEltWithLeader_var carrier = Carrier();
  if (!carrier) return {};
  const QelDrwLeaderStart start = StartOn(*carrier);
  QelRawColldouble deltas;
  QelList<QelMathDirection2D> directions;
  if (QelFailed(carrier->GetAnchorDeltasAndVectors(deltas, directions))) return start.point;
  // An anchor beyond the lists uses their last common entry: anchor 5 with two deltas and three
  // directions reads entry 2. Both lists count from 1.
  const int index = std::min({start.anchor, deltas.Size(), directions.Size()});
  if (index < 1) return start.point;
  // The correction changes the local copies in place, so it must come before the sum.
  QelAnn3DLeaderToolbox::CorrectDeltaAndVector(Owner().Get(), deltas[index], directions[index]);
  return start.point + directions[index] * deltas[index];
}

void QelEDrwLeader::SetBend(QelMathPoint2D wanted) {
  const QelIDrwAssociativeOrientation_var orientation = GetOrientAssoc();
  // With a single point, an offset link decides where the bend goes, so a position set by hand is
  // ignored.
  const bool placedByLink = orientation && Points().Count() == 1 &&
                            orientation->GetOrientationType() == QelDrwOrientationType::Offset;
  const QelIDrwEltWithLeader_var owner = Owner();
  if (placedByLink || !QelAnswers<QelIDrwAnnotationComponent>(owner)) return;
  // A leader that starts on another leader does not have its bend moved.
  if (QelAnswers<QelIDrwLeader>(Carrier())) return;

  const QelDrwLeaderStart start = StartOn(*owner);
  const auto direction = AnchorDirectionOf(*owner, start.anchor);
  // A zero direction gives no line along which the bend could be moved.
  if (direction && !direction->IsZero()) start.MoveBend(owner.Get(), *direction, wanted);
}

void QelEDrwLeader::RefreshOrientations() {
  if (const auto orientation = GetOrientAssoc()) {
    // The leader's own offset is measured from the point that follows the tip.
    RefreshOffset(*orientation, GetPoint(Points().IndexAfterTip()));
  }
  for (const QelIDrwLeader_var& leader : LeadersOn(this)) {
    if (const auto orientation = leader->GetOrientAssoc()) {
      // For a leader carried by this one, the reference is the point of this leader that it starts
      // on.
      RefreshOffset(*orientation, GetPoint(leader->GetAnchorPoint()));
    }
  }
}

QEL_BIND_BOA("DrwLeader", QelIDrwLeader, QelEDrwLeader);
