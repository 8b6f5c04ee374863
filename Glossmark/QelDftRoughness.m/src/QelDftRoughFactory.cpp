#include "QelDftRoughFactory.h"

#include "QelDftCreationGuard.h"
#include "QelDftRoughKind.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelEnvironment.h"

namespace {

/// Set to any value, new symbols turn their texts upside down past the mirror limit.
constexpr char kFlipTextSwitch[] = "Qel_RoughFlipText_LA";

}  // namespace

QelResult QelDftRoughFactory::CreateRough(const double position[2], QelIDftRough** rough) {
  if (!rough || *rough || !position) return kQelFail;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  QelDftCreationGuard guard(feature);

  if (const QelIDftAnnotation_var annotation = feature) {
    annotation->SetPosition(position, DftAssociativityMode::Keep);
  }
  if (const QelIDftRoughModel_var model = feature) {
    model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
    if (QelIsSwitchSet(kFlipTextSwitch)) model->SetFlipText(true);
  }
  SetInContext(feature);
  return guard.KeepAs(rough);
}

QelResult QelDftRoughFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelDftStandardToolbox::ApplyStyle(feature, kRoughKind.style.type);
  return kQelOk;
}

QelResult QelDftRoughFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  if (const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr) {
    dressUp->AddAnnotation(feature);
  }
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftRoughFactory::GetInitSUH() const {
  return {DfDftRough, kQelDraftCatalog};
}
