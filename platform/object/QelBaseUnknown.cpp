#include "platform/object/QelBaseUnknown.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "platform/object/QelDictionary.h"
#include "platform/object/QelObjectState.h"

namespace {

// The object that the extension under construction belongs to. `QelBaseUnknown` is a virtual base,
// so its constructor runs first and takes this before any other object can be made.
QelBaseUnknown* objectBeingExtended = nullptr;

}  // namespace

QelBaseUnknown::QelBaseUnknown()
    : link_(objectBeingExtended
                ? reinterpret_cast<std::uintptr_t>(std::exchange(objectBeingExtended, nullptr)) |
                      kExtends
                : 0) {}

QelBaseUnknown::~QelBaseUnknown() {
  QelObjectState* state = State();
  if (!state) return;
  state->CutLinks();
  state->DestroyExtensions();
  QelObjectState::Destroy(state);
}

const QelMetaClass& QelBaseUnknown::MetaClass() {
  static const QelMetaClass& meta =
      QelMetaClass::Define("QelBaseUnknown", nullptr, "QelPlatform", sizeof(QelBaseUnknown));
  return meta;
}

QelResult QelBaseUnknown::QueryInterface(const QelIID& iid, void** out) const {
  if (!out) return kQelInvalidArg;
  *out = FindInterface(iid);
  if (!*out) return kQelNoInterface;
  AddRef();
  return kQelOk;
}

QelResult QelBaseUnknown::ChangeComponentState(ComponentState from, ComponentState to,
                                               const QelSysChangeComponentStateContext* context) {
  if (!State()) return kQelOk;
  const auto& extensions = State()->extensions;
  for (const auto& extension : std::vector(extensions.begin(), extensions.end())) {
    if (extension.instance) QEL_TRY(extension.instance->ChangeComponentState(from, to, context));
  }
  return kQelOk;
}

void QelBaseUnknown::BecomeNull() {
  QelBaseUnknown& whole = *GetImpl();
  whole.null_ = true;
  if (QelObjectState* state = whole.State()) state->CutLinks();
}

void QelBaseUnknown::DeleteWhole() {
  // Destructors may still take and drop handles on the object; that must not delete it again.
  references_ = std::numeric_limits<int>::max() / 2;
  BecomeNull();
  if (QelObjectState* state = State()) state->DestroyExtensions();
  delete this;
}

void* QelObjectState::SearchExtension(QelBaseUnknown& object, const QelBinding& binding,
                                      std::uint32_t& place) {
  const auto& extensions = Of(object).extensions;
  for (std::size_t at = 0; at < extensions.size(); ++at) {
    if (extensions[at].meta != binding.implementation) continue;
    place = static_cast<std::uint32_t>(at);
    return extensions[at].served;
  }
  if (!binding.create) return nullptr;
  place = static_cast<std::uint32_t>(extensions.size());
  return Extend(object, binding);
}

void* QelObjectState::Extend(QelBaseUnknown& object, const QelBinding& binding) {
  QelObjectState& state = Of(object);
  auto& extensions = state.extensions;
  // The place is taken first, so that a constructor that asks for its own class gets nothing.
  const std::size_t place = extensions.size();
  const QelMetaClass& type = object.MetaObject();
  // An object that is further on than the last of its type grows at once to what that one had:
  // the extensions that a drawing adds to a filled object come one after another. The list goes
  // to the room of the extensions, which the block made for them mostly has.
  if (extensions.size() == extensions.capacity()) {
    const std::size_t count =
        std::max({type.extensionCount_, 2 * extensions.size(), std::size_t{1}});
    extensions.MoveTo(state.Place(type, count * sizeof(Extension), alignof(Extension)),
                      static_cast<std::uint32_t>(count));
  }
  extensions.push_back({binding.implementation, nullptr, nullptr});
  type.extensionCount_ = extensions.size();
  void* room = state.Place(type, binding.size, binding.alignment);
  objectBeingExtended = &object;
  QelBaseUnknown* instance = binding.create(room);
  void* served = instance->CastTo(*binding.implementation);
  extensions[place] = {binding.implementation, instance, served};
  return served;
}

namespace {

constexpr std::size_t Aligned(std::size_t size) {
  return (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
}

constexpr std::size_t kStateSize = Aligned(sizeof(QelObjectState));

}  // namespace

QelObjectState* QelObjectState::Make(const QelMetaClass& type) {
  // The lists of the last object of the type, and the room that its extensions took, in the same
  // block.
  const std::size_t extensionsSize = Aligned(type.extensionCount_ * sizeof(Extension));
  const std::size_t callbacksSize = Aligned(type.callbackCount_ * sizeof(QelCallbackManager::Slot));
  const std::size_t subscriptionsSize =
      Aligned(type.subscriptionCount_ * sizeof(QelSubscriptions::Subscription));
  const std::size_t lent = QelPlacedRoom::LentSize(type.extensionRoom_);
  void* block =
      ::operator new(kStateSize + extensionsSize + callbacksSize + subscriptionsSize + lent);
  auto* state = ::new (block) QelObjectState;
  std::byte* next = static_cast<std::byte*>(block) + kStateSize;
  if (extensionsSize != 0) {
    state->extensions.Lend(next, static_cast<std::uint32_t>(type.extensionCount_));
    next += extensionsSize;
  }
  if (callbacksSize != 0) {
    state->callbackManager.Lend(next, static_cast<std::uint32_t>(type.callbackCount_));
    next += callbacksSize;
  }
  if (subscriptionsSize != 0) {
    state->subscriptions.Lend(next, static_cast<std::uint32_t>(type.subscriptionCount_));
    next += subscriptionsSize;
  }
  if (lent != 0) state->room_.Lend(next, lent);
  return state;
}

void QelObjectState::Subscribe(QelBaseUnknown& subscriber, QelBaseUnknown& publisher,
                               QelCallback id, QelCallbackEvent event,
                               QelCallbackFunction::Held function) {
  QelBaseUnknown& offering = *publisher.GetImpl();
  QelBaseUnknown& holding = *subscriber.GetImpl();
  QelCallbackManager& manager = Of(offering).callbackManager;
  manager.Add(id, event, &holding, function);
  offering.MetaObject().callbackCount_ = manager.Size();
  QelSubscriptions& subscriptions = Of(holding).subscriptions;
  subscriptions.Add({&manager, id});
  holding.MetaObject().subscriptionCount_ = subscriptions.Size();
}

void QelObjectState::Destroy(QelObjectState* state) {
  state->~QelObjectState();
  ::operator delete(state);
}

void QelObjectState::CutLinks() {
  lifeline.Cut();
  subscriptions.Clear();
  callbackManager.Clear();
}

void QelObjectState::DestroyExtensions() {
  while (!extensions.empty()) {
    QelBaseUnknown* instance = extensions.back().instance;
    extensions.pop_back();
    if (instance) instance->~QelBaseUnknown();
  }
  // The list may lie in the room.
  extensions.Forget();
  room_.Free();
}

void* QelObjectState::Place(const QelMetaClass& type, std::size_t size, std::size_t alignment) {
  // A block has room for what the extensions of the last object of the type took beyond what this
  // one's extensions take already, or else for one extension.
  const std::size_t used = room_.Used();
  void* place =
      room_.Place(size, alignment, type.extensionRoom_ > used ? type.extensionRoom_ - used : 0);
  type.extensionRoom_ = room_.Used();
  return place;
}

QelLifeline QelLifeline::Of(const QelBaseUnknown& object) {
  if (object.IsNull()) return {};
  QelLifeline& lifeline = QelObjectState::Of(object).lifeline;
  if (!lifeline.shared_) lifeline.shared_ = new Shared;
  return lifeline;
}

void QelLifeline::Drop(Shared* shared) {
  if (--shared->holders == 0) delete shared;
}
