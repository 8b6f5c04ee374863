/*
 * Creates the associative links, of position or of orientation, by which the owning feature
 * follows other elements. The public methods check their pointers and lead 2D and 3D requests into
 * one common path for each sort of link. That path first asks whether the elements can be
 * followed, then makes the link, attaches it to the owner, and only then gives it its elements and
 * point. Attaching replaces the previous link, so whatever can be refused early is tested before
 * it. A creation guard covers the new link at each stage until the caller's interface has been
 * obtained.
 */
#include "QelDrwAssociativityFactoryAdapter.h"

#include "QelDftCreationGuard.h"

#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Codes = QelIDrwAssociativePosition::Codes;

// Asked beforehand, of each element, because the new link replaces the old one before it meets its
// elements. An element that cannot be followed, or a point that cannot be drawn, gives the link no
// place to keep.
bool CanFollow(QelISpecObject_var owner, QelBaseUnknown* element,
               const QelMathPoint& point = QelMathPoint()) {
  // The default point lets a second element, which has no point of its own, pass the coordinate
  // test.
  if (!QelIsFollowable(element) || !QelAreAdmissible(point.x, point.y, point.z)) return false;
  while (owner && !owner->IsEqual(element)) owner = owner->GetFather();
  // The walk reaches null only when the element is neither the owner nor one of its ancestors. For
  // an owner A with father B and grandfather C, element B stops the walk at B and is refused,
  // while an unrelated D lets it run out and is accepted. A feature thus never follows itself or
  // something that contains it.
  return !owner;
}

}  // namespace

// What the three ways to create a position have in common. The element pointers are borrowed for
// the length of the call. Empty `codes` leave the link with the codes it was created with, and
// `is3D` decides whether the z of the point is used.
struct QelDrwAssociativityFactoryAdapter::PositionRequest {
  QelMathPoint point;
  bool is3D = false;
  QelBaseUnknown* element = nullptr;
  QelBaseUnknown* secondElement = nullptr;
  bool rigid = false;
  std::optional<Codes> codes{};
};

QelResult QelDrwAssociativityFactoryAdapter::CreatePositionFromPoint(
    const double point[2], QelBaseUnknown* element, bool rigid, int behavior, int projection,
    const QelIID& iid, void** out) {
  QEL_REQUIRE_POINTER(point && element && out);
  return CreatePosition({.point = {point[0], point[1]},
                         .element = element,
                         .rigid = rigid,
                         .codes = Codes{behavior, projection}},
                        iid, out);
}

QelResult QelDrwAssociativityFactoryAdapter::CreatePositionFrom3DPoint(
    const double point[3], QelBaseUnknown* element, bool rigid, int behavior, int projection,
    const QelIID& iid, void** out) {
  QEL_REQUIRE_POINTER(point && element && out);
  return CreatePosition({.point = {point[0], point[1], point[2]},
                         .is3D = true,
                         .element = element,
                         .rigid = rigid,
                         .codes = Codes{behavior, projection}},
                        iid, out);
}

// A null `secondElement` is allowed and means a link to one element. The position is rigid and
// sets no codes, unlike those made from a point.
QelResult QelDrwAssociativityFactoryAdapter::CreatePositionOnElements(const double point[2],
                                                                      QelBaseUnknown* element,
                                                                      QelBaseUnknown* secondElement,
                                                                      const QelIID& iid,
                                                                      void** out) {
  QEL_REQUIRE_POINTER(point && element && out);
  return CreatePosition({.point = {point[0], point[1]},
                         .element = element,
                         .secondElement = secondElement,
                         .rigid = true},
                        iid, out);
}

QelResult QelDrwAssociativityFactoryAdapter::CreateOrientation(const double point[2],
                                                               QelBaseUnknown* element,
                                                               const QelIID& iid, void** out,
                                                               int mode) {
  QEL_REQUIRE_POINTER(point && element && out);
  return CreateOrientationAt({point[0], point[1]}, /*is3D=*/false, element, mode, iid, out);
}

QelResult QelDrwAssociativityFactoryAdapter::Create3DOrientation(const double point[3],
                                                                 QelBaseUnknown* element,
                                                                 const QelIID& iid, void** out,
                                                                 int mode) {
  QEL_REQUIRE_POINTER(point && element && out);
  return CreateOrientationAt({point[0], point[1], point[2]}, /*is3D=*/true, element, mode, iid,
                             out);
}

QelResult QelDrwAssociativityFactoryAdapter::CreateLink(std::string_view lateType, bool is3D,
                                                        QelISpecObject_var& link) {
  // The link is created in the container of its owner; an owner without one gets no link.
  const QelISpecObject_var owner = this;
  const QelIContainer_var container = owner ? owner->GetFeatContainer() : nullptr;
  if (!container) return kQelFail;
  QEL_TRY(InstantiateLink(lateType, container, link));
  if (const QelISpecAttrAccess_var attributes = link) {
    const QelResult marked =
        attributes->SetBoolean(QelKeySetDraftCatalog::GetKeyDrwAssociativePositionType3D(), is3D);
    // A link that cannot be marked as 2D or 3D is deleted again and the handle emptied, so that
    // the caller never sees a half-made link.
    if (QelFailed(marked)) {
      QelDeleteFeature(link);
      link.Reset();
      return marked;
    }
  }
  return kQelOk;
}

QelResult QelDrwAssociativityFactoryAdapter::InstantiateLink(std::string_view lateType,
                                                             const QelIContainer_var& container,
                                                             QelISpecObject_var& link) {
  QEL_REQUIRE_POINTER(container);
  const bool isLink =
      lateType == DfDrwAssociativePosition || lateType == DfDrwAssociativeOrientation;
  // Only the two link types are accepted, and `link` must arrive empty, so that a link already
  // held there is not overwritten.
  if (!QEL_CHECK_MSG(isLink, "Feature type not yet supported") || link) return kQelInvalidArg;
  const QelOsmSUHandler startup(lateType, kQelDraftCatalog);
  QEL_REQUIRE(startup.IsValid());
  link = startup.Instanciate(container);
  QEL_REQUIRE_HANDLE(link);
  return kQelOk;
}

QelResult QelDrwAssociativityFactoryAdapter::CreateAttachedLink(std::string_view lateType,
                                                                bool is3D, const QelIID& iid,
                                                                QelISpecObject_var& link) {
  // The new link stays in a local handle under a guard until it is attached; on failure `link` is
  // left as it came.
  QelISpecObject_var made;
  if (QelFailed(CreateLink(lateType, is3D, made))) return kQelFail;
  QelDftCreationGuard guard(made);
  // Asked before the link is attached, because attaching replaces the old one. A request for an
  // interface that the link lacks thus leaves the old link in place.
  if (!made->FindInterface(iid)) return kQelNoInterface;
  QEL_TRY_OR_FAIL(SetInContext(made.Get()));
  // `Keep` ends this guard and hands the link over; from here the caller must guard it itself.
  link = guard.Keep();
  return kQelOk;
}

QelResult QelDrwAssociativityFactoryAdapter::CreatePosition(const PositionRequest& request,
                                                            const QelIID& iid, void** out) {
  // Both elements are checked before anything is created, so a refusal leaves the owner and its
  // present link unchanged.
  if (!CanFollow(this, request.element, request.point)) return kQelFail;
  if (request.secondElement && !CanFollow(this, request.secondElement)) return kQelFail;
  QelISpecObject_var link;
  QEL_TRY(CreateAttachedLink(DfDrwAssociativePosition, request.is3D, iid, link));
  // Takes over from the guard in `CreateAttachedLink`, for the steps below can still fail when the
  // link is already attached.
  QelDftCreationGuard guard(link);
  const QelIDrwAssociativePosition_var position = link;
  QEL_REQUIRE_HANDLE(position);
  if (request.codes) position->SetCodes(*request.codes);
  position->Upgrade();
  // The link is free while it receives its elements and its point; its lasting flag comes from
  // `GetLinkFlag` at the very end. A new step that sets up the link belongs between the two.
  position->SetFree(true);
  QEL_TRY_OR_FAIL(position->SetElements(request.element, request.secondElement));
  const QelResult placed =
      request.is3D ? position->Set3DPoint(request.point, request.rigid)
                   : position->SetPoint({request.point.x, request.point.y}, request.rigid);
  QEL_TRY_OR_FAIL(placed);
  // The last step that can fail comes before `Keep`, so that a link which cannot be handed to the
  // caller is discarded.
  QEL_TRY(position->QueryInterface(iid, out));
  guard.Keep();
  // From here on the link stays, and neither of these two calls changes the result.
  position->Complete();
  position->SetFree(GetLinkFlag());
  return kQelOk;
}

// Follows the order of `CreatePosition`: check, create and attach, set the mode, upgrade, place,
// hand out. An orientation has one element, and needs neither the free flag nor a completion. For
// a 2D request the z of the point is dropped.
QelResult QelDrwAssociativityFactoryAdapter::CreateOrientationAt(const QelMathPoint& point,
                                                                 bool is3D, QelBaseUnknown* element,
                                                                 int mode, const QelIID& iid,
                                                                 void** out) {
  if (!CanFollow(this, element, point)) return kQelFail;
  QelISpecObject_var link;
  QEL_TRY(CreateAttachedLink(DfDrwAssociativeOrientation, is3D, iid, link));
  QelDftCreationGuard guard(link);
  const QelIDrwAssociativeOrientation_var orientation = link;
  QEL_REQUIRE_HANDLE(orientation);
  orientation->SetMode(mode);
  orientation->Upgrade();
  const QelResult placed = is3D ? orientation->Set3DElement(element, point)
                                : orientation->SetElement(element, {point.x, point.y});
  QEL_TRY_OR_FAIL(placed);
  // The guard is still active here, so a failed query removes the new link; the one that it
  // replaced does not come back.
  QEL_TRY(orientation->QueryInterface(iid, out));
  guard.Keep();
  return kQelOk;
}
