#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/feature/QelISpecAttrAccess.h"

/// The stored caption of an inline indication, and the base of the model of adjacent indicators.
/// Without attribute access every operation fails the check "ON POINTER ": a write answers
/// `kQelUnexpected`, a read gives an empty caption or no range.
class GLOSSMARK_API QelEAnnInlineIndicationModel : public virtual QelIAnnInlineIndicationModel {
  GLOSSMARK_CLASS(QelEAnnInlineIndicationModel, QelBaseUnknown);

 public:
  QelUnicodeString GetCaption() override;
  QelResult SetCaption(const QelUnicodeString& caption) override;
  /// A new range over the whole caption.
  QelIDftTextRange_var GetCaptionTextRange() override;

 protected:
  /// Checked.
  QelISpecAttrAccess_var Attributes();
};
