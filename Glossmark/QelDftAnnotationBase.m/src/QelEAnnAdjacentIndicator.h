#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIAnnIndicators.h"

/// What the four kinds of adjacent indicators share: all but their type code, which comes from
/// the late type. Without a model every operation fails the check "ON POINTER " with
/// `kQelUnexpected`.
class GLOSSMARK_API QelEAnnAdjacentIndicator : public virtual QelIAnnAdjacentIndicator {
  GLOSSMARK_CLASS(QelEAnnAdjacentIndicator, QelBaseUnknown);

 public:
  QelResult GetCaption(QelUnicodeString& caption) override;
  QelResult SetCaption(const QelUnicodeString& caption) override;
  QelResult GetCaptionTextRange(QelIDftTextRange** range) override;
  QelResult GetType(QelAnnAdjacentIndicatorType* type) override;
  /// A stored index outside 0 to 5 gives an empty tag and fails the check "BOOL IS FALSE".
  QelResult GetSymbol(QelUnicodeString& tag) override;
  /// A tag outside the list fails the check "BOOL IS FALSE" and is not stored.
  QelResult SetSymbol(const QelUnicodeString& tag) override;
  QelResult GetHasCaption(QelBoolean* shown) override;
  QelResult RemoveCaption() override;
  QelResult AddCaption() override;

 private:
  QelIAnnAdjacentIndicatorModel_var Model();
};
