/*
 * Describes the target of a link as a document id with a path of names, and finds the feature
 * again from such a path. Both directions build the path by the same walk up the fathers, so the
 * two can be compared directly. The binding searches the open document that it is given and does
 * not look at the id inside the sequence.
 */
#include "platform/feature/QelSpecLinkServices.h"

#include <algorithm>

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelIExternalLink.h"

namespace {

std::optional<QelDocId> DocumentOf(const QelBaseUnknown* object) {
  const QelFeature* feature = QelFeature::Of(object);
  if (!feature || !feature->Container()) return std::nullopt;
  return feature->Container()->DocumentId();
}

std::vector<QelUnicodeString> PathOf(const QelBaseUnknown* object) {
  std::vector<QelUnicodeString> path;
  for (const QelFeature* feature = QelFeature::Of(object); feature; feature = feature->Father()) {
    path.push_back(feature->Name());
  }
  // The walk starts at the feature itself: Part, Body, Hole is collected as Hole, Body, Part and
  // turned round here.
  std::ranges::reverse(path);
  return path;
}

}  // namespace

QelResult QelSpecLinkServices::IsLinkExternal(const QelISpecAttrAccess_var& owner, QelAttrKey key,
                                              int position) {
  // Positions count from 1, so with two elements both 0 and 3 fail before an element is read.
  if (!owner || position < 1 || position > owner->GetListSize(key)) return kQelFail;
  const auto pointed = DocumentOf(owner->GetSpecObject(key, position).Get());
  // An owner without a document compares unequal to every document, so its link to a feature in
  // one is external.
  return pointed && pointed != DocumentOf(owner.Get()) ? kQelOk : kQelFalse;
}

std::optional<QelSpecSequence> QelSpecGetPointedObjectSequence(const QelISpecAttrAccess_var& owner,
                                                               QelAttrKey key, int position) {
  const QelISpecObject_var pointed = owner ? owner->GetSpecObject(key, position) : nullptr;
  const auto document = DocumentOf(pointed.Get());
  if (!document || pointed.IsNull()) return std::nullopt;
  return QelSpecSequence{*document, PathOf(pointed.Get())};
}

std::optional<QelDocId> QelCreateDocIdFromNameB(const QelSpecSequence& sequence) {
  if (sequence.path.empty()) return std::nullopt;
  return sequence.document;
}

std::optional<QelTime> QelDfsTimeServices::GetTimeStampFromDocID(QelDocId document) {
  const QelDocument* open = QelDocument::Find(document);
  return open ? open->GetTimeStamp() : std::nullopt;
}

QelISpecObject_var QelDfsOstrelToolbox::BindSequenceLink(const QelSpecSequence& sequence,
                                                         QelDocId document) {
  const QelDocument* open = QelDocument::Find(document);
  if (!open) return nullptr;
  for (const QelISpecObject_var& feature : open->ListFeatures()) {
    // The whole path has to agree; if several features share it, the first one listed wins.
    if (PathOf(feature.Get()) == sequence.path) return feature;
  }
  return nullptr;
}

const QelLinkType* QelLinkTypeServices::GetDownstream() {
  static constexpr QelLinkType kDownstream{"Downstream"};
  return &kDownstream;
}
