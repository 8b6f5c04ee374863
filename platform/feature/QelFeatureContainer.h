#pragma once

// Private to the feature modeler.

#include <vector>

#include "platform/feature/QelDocument.h"

class QelFeature;

/// Owns the living features of one part of a document.
class QelFeatureContainer : public virtual QelIContainer {
  QEL_CLASS(QelFeatureContainer, QelBaseUnknown);

 public:
  static QelRef<QelFeatureContainer> Create(QelDocument& document, const QelMetaClass& lateType);
  /// Null unless `container` is one that still takes features.
  static QelFeatureContainer* Open(const QelIContainer_var& container);
  /// The same for a container at hand.
  static QelFeatureContainer* IfOpen(QelFeatureContainer* container) {
    return container && !container->closing_ ? container : nullptr;
  }

  ~QelFeatureContainer() override;

  QelDocument* GetDocument() const override { return document_; }
  QelListValQelISpecObject_var ListMembers(std::string_view lateType) const override;
  QelDocId DocumentId() const { return documentId_; }

  void Add(QelFeature& feature);
  void Remove(QelFeature& feature);

  /// Deletes every feature and leaves a null object.
  void Close();

 protected:
  explicit QelFeatureContainer(QelDocument& document);

 private:
  QelDocument* document_;
  QelDocId documentId_;
  std::vector<QelRef<QelFeature>> members_;  // In no order.
  int lastSerial_ = 0;
  bool closing_ = false;
};
