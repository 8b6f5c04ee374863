/*
 * Holds references that keep a document's features alive and notes in each feature its container,
 * serial and place in the vector. Add sets these, Remove uses the place to find the feature
 * without a search, and ListMembers sorts by serial to restore the order of adding. Close first
 * bars the container to Open, then deletes the members and leaves a null object.
 */
#include "platform/feature/QelFeatureContainer.h"

#include <algorithm>

#include "platform/feature/QelFeature.h"

namespace {

class TypedContainer final : public QelFeatureContainer {
 public:
  TypedContainer(QelDocument& document, const QelMetaClass& lateType)
      : QelFeatureContainer(document), lateType_(lateType) {}

  const QelMetaClass& MetaObject() const override { return lateType_; }

 private:
  const QelMetaClass& lateType_;
};

}  // namespace

QelRef<QelFeatureContainer> QelFeatureContainer::Create(QelDocument& document,
                                                        const QelMetaClass& lateType) {
  // A late type that does not yet descend from this class is defined under it, with the size of
  // the object made below.
  if (!lateType.IsAKindOf(MetaClass())) {
    QelMetaClass::Define(lateType.Name(), &MetaClass(), MetaClass().Framework(),
                         sizeof(TypedContainer));
  }
  return QelMake<TypedContainer>(document, lateType);
}

QelFeatureContainer* QelFeatureContainer::Open(const QelIContainer_var& container) {
  return IfOpen(container ? QelCast<QelFeatureContainer>(container->GetImpl()) : nullptr);
}

QelFeatureContainer::QelFeatureContainer(QelDocument& document)
    : document_(&document), documentId_(document.GetId()) {}

QelFeatureContainer::~QelFeatureContainer() = default;

QelListValQelISpecObject_var QelFeatureContainer::ListMembers(std::string_view lateType) const {
  const QelMetaClass* wanted = QelMetaClass::Find(lateType);
  if (!wanted) return {};
  std::vector<QelFeature*> found;
  for (const auto& member : members_) {
    if (member->MetaObject().IsAKindOf(*wanted)) found.push_back(member.Get());
  }
  // Removal disturbs the order: of serials 1, 2, 3, removing 1 leaves 3, 2, and the sort gives 2,
  // 3.
  std::ranges::sort(found, {}, &QelFeature::serial_);
  return QelListValQelISpecObject_var(std::vector<QelISpecObject_var>(found.begin(), found.end()));
}

void QelFeatureContainer::Add(QelFeature& feature) {
  feature.container_ = this;
  feature.serial_ = ++lastSerial_;
  feature.place_ = members_.size();
  members_.emplace_back(&feature);
}

void QelFeatureContainer::Remove(QelFeature& feature) {
  // The last member moves into the freed place, so it gets that number before the swap; afterwards
  // back() would be the leaving feature itself.
  members_.back()->place_ = feature.place_;
  std::swap(members_[feature.place_], members_.back());
  members_.pop_back();
}

void QelFeatureContainer::Close() {
  closing_ = true;
  // Deletion can change members_, so both passes walk a copy, whose references also keep each
  // member valid until the second pass.
  const std::vector<QelRef<QelFeature>> members = members_;
  for (const auto& member : members) {
    if (!member->Father()) QelDeleteFeature(member);
  }
  // What remains has its father in another container, or refused to go.
  for (const auto& member : members) {
    QelDeleteFeature(member);
    member->Delete();
  }
  document_ = nullptr;
  BecomeNull();
}

QEL_IMPLEMENTS(QelFeatureContainer, QelIContainer);
