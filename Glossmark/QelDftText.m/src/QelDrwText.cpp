/*
 * Adds to the shared text behaviour what the stand-alone text does on its own. It solves keys
 * before building, leaves an offset angle alone, finds the type its links name and keeps table
 * cells from changing their wrapping. The bindings at the end route the interfaces of the late
 * type to this class, moves and frame content included.
 */
#include "QelDrwText.h"

#include "QelDrwTextCommon.h"

#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIType.h"

QelResult QelDrwText::Build() {
  QelGoOn(SolveApplicativeKeys(nullptr), "a text without fields to solve is built all the same");
  return QelDrwTextAdapter::Build();
}

void QelDrwText::DoGetAngleForOrientableImpact(int kind, double& angle) {
  // For `Offset` and the kinds after it, `angle` keeps the caller's value.
  if (kind < static_cast<int>(QelDrwOrientationType::Offset)) {
    QelDrwTextAdapter::DoGetAngleForOrientableImpact(kind, angle);
  }
}

QelResult QelDrwText::GetAssociatedObjectTypeName(QelUnicodeString& name) {
  const QelITypeDictionary_var dictionary = QelGlobalFunctions::GetTypeDictionary();
  QelListValQelUnicodeString paths, attributes;
  if (!QelAnswers<QelIInstance>(this) || !dictionary) return kQelFail;
  QEL_TRY_OR_FAIL(GetLinkDefinitions(paths, attributes));

  QelIType_var kept;
  for (const QelUnicodeString& path : paths) {
    const QelIType_var type = dictionary->FindType(path);
    // A subtype replaces its supertype in either order of the paths; of unrelated types the first
    // stays.
    if (type && (!kept || type->IsASortOf(kept))) kept = type;
  }
  if (!kept) return kQelFail;
  name = kept->Name();
  return kQelOk;
}

QelResult QelDrwText::CanChangeWrapping() {
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  // `kQelFalse` is still a success, so the wrapping stays readable.
  return IsInTable(*text) ? kQelFalse : kQelOk;
}

GLOSSMARK_BIND_TEXT_ROUTES(DfDrwText, QelDrwText);
QEL_BIND_TIE(DfDrwText, QelIMove2D, QelDrwText);
QEL_BIND_TIE(DfDrwText, QelIDftEquivMatrixForExplode, QelDrwText);
QEL_BIND_TIE(DfDrwText, QelIAnnFrameContentManager, QelDrwText);
