/*
 * Builds a welding symbol as one transaction: the feature is instantiated, put under a guard,
 * connected to its view, positioned, given a leader, styled and updated. The caller receives it
 * only after the last step has succeeded. A symbol copied from the document's default takes the
 * same path but skips the standard's style.
 */
#include "QelDftWeldingFactory.h"

#include "QelDftCreationGuard.h"
#include "QelDftWeldingKind.h"
#include "QelDrwLeaderLinks.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelSysPreferenceRepository.h"

namespace {

constexpr char kWeldSettings[] = "WeldSettings";
constexpr char kWeldForceTail[] = "WeldForceTail";

/// Whether the user wants a tail on every new symbol.
bool ForcesTail() {
  const std::optional<QelSysPreferenceRepository> settings =
      QelSysPreferenceRepository::GetPreferenceRepository(kWeldSettings);
  int forced = 0;
  if (settings)
    QelGoOn(settings->ReadPreference(kWeldForceTail, forced), "an unread setting forces nothing");
  return settings && forced != 0;
}

}  // namespace

QelResult QelDftWeldingFactory::CreateWelding(const double position[2], QelIDftWelding** welding,
                                              QelBaseUnknown* first, QelBaseUnknown* second) {
  // An output that already holds a pointer is refused rather than overwritten.
  if (!welding || *welding || !position) return kQelFail;
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  const QelResult instantiated = GetInstance(feature, fromDefault);
  if (QelFailed(instantiated)) return instantiated;
  if (!feature) return kQelFail;
  QelDftCreationGuard guard(feature);
  // Stamped before the style is applied, because the version decides the list layout and whether
  // the symbol has 5 or 15 texts.
  if (const QelIDrwWeldingModel_var model = feature) {
    QEL_TRY(model->SetGlobalParameter(QelDrwWeldingParameter::Version,
                                      QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  }
  const QelIDftWelding_var created = feature;
  if (!created) return kQelFail;

  QEL_TRY(SetInContext(feature));
  QEL_TRY(created->SetPosition(position, DftAssociativityMode::Keep));
  // A symbol that gets no leader is still created; `first` and `second` then go unused.
  if (const QelIDrwLeader_var leader = AddFirstLeader(feature.Get(), position, fromDefault)) {
    AttachLeaderEnd(*leader, position, first, second);
  }
  // With the setting off nothing is written, so a copied default keeps its own tail value.
  if (ForcesTail()) QEL_TRY(created->SetForcedTail(1));
  if (!fromDefault) QEL_TRY(ApplyStyle(feature));
  QEL_TRY(feature->Update());
  // Every earlier return leaves the guard unreleased, so this must follow the last step that can
  // fail.
  guard.Keep();
  *welding = QelIDftWelding_var(created).Detach();
  return kQelOk;
}

QelResult QelDftWeldingFactory::SetInContext(const QelISpecObject_var& feature) {
  QEL_TRY(Aggregate(feature));
  QEL_TRY(ManageModelEvents(feature));
  return QelAnnModelToolbox::ConnectViewPositioning(feature);
}

QelDrwGenericFactory::Startup QelDftWeldingFactory::GetInitSUH() const {
  return {DfDrwWelding, kQelDraftCatalog};
}
