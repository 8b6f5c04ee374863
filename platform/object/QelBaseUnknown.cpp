#include "platform/object/QelBaseUnknown.h"

#include <limits>
#include <utility>

#include "platform/object/QelDictionary.h"
#include "platform/object/QelObjectState.h"

namespace {

// The object that the extension under construction belongs to. `QelBaseUnknown` is a virtual base,
// so its constructor runs first and takes this before any other object can be made.
QelBaseUnknown* objectBeingExtended = nullptr;

}  // namespace

QelBaseUnknown::QelBaseUnknown()
    : impl_(objectBeingExtended ? std::exchange(objectBeingExtended, nullptr) : this) {}

QelBaseUnknown::~QelBaseUnknown() {
  if (!state_) return;
  state_->CutLinks();
  state_->DestroyExtensions();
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
  if (!state_) return kQelOk;
  for (const auto& extension : std::vector(state_->extensions)) {
    if (extension.instance) QEL_TRY(extension.instance->ChangeComponentState(from, to, context));
  }
  return kQelOk;
}

void QelBaseUnknown::BecomeNull() {
  impl_->null_ = true;
  if (impl_->state_) impl_->state_->CutLinks();
}

void QelBaseUnknown::DeleteWhole() {
  // Destructors may still take and drop handles on the object; that must not delete it again.
  references_ = std::numeric_limits<int>::max() / 2;
  BecomeNull();
  if (state_) state_->DestroyExtensions();
  delete this;
}

void* QelObjectState::ExtensionOf(QelBaseUnknown& object, const QelBinding& binding) {
  auto& extensions = Of(object).extensions;
  // The cast is made again at each query rather than kept: an object has many extensions, and a
  // short list is quicker to search.
  for (const Extension& extension : extensions) {
    if (extension.meta != binding.implementation) continue;
    return extension.instance ? extension.instance->CastTo(*extension.meta) : nullptr;
  }
  if (!binding.create) return nullptr;

  // The place is taken first, so that a constructor that asks for its own class gets nothing.
  const std::size_t place = extensions.size();
  extensions.push_back({binding.implementation, nullptr});
  objectBeingExtended = &object;
  QelBaseUnknown* instance = binding.create();
  extensions[place].instance = instance;
  return instance->CastTo(*binding.implementation);
}

void QelObjectState::CutLinks() {
  lifeline.Cut();
  subscriptions.Clear();
  if (callbackManager) callbackManager->Clear();
}

void QelObjectState::DestroyExtensions() {
  while (!extensions.empty()) {
    QelBaseUnknown* instance = extensions.back().instance;
    extensions.pop_back();
    delete instance;
  }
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
