/*
 * Creates a roughness symbol and sets it up step by step: instance, position, version, flip
 * switch, then its context. The arguments are checked before an instance is made, and the first
 * failing step after that ends the call with its own result. A feature without the annotation or
 * model interface skips the steps that need it, and the creation goes on.
 */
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
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelEnvironment.h"

namespace {

/// Set to any value, new symbols turn their texts upside down past the mirror limit.
constexpr char kFlipTextSwitch[] = "Qel_RoughFlipText_LA";

}  // namespace

QelResult QelDftRoughFactory::CreateRough(const double position[2], QelIDftRough** rough) {
  if (!rough || *rough || !position) return kQelFail;
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  // Must stand right after the instance is made: the early returns below rely on it to drop the
  // feature, until KeepAs hands the feature to the caller.
  QelDftCreationGuard guard(feature);

  if (const QelIDftAnnotation_var annotation = feature) {
    QEL_TRY(annotation->SetPosition(position, DftAssociativityMode::Keep));
  }
  if (const QelIDftRoughModel_var model = feature) {
    QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    if (QelIsSwitchSet(kFlipTextSwitch)) QEL_TRY(model->SetFlipText(true));
  }
  QEL_TRY(SetInContext(feature));
  return guard.KeepAs(rough);
}

QelDrwGenericFactory::Startup QelDftRoughFactory::GetInitSUH() const {
  return {DfDftRough, kQelDraftCatalog};
}
