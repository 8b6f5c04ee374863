/*
 * Stands for one element of a text's link list by a weak owner, a key, an index and the sequence
 * of the pointed object. `Init` has to succeed first. Removing other links shifts the list, so the
 * methods that use the link go through `Relocate`, which finds it again by its sequence, and then
 * read `index_`. `Break` sets the index to 0, after which they fail.
 */
#include "QelDrwTextExternalLink.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/drafting/QelIDrwEltInView.h"

namespace {

// The caller receives the reference held by `object`. An empty one still sets `*out` to null, and
// the call fails.
QelResult HandOut(QelBaseUnknown_var object, QelBaseUnknown** out) {
  if (!QEL_CHECK_POINTER(out)) return kQelInvalidArg;
  *out = object.Detach();
  return QelOkIf(*out);
}

}  // namespace

QelResult QelDrwTextExternalLink::Init(const QelISpecAttrAccess_var& text, QelAttrKey key,
                                       int index) {
  if (!QEL_CHECK_POINTER(text && key)) return kQelInvalidArg;
  if (!QEL_CHECK(index >= 1 && index <= text->GetListSize(key))) return kQelInvalidArg;
  if (QelSpecLinkServices::IsLinkExternal(text, key, index) != kQelOk) return kQelInvalidArg;
  // Members are set after the last check, so a refused `Init` changes nothing.
  owner_ = text->GetImpl();
  key_ = key;
  index_ = index;
  sequence_ = QelSpecGetPointedObjectSequence(text, key, index);
  return kQelOk;
}

QelISpecAttrAccess_var QelDrwTextExternalLink::Relocate() {
  const QelISpecAttrAccess_var text = owner_.Get();
  if (!text || index_ == 0) return nullptr;
  const auto isAt = [&](int index) {
    return QelSpecLinkServices::IsLinkExternal(text, key_, index) != kQelFail &&
           QelSpecGetPointedObjectSequence(text, key_, index) == sequence_;
  };
  if (isAt(index_)) return text;
  // If link 1 of three is removed, the one remembered at 3 is found at 2. Without a sequence the
  // search is skipped, as an empty one would match any other link whose sequence cannot be read.
  for (int index = 1; sequence_ && index <= text->GetListSize(key_); ++index) {
    if (!isAt(index)) continue;
    index_ = index;
    return text;
  }
  return nullptr;
}

QelResult QelDrwTextExternalLink::GetPointingView(QelBaseUnknown** view) {
  if (!view || !owner_) return HandOut(nullptr, view);
  *view = nullptr;
  const QelIDrwEltInView_var element = owner_.Get();
  QEL_REQUIRE_HANDLE(element && element->GetView());
  return HandOut(element->GetView(), view);
}

QelResult QelDrwTextExternalLink::GetLinkKind(QelUnicodeString& kind) {
  kind = u"Attribute";
  return kQelOk;
}

QelResult QelDrwTextExternalLink::GetPointedObject(QelBaseUnknown** object) {
  const QelISpecAttrAccess_var text = Relocate();
  // `Relocate` has to run first, as it may change `index_`.
  return HandOut(text ? text->GetSpecObject(key_, index_) : nullptr, object);
}

QelResult QelDrwTextExternalLink::GetPointingObject(QelBaseUnknown** object) {
  return HandOut(owner_.Get(), object);
}

QelResult QelDrwTextExternalLink::GetPointedSequence(QelSpecSequence& sequence) {
  if (!Relocate() || !sequence_) return kQelFail;
  sequence = *sequence_;
  return kQelOk;
}

QelResult QelDrwTextExternalLink::GetLinkFlag(int& flag) {
  flag = 1;
  return kQelOk;
}

QelResult QelDrwTextExternalLink::Rebind(const QelDocId* document) {
  if (!QEL_CHECK_POINTER(document)) return kQelInvalidArg;
  const QelISpecAttrAccess_var text = Relocate();
  if (!text || !sequence_) return kQelFail;
  const std::optional<QelDocId> present = QelCreateDocIdFromNameB(*sequence_);
  if (!present) return kQelFail;
  if (*present == *document) return kQelOk;

  const QelISpecObject_var target = QelDfsOstrelToolbox::BindSequenceLink(*sequence_, *document);
  if (!target || QelFailed(text->SetSpecObject(key_, target, index_))) return kQelFail;
  // Without the new sequence, the next `Relocate` would look for the old object and take the link
  // for gone.
  sequence_ = QelSpecGetPointedObjectSequence(text, key_, index_);
  // The link may have come into the text's own document, where it is followed.
  if (const QelIDrwPrivateText_var linked = text) {
    QelGoOn(linked->AddSubscriptionTo(text.Get(), key_, index_),
            "the link is rebound whether or not the text follows it");
  }
  return kQelOk;
}

QelResult QelDrwTextExternalLink::GetState(State& state) {
  // Judged by the index alone, without `Relocate`, so it does not tell whether the link is still
  // in the list.
  state = index_ >= 1 ? State::Bound : State::Broken;
  return kQelOk;
}

QelResult QelDrwTextExternalLink::Break() {
  const QelISpecAttrAccess_var owner = Relocate();
  if (!owner) return kQelFail;
  const QelIDrwPrivateText_var text = owner;
  QEL_REQUIRE_HANDLE(text);
  // The index is cleared before `Isolate` runs, so the link counts as broken even if that fails.
  return text->Isolate(std::exchange(index_, 0));
}

QEL_BIND_TIE("QelDrwTextExternalLink", QelIExternalLink, QelDrwTextExternalLink);
QEL_BIND_TIE("QelDrwTextExternalLink", QelIExternalLinkValuate, QelDrwTextExternalLink);
QEL_BIND_TIE("QelDrwTextExternalLink", QelIBreak, QelDrwTextExternalLink);
