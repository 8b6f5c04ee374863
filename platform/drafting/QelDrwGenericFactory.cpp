/*
 * Creates a feature for the context's container and ties it into the model. `GetInstance` prefers
 * a copy of a stored default and otherwise instantiates the startup; `SetInContext` then
 * aggregates and styles a feature and connects its events.
 */
#include "platform/drafting/QelDrwGenericFactory.h"

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// A default for the dress-up context wins over one for the detail context. Null means that there
// is no default to copy or that the copy failed, and `GetInstance` then falls back to the startup.
QelISpecObject_var CopyOfDefault(const QelIContainer_var& container, std::string_view lateType) {
  const QelIDrwDefaultContainer_var defaults =
      QelIDrwAccessContainer_var(container)->GetDefaultContainer();
  if (!defaults) return nullptr;
  QelISpecObject_var model = defaults->FindDefault(lateType, kQelDressUpContext);
  if (!model) model = defaults->FindDefault(lateType, kQelDetailContext);
  if (!model) return nullptr;

  QelISpecObject_var copy = InstanciateForCopy(model, container);
  if (!copy) return nullptr;
  copy->RemoveAttribute(QelKeySetDraftCatalog::GetKeyDrwAnnotationContext());
  MarkAsCopyOfDefault(copy);
  return copy;
}

}  // namespace

QelIContainer_var QelDrwGenericFactory::GetContextContainer() const {
  return ContainerOf(context_);
}

QelResult QelDrwGenericFactory::GetInstance(QelISpecObject_var& feature, bool& fromDefault) {
  const QelIContainer_var container = GetContextContainer();
  if (!container) return kQelFail;
  const Startup startup = GetInitSUH();
  feature = CopyOfDefault(container, startup.lateType);
  // Has to be read before the fallback, which fills `feature` as well.
  fromDefault = static_cast<bool>(feature);
  if (!feature) feature = QelOsmSUHandler(startup.lateType, startup.catalog).Instanciate(container);
  return QelOkIf(feature);
}

QelResult QelDrwGenericFactory::SetInContext(const QelISpecObject_var& feature) {
  QEL_TRY(Aggregate(feature));
  // A failed style does not stop the connections below; its result is returned once they are made.
  const QelResult styled = ApplyStyle(feature);
  QEL_TRY(ManageModelEvents(feature));
  QEL_TRY(QelAnnModelToolbox::ConnectViewPositioning(feature));
  return styled;
}

// Needs a feature that already has a father, hence its place after `Aggregate`. One that is no
// subscriber, or is connected already, counts as success.
QelResult QelDrwGenericFactory::ManageModelEvents(const QelISpecObject_var& feature) {
  const QelISpecObject_var father = feature ? feature->GetFather() : nullptr;
  if (!father) return kQelFail;
  QelDfsVisuEventsToolbox::Connect(father.Get(), feature.Get());
  QelDfsVisuEventsToolbox::DispatchCreate(feature.Get(), father.Get());
  const QelIDrwSubscriber_var subscriber = feature;
  return subscriber && !subscriber->IsConnected() ? subscriber->DoConnection() : kQelOk;
}
