/*
 * Holds a link to an element as attributes of the feature, and the subscription to that element's
 * events in memory only. Attaching stores the element and subscribes; a later event then rebuilds
 * the annotation that owns the link and sends that annotation's own modify event, which carries
 * the change on to its followers. The element's shape is read afresh on each request and converted
 * into the link's view. Since the subscription is not an attribute, DoConnection has to make it
 * again after a paste.
 */
#include "platform/annotation/AssociativeLink.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// A longer chain of annotations, each positioned on the one before, follows at its next update.
constexpr int kMaxFollowDepth = 64;

const QelAttrKey kElement = QelISpecAttrKey::Intern("Element", kQelReferenceAttr);
// Pinned, to tell one that was deleted from none.
const QelAttrKey kSecondElement = QelISpecAttrKey::Intern("SecondElement", kQelPinnedListAttr);

const QelLateType& ExtendAsLink(std::string_view lateType) {
  return QelLateType::Extend(lateType,
                             {{kElement},
                              {kSecondElement},
                              {QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentVersion()}});
}

[[maybe_unused]] const QelLateType* const kLinkTypes[] = {
    &ExtendAsLink(DfDrwAssociativePosition), &ExtendAsLink(DfDrwAssociativeOrientation)};

// Walks up the fathers of the link. An annotation linked to itself or to one of its own parts
// would be rebuilt by its own changes.
bool IsOwnerOf(const QelBaseUnknown_var& element, const QelISpecObject& link) {
  for (QelISpecObject_var owner = link.GetFather(); owner; owner = owner->GetFather()) {
    if (owner == element) return true;
  }
  return false;
}

const QelDocument* DocumentOf(const QelISpecObject_var& feature) {
  const QelIContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
  return container ? container->GetDocument() : nullptr;
}

// The identity unless they are different views that both have a place on a sheet.
QelMathTransformation2D BetweenViews(const QelIView_var& from, const QelIView_var& to) {
  if (from == to) return {};
  const QelIDftViewMakeUp_var source = QelDftModelToolbox::FindMakeup(from);
  const QelIDftViewMakeUp_var target = QelDftModelToolbox::FindMakeup(to);
  if (!source || !target) return {};
  // Goes from the source view to the sheet, then from the sheet into the target view. With views
  // placed at x = 100 and x = 30 and neither turned nor scaled, x = 5 becomes 105 on the sheet and
  // 75 in the target. A target transformation without an inverse gives the identity.
  const auto fromSheet = target->GetTransformation().Inverse();
  return fromSheet ? source->GetTransformation() * *fromSheet : QelMathTransformation2D();
}

}  // namespace

void AssociativeLink::Upgrade() {
  QelIgnoreResult(QelDrwAnnComponentServices::SetCurrentVersionNumber(this));
}

QelBaseUnknown_var AssociativeLink::GetElement() { return Attributes().GetSpecObject(kElement); }

// A link without a second element is whole. One whose second element was set but now reads as null
// is broken, even if the first still exists.
bool AssociativeLink::IsBroken() {
  if (!Attributes().HasValue(kElement)) return true;
  return Attributes().HasValue(kSecondElement) &&
         Attributes().GetSpecObject(kSecondElement, 1).IsNull();
}

QelResult AssociativeLink::Attach(const QelBaseUnknown_var& element) {
  // Refused before anything is written, so a failed check leaves the earlier element and its
  // subscription in place.
  if (QelIDrwLinkTarget_var(element).IsNull() || IsOwnerOf(element, *this)) return kQelFail;
  QEL_TRY(Attributes().SetSpecObject(kElement, element));
  return DoConnection();
}

QelResult AssociativeLink::SetSecondElement(const QelBaseUnknown_var& element) {
  // The old value goes first, so the list holds one element at most and index 1 is the current
  // one. A null element just clears it.
  QEL_TRY(Attributes().Unset(kSecondElement));
  return element ? Attributes().SetSpecObject(kSecondElement, element) : kQelOk;
}

void AssociativeLink::Detach() {
  QelIgnoreResult(RemoveConnection());
  QelIgnoreResult(Attributes().Unset(kElement));
  QelIgnoreResult(Attributes().Unset(kSecondElement));
}

QelListValQelBaseUnknown_var AssociativeLink::GetConnectors() {
  QelListValQelBaseUnknown_var connectors;
  for (const QelAttrKey key : {kElement, kSecondElement}) {
    const QelISpecObject_var element = Attributes().GetSpecObject(key, 1);
    if (!element.IsNull()) connectors.Append(element);
  }
  return connectors;
}

std::optional<QelDrwShape> AssociativeLink::ElementShape() {
  // This check comes first because a broken link may have no element to ask for a shape.
  if (IsBroken()) return std::nullopt;
  const QelIDrwLinkTarget_var element = GetElement();
  const QelMathTransformation2D toOwnView =
      BetweenViews(QelDftModelToolbox::FindView(element), QelDftModelToolbox::FindView(this));
  const QelDrwShape shape = element->GetShape();
  return QelDrwShape{shape.kind, toOwnView.Apply(shape.origin), toOwnView.Apply(shape.end)};
}

std::optional<QelDrwShape> AssociativeLink::FollowableShape() {
  std::optional<QelDrwShape> shape = ElementShape();
  // A shape here means that the link is not broken, so the element can be tested without another
  // null check.
  if (shape && (!QelIsFollowable(GetElement().Get()) || !shape->IsAdmissible())) shape.reset();
  return shape;
}

std::optional<AssociativeLink::Edge> AssociativeLink::GetEdge() {
  const std::optional<QelDrwShape> shape = ElementShape();
  if (!shape || shape->kind != QelDrwShape::Kind::Segment) return std::nullopt;
  const QelMathPlane plane;
  return Edge{plane.EvalPoint(shape->origin), plane.EvalPoint(shape->end)};
}

QelResult AssociativeLink::DoConnection() {
  // Dropping the earlier subscription first keeps repeated calls from leaving two callbacks, and
  // frees the link from an element it no longer points at. An element that sends no events then
  // leaves it unconnected, with kQelFalse.
  QEL_TRY(RemoveConnection());
  const QelIModelEvents_var events = GetElement();
  if (!events) return kQelFalse;
  publisher_ = events->GetDispatcher();
  AddCallback(this, publisher_.Get(), QelNotificationDispatcher::GetConnexion(),
              [this](QelBaseUnknown& publisher, const QelNotification& notification) {
                OnEventCalled(publisher, notification);
              });
  return kQelOk;
}

QelResult AssociativeLink::RemoveConnection() {
  if (publisher_)
    RemoveCallbacksOn(this, publisher_.Get(), QelNotificationDispatcher::GetConnexion());
  publisher_ = {};
  return kQelOk;
}

int AssociativeLink::IsConnected() { return publisher_ ? 1 : 0; }

void AssociativeLink::OnEventCalled(QelBaseUnknown&, const QelNotification& notification) {
  // A change spreads from follower to follower as one wave, which passes each link once.
  static int depth = 0;
  // Shared by all links, and raised only when a notification arrives outside any other. The first
  // wave is 1, so a new link, whose last wave is 0, never takes it for one already seen.
  static std::uint64_t wave = 0;
  if (depth == 0) ++wave;
  // If A follows B and B follows A, the wave comes back to a link that already carries its number
  // and stops there. A deletion moves nothing.
  if (lastWave_ == wave || depth >= kMaxFollowDepth || QelCast<QelDelete>(&notification)) return;
  const QelISpecObject_var owner = GetFather();
  if (!QelAnswers<QelIDrwAnnotation>(owner)) return;

  // Marked before the build, because the build or the event below may lead back to this link.
  lastWave_ = wave;
  // The depth stays raised through both calls, so links notified from within them join this wave
  // instead of starting a new one.
  const QelScopedValue deeper(depth, depth + 1);
  QelIgnoreResult(owner->Build());
  QelDfsVisuEventsToolbox::DispatchModify(owner.Get());
}

QelResult AssociativeLink::Isolate(ModeToIsolate mode) {
  // Any mode other than All detaches only a link that reaches into another document, and then
  // drops both elements, not just the external one.
  if (mode == ModeToIsolate::All || HaveExternalConnector()) Detach();
  return kQelOk;
}

bool AssociativeLink::HaveExternalConnector() {
  const QelDocument* own = DocumentOf(this);
  return std::ranges::any_of(GetConnectors(), [own](const QelBaseUnknown_var& element) {
    // An element without a container has a null document, and so counts as external when the link
    // has one.
    return DocumentOf(element) != own;
  });
}

void AssociativeLink::AdjustForPaste(const QelISpecObject_var&) { QelIgnoreResult(DoConnection()); }

QelResult AssociativeLink::GetPointedElements(QelListValQelBaseUnknown_var& elements,
                                              QelListValQelBaseUnknown_var& links) {
  if (QelBaseUnknown_var element = GetElement()) {
    // Both lists grow together, so an element and its link share a position; SetPointedElements
    // relies on this to find its element.
    elements.Append(std::move(element));
    links.Append(this);
  }
  return kQelOk;
}

QelResult AssociativeLink::SetPointedElements(const QelListValQelBaseUnknown_var& elements,
                                              const QelListValQelBaseUnknown_var& links) {
  const int position = links.Locate(this);
  return elements.HasPosition(position) ? Attach(elements[position]) : kQelFalse;
}
