/*
 * Reads and writes the caption as one string attribute of the object, and makes text ranges over
 * that attribute.
 */
#include "QelEAnnInlineIndicationModel.h"

#include "QelDftTextRange.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

QelAttrKey CaptionKey() { return QelKeySetAnnCatalog::GetKeyAnnIndicatorWithCaptionCaption(); }

}  // namespace

QelISpecAttrAccess_var QelEAnnInlineIndicationModel::Attributes() {
  QelISpecAttrAccess_var attributes = this;
  // The check reports a null handle but does not leave the method, so each caller must still test
  // what it gets.
  QEL_CHECK_HANDLE(attributes);
  return attributes;
}

QelUnicodeString QelEAnnInlineIndicationModel::GetCaption() {
  const QelISpecAttrAccess_var attributes = Attributes();
  return attributes ? attributes->GetString(CaptionKey()) : QelUnicodeString();
}

QelResult QelEAnnInlineIndicationModel::SetCaption(const QelUnicodeString& caption) {
  const QelISpecAttrAccess_var attributes = Attributes();
  if (!attributes) return kQelUnexpected;
  return attributes->SetString(CaptionKey(), caption);
}

QelIDftTextRange_var QelEAnnInlineIndicationModel::GetCaptionTextRange() {
  const QelISpecAttrAccess_var attributes = Attributes();
  if (!attributes) return nullptr;
  // The range is given the attribute access and the key, not a string read beforehand.
  return QelDftTextRange::Over(attributes, CaptionKey(), 0, 0, 0);
}

QEL_BIND_BOA(DfAnnInlineIndication, QelIAnnInlineIndicationModel, QelEAnnInlineIndicationModel);
