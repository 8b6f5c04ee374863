/*
 * Holds the versions that new elements are stamped with, and reads and writes the marks that
 * single features carry.
 */
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

const QelAttrKey kTTCLinking = QelISpecAttrKey::Intern("TTCLinking", kQelBooleanAttr);

}  // namespace

// One set shared by all callers. It is handed out by reference, so a change holds for every later
// stamp until it is put back.
QelDrwCurrentVersions& QelDrwAnnotVersioningToolbox::Current() {
  static QelDrwCurrentVersions versions;
  return versions;
}

bool QelDrwAnnotVersioningToolbox::IsMarkedForTTCLinking(QelBaseUnknown* feature) {
  // Every text asks this as it is drawn: the feature itself answers without a query.
  const QelFeature* attributes = QelFeature::Of(feature);
  return attributes && attributes->GetBoolean(kTTCLinking);
}

void QelDrwAnnotVersioningToolbox::MarkForTTCLinking(QelBaseUnknown* feature) {
  // Does nothing for an object without this interface. The attribute is added first, since the
  // value is written under the key that `AddAttribute` returns.
  if (const QelISpecObject_var object = feature) {
    QelIgnoreResult(
        QelISpecAttrAccess_var(object)->SetBoolean(object->AddAttribute(kTTCLinking), true));
  }
}

int QelDrwAnnComponentServices::GetVersionNumber(QelBaseUnknown* annotation) {
  const QelISpecAttrAccess_var attributes = annotation;
  // An annotation without attributes reads as 0, the same as one never stamped.
  if (!attributes) return 0;
  return attributes->GetInteger(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentVersion());
}

QelResult QelDrwAnnComponentServices::SetCurrentVersionNumber(QelBaseUnknown* annotation) {
  const QelISpecAttrAccess_var attributes = annotation;
  if (!attributes) return kQelFail;
  return attributes->SetInteger(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentVersion(),
                                QelDrwAnnotVersioningToolbox::Current().component);
}
