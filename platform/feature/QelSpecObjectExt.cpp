/*
 * Answers the feature interfaces mostly by passing the call on to the QelFeature that the
 * extension belongs to, which is looked up once and then kept. Deleting a child or any other
 * feature goes through the LifeCycleObject interface instead, so an extension that replaces
 * `remove` gets its turn. The bindings make this class the answer to both interfaces for a plain
 * feature.
 */
#include "platform/feature/QelSpecObjectExt.h"

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelLateType.h"

namespace {

QelListValQelISpecObject_var AsHandles(const std::vector<QelRef<QelFeature>>& features) {
  return QelListValQelISpecObject_var(
      std::vector<QelISpecObject_var>(features.begin(), features.end()));
}

}  // namespace

QelUnicodeString QelSpecObjectExt::GetName() const { return Feature().Name(); }

void QelSpecObjectExt::SetName(const QelUnicodeString& name) { Feature().SetName(name); }

QelUnicodeString QelSpecObjectExt::GetDisplayName() const {
  return QelIAlias_var(GetImpl())->GetAlias();
}

const QelUnicodeString& QelSpecObjectExt::GetType() const { return Feature().Type().Name(); }

bool QelSpecObjectExt::IsSubTypeOf(std::string_view lateType) const {
  return GetImpl()->IsAKindOf(lateType);
}

QelISpecObject_var QelSpecObjectExt::GetFather() const { return Feature().Father(); }

QelIContainer_var QelSpecObjectExt::GetFeatContainer() const {
  // A null object answers with no container, without asking for its feature.
  return IsNull() ? nullptr : static_cast<QelIContainer*>(Feature().Container());
}

void QelSpecObjectExt::Reset() { Feature().SetUpToDate(false); }

QelAttrKey QelSpecObjectExt::AddAttribute(QelAttrKey key) { return Feature().AddAttribute(key); }

void QelSpecObjectExt::RemoveAttribute(QelAttrKey key) { Feature().RemoveAttribute(key); }

QelListValQelISpecObject_var QelSpecObjectExt::ListComponents() const {
  return AsHandles(Feature().Children());
}

QelListValQelISpecObject_var QelSpecObjectExt::ListPointing() const {
  return AsHandles(Feature().Pointing());
}

void QelSpecObjectExt::Remove(const QelBaseUnknown_var& child) {
  const QelFeature* feature = QelFeature::Of(child.Get());
  // Direct children are deleted; a null handle, an object that is no feature, a grandchild and a
  // child of another father are left alone.
  if (feature && IsEqual(feature->Father())) QelDeleteFeature(child);
}

QelResult QelSpecObjectExt::Update(const QelBaseUnknown_var&) { return Feature().Update(); }

// Succeeds without doing anything, so a feature with nothing to build needs no override.
QelResult QelSpecObjectExt::Build() { return kQelOk; }

bool QelSpecObjectExt::IsUpToDate() const { return Feature().IsUpToDate(); }

void QelSpecObjectExt::SetUpToDate(bool upToDate) { Feature().SetUpToDate(upToDate); }

void QelSpecObjectExt::remove(int) { Feature().Delete(); }

QelFeature& QelSpecObjectExt::Feature() const {
  // The extension must already be part of a feature at the first call, since a reference is
  // returned and the pointer is kept from then on.
  if (!feature_) feature_ = QelFeature::Of(this);
  return *feature_;
}

QelISpecAttrAccess& QelSpecObjectExt::Attributes() const { return Feature(); }

QEL_BIND("QelFeature", QelISpecObject, QelSpecObjectExt);
QEL_BIND("QelFeature", LifeCycleObject, QelSpecObjectExt);

void QelDeleteFeature(const QelBaseUnknown_var& feature) {
  if (feature.IsNull()) return;
  // The handle stays empty for an object that does not answer LifeCycleObject, and then nothing is
  // deleted.
  if (const LifeCycleObject_var lifeCycle = feature) lifeCycle->remove(0);
}

bool QelSpecIsAStartUp(const QelBaseUnknown* feature) {
  const QelFeature* found = QelFeature::Of(feature);
  return found && found->IsStartup();
}
