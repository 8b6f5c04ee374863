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
  delete state;  // Made by `QelObjectState::Of`.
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
  for (const auto& extension : std::vector(State()->extensions)) {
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
  void* room = Of(object).Place(object.MetaObject(), binding.size, binding.alignment);
  objectBeingExtended = &object;
  QelBaseUnknown* instance = binding.create(room);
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
    if (instance) instance->~QelBaseUnknown();
  }
  FreeBlocks();
}

struct QelObjectState::Block {
  Block* next;
  std::uint32_t size;
  std::uint32_t used;
};

namespace {

constexpr std::size_t kBlockHeader =
    (sizeof(QelObjectState::Block) + alignof(std::max_align_t) - 1) &
    ~(alignof(std::max_align_t) - 1);

}  // namespace

void* QelObjectState::Place(const QelMetaClass& type, std::size_t size, std::size_t alignment) {
  alignment = std::max(alignment, alignof(void*));
  if (blocks_) {
    const auto base = reinterpret_cast<std::uintptr_t>(blocks_);
    const std::size_t start = ((base + blocks_->used + alignment - 1) & ~(alignment - 1)) - base;
    if (start + size <= blocks_->size) {
      blocks_->used = static_cast<std::uint32_t>(start + size);
      type.extensionRoom_ = std::max(type.extensionRoom_, Room());
      return reinterpret_cast<std::byte*>(blocks_) + start;
    }
  }
  // A first block has room for what the extensions of one object of the type took; a further one,
  // for one extension.
  const std::size_t room =
      std::max(size + alignment, blocks_ ? std::size_t{0} : type.extensionRoom_);
  auto* block = static_cast<Block*>(::operator new(kBlockHeader + room));
  *block = {blocks_, static_cast<std::uint32_t>(kBlockHeader + room), kBlockHeader};
  blocks_ = block;
  return Place(type, size, alignment);
}

std::size_t QelObjectState::Room() const {
  std::size_t room = 0;
  for (const Block* block = blocks_; block; block = block->next) room += block->used - kBlockHeader;
  return room;
}

void QelObjectState::FreeBlocks() {
  while (Block* block = blocks_) {
    blocks_ = block->next;
    ::operator delete(block);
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
