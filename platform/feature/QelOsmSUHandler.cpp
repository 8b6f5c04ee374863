#include "platform/feature/QelOsmSUHandler.h"

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelLateType.h"

QelOsmSUHandler::QelOsmSUHandler(std::string_view startup, std::string_view catalog)
    : type_(QelLateType::Find(startup)) {
  if (type_ && type_->Catalog() != catalog) type_ = nullptr;
}

QelISpecObject_var QelOsmSUHandler::RetrieveSU() const {
  if (!type_) return nullptr;
  return QelFeature::CreateStartup(*type_);
}

QelISpecObject_var QelOsmSUHandler::Instanciate(const QelIContainer_var& container,
                                                const QelUnicodeString& name) const {
  QelFeatureContainer* open = QelFeatureContainer::Open(container);
  if (!type_ || !open) return nullptr;
  const QelRef<QelFeature> feature = QelFeature::Create(*type_, open);
  feature->SetName(name);
  return feature;
}
