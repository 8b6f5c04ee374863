/*
 * Keeps a registry of open documents by id and manages the containers of each. A document
 * registers itself when constructed and leaves the registry in Close, which the destructor also
 * calls.
 */
#include "platform/feature/QelDocument.h"

#include <map>
#include <utility>

#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelSpecTransaction.h"

namespace {

int lastDocumentId = 0;

// Never destroyed: a static object may hold a document.
std::map<QelDocId, QelDocument*>& OpenDocuments() {
  static auto* const documents = new std::map<QelDocId, QelDocument*>;
  return *documents;
}

}  // namespace

QelDocument* QelDocument::Find(QelDocId id) {
  const auto found = OpenDocuments().find(id);
  return found == OpenDocuments().end() ? nullptr : found->second;
}

QelDocument::QelDocument() : id_(static_cast<QelDocId>(++lastDocumentId)) {
  OpenDocuments().emplace(id_, this);
}

QelDocument::~QelDocument() { Close(); }

QelIContainer_var QelDocument::GetContainer(std::string_view lateType) {
  for (const auto& container : containers_) {
    if (container->IsA() == lateType) return container;
  }
  // During Close existing containers are still found, but none is added, so the loop there is not
  // upset by a growing vector.
  if (closed_) return nullptr;
  containers_.push_back(QelFeatureContainer::Create(*this, QelMetaClass::Named(lateType)));
  return containers_.back();
}

QelListValQelISpecObject_var QelDocument::ListFeatures(std::string_view lateType) const {
  QelListValQelISpecObject_var features;
  for (const auto& container : containers_) {
    for (auto& member : container->ListMembers(lateType)) features.Append(std::move(member));
  }
  return features;
}

void QelDocument::Close() {
  // The flag is set first, so a nested or second call returns at once. The transaction is
  // committed while the containers still hold their features.
  if (std::exchange(closed_, true)) return;
  const QelRef<QelDocument> keptAlive = this;
  if (transaction_) transaction_->Commit();
  for (const auto& container : containers_) container->Close();
  containers_.clear();
  OpenDocuments().erase(id_);
  BecomeNull();
}
