#include "platform/feature/QelSpecObjectExt.h"

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelLateType.h"

namespace {

QelFeature& FeatureOf(const QelSpecObjectExt* extension) { return *QelFeature::Of(extension); }

QelListValQelISpecObject_var AsHandles(const std::vector<QelRef<QelFeature>>& features) {
  return QelListValQelISpecObject_var(
      std::vector<QelISpecObject_var>(features.begin(), features.end()));
}

}  // namespace

QelUnicodeString QelSpecObjectExt::GetName() const { return FeatureOf(this).Name(); }

void QelSpecObjectExt::SetName(const QelUnicodeString& name) { FeatureOf(this).SetName(name); }

QelUnicodeString QelSpecObjectExt::GetDisplayName() const {
  return QelIAlias_var(GetImpl())->GetAlias();
}

const QelUnicodeString& QelSpecObjectExt::GetType() const { return FeatureOf(this).Type().Name(); }

bool QelSpecObjectExt::IsSubTypeOf(std::string_view lateType) const {
  return GetImpl()->IsAKindOf(lateType);
}

QelISpecObject_var QelSpecObjectExt::GetFather() const { return FeatureOf(this).Father(); }

QelIContainer_var QelSpecObjectExt::GetFeatContainer() const {
  return IsNull() ? nullptr : static_cast<QelIContainer*>(FeatureOf(this).Container());
}

void QelSpecObjectExt::Reset() { FeatureOf(this).SetUpToDate(false); }

QelAttrKey QelSpecObjectExt::AddAttribute(QelAttrKey key) {
  return FeatureOf(this).AddAttribute(key);
}

void QelSpecObjectExt::RemoveAttribute(QelAttrKey key) { FeatureOf(this).RemoveAttribute(key); }

QelListValQelISpecObject_var QelSpecObjectExt::ListComponents() const {
  return AsHandles(FeatureOf(this).Children());
}

QelListValQelISpecObject_var QelSpecObjectExt::ListPointing() const {
  return AsHandles(FeatureOf(this).Pointing());
}

void QelSpecObjectExt::Remove(const QelBaseUnknown_var& child) {
  const QelFeature* feature = QelFeature::Of(child.Get());
  if (feature && IsEqual(feature->Father())) QelDeleteFeature(child);
}

int QelSpecObjectExt::Update(const QelBaseUnknown_var&) { return FeatureOf(this).Update(); }

int QelSpecObjectExt::Build() { return 0; }

bool QelSpecObjectExt::IsUpToDate() const { return FeatureOf(this).IsUpToDate(); }

void QelSpecObjectExt::SetUpToDate(bool upToDate) { FeatureOf(this).SetUpToDate(upToDate); }

void QelSpecObjectExt::remove(int) { FeatureOf(this).Delete(); }

QelISpecAttrAccess& QelSpecObjectExt::Attributes() const { return FeatureOf(this); }

QEL_BIND("QelFeature", QelISpecObject, QelSpecObjectExt);
QEL_BIND("QelFeature", LifeCycleObject, QelSpecObjectExt);

void QelDeleteFeature(const QelBaseUnknown_var& feature) {
  if (feature.IsNull()) return;
  if (const LifeCycleObject_var lifeCycle = feature) lifeCycle->remove(0);
}

bool QelSpecIsAStartUp(const QelBaseUnknown* feature) {
  const QelFeature* found = QelFeature::Of(feature);
  return found && found->IsStartup();
}
