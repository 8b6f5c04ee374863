#include "QelDrwSimpleMigrAdapter.h"

#include "QelDftCreationGuard.h"
#include "QelDrwAnchorCode.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Keys = QelKeySetDraftCatalog;

constexpr int kMigratedVersion = 5;
constexpr BitField kVersionField{.shift = 0, .width = 8};

QelResult HandOut(const QelIDrwSubscriber_var& annotation, const QelIID& iid, void** result) {
  QEL_REQUIRE_HANDLE(annotation);
  QEL_TRY(annotation->QueryInterface(iid, result));
  QelDfsVisuEventsToolbox::DispatchModify(annotation.Get());
  QelGoOn(annotation->RemoveConnection(),
          "the caller holds the annotation now: it stays migrated whether or not it was connected");
  return kQelOk;
}

void CopyContext(const QelISpecAttrAccess_var& from, const QelISpecObject_var& to) {
  const QelAttrKey key = to->AddAttribute(Keys::GetKeyDrwAnnotationContext());
  QelGoOn(QelISpecAttrAccess_var(to)->SetString(key, from->GetString(key)),
          "a default keeps its own context when the earlier one cannot be copied");
}

}  // namespace

QelResult QelDrwSimpleMigrAdapter::Migrate(const QelIID& iid, void** result) {
  if (!result || *result) return kQelInvalidArg;
  const QelISpecObject_var earlier = this;
  QEL_REQUIRE_HANDLE(earlier);
  Place where = Place::Unknown;
  QEL_TRY_OR_FAIL(HandleDressUp(earlier.Get(), where));

  QelISpecObject_var current;
  QelResult outcome = where == Place::View ? MigrateDressUpElement(earlier, current)
                                           : MigrateDefaultElement(earlier, current);
  if (QelSucceeded(outcome)) outcome = HandOut(current, iid, result);
  if (QelFailed(outcome)) {
    // Undone as far as it goes: the failure that is answered is the migration's.
    QelCleanUp(RedirectAssociativity(current.Get(), earlier.Get()));
    QelDftModelToolbox::DeleteSpec(current);
  }
  return outcome;
}

QelResult QelDrwSimpleMigrAdapter::MigrateDressUpElement(const QelISpecObject_var& oldElement,
                                                         QelISpecObject_var& newAnnotation) {
  if (!oldElement) return kQelInvalidArg;
  const QelIDrwAnnotation_var earlier = oldElement;
  QEL_REQUIRE_HANDLE(earlier);
  const QelIDrwEltInView_var element = oldElement;
  const QelIAnnFactory_var factory = element ? element->GetView() : nullptr;
  if (!factory) return kQelFail;

  double x = 0, y = 0;
  earlier->GetPosition(x, y);
  const QelResult created = CreateNewAnnotation(factory, x, y, newAnnotation);
  if (QelFailed(created) || !newAnnotation) return created;
  if (const QelIDrwEltWithLeader_var owner = newAnnotation) owner->RemoveLeader(1);
  QEL_REQUIRE(QelSucceeded(StampVersion(oldElement, newAnnotation)));
  QEL_TRY(MigrateAnnotationData(oldElement.Get(), newAnnotation.Get()));

  if (const QelIDrwTextProperties_var properties = newAnnotation) {
    const auto keep = [](QelResult step) {
      QelGoOn(step,
              "an anchor that cannot be read or converted is kept as the new annotation has it");
    };
    int anchor = 1;
    keep(properties->GetAnchorPoint(anchor));
    keep(ConvertAnchorPoint(anchor, anchor));
    keep(properties->SetAnchorPoint(anchor));
  }
  const QelResult copied = CopySpecificData(oldElement, newAnnotation);
  if (QelFailed(copied) && RequiresSpecificData()) return kQelFail;
  QelDfsVisuEventsToolbox::DispatchModify(newAnnotation.Get());
  return kQelOk;
}

QelResult QelDrwSimpleMigrAdapter::MigrateDefaultElement(const QelISpecObject_var& oldElement,
                                                         QelISpecObject_var& newAnnotation) {
  if (!oldElement) return kQelInvalidArg;
  const QelIDrwDefaultContainer_var defaults = QelDefaultsOf(oldElement->GetFeatContainer());
  if (!defaults) return kQelFail;

  const QelOsmSUHandler startup(GetNewLateType().ToUtf8(), kQelDraftCatalog);
  QEL_REQUIRE(startup.IsValid());
  const QelISpecObject_var current = startup.Instanciate(defaults);
  QEL_REQUIRE_HANDLE(current);
  QelDftCreationGuard guard(current);
  CopyContext(oldElement, current);
  QEL_TRY(MigrateAnnotationData(oldElement.Get(), current.Get()));
  newAnnotation = guard.Keep();
  return kQelOk;
}

QelResult QelDrwSimpleMigrAdapter::StampVersion(const QelISpecObject_var& oldElement,
                                                QelISpecObject_var& newAnnotation) {
  const QelISpecAttrAccess_var attributes = newAnnotation;
  QEL_REQUIRE_HANDLE(oldElement && attributes);
  const QelAttrKey key = Keys::GetKeyDrwTextTextGlobalParameter2();
  QEL_TRY(attributes->SetInteger(
      key, kVersionField.With(attributes->GetInteger(key), kMigratedVersion)));
  return kQelOk;
}

QelResult QelDrwSimpleMigrAdapter::ConvertAnchorPoint(int oldAnchor, int& newAnchor) {
  newAnchor = static_cast<int>(QelDrwAnchorType::WithFrame) + oldAnchor % kAnchorCodesPerType;
  return kQelOk;
}

QelResult QelDrwSimpleMigrAdapter::CopySpecificData(const QelIDrwSimpleText_var&,
                                                    QelISpecObject_var&) {
  return kQelOk;
}
