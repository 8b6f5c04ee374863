/*
 * Keeps the symbol index and the caption flag of an adjacent indicator as attributes, beside the
 * caption that the base class stores. Each accessor gets its access through the inherited
 * Attributes() and has an answer ready for when there is none.
 */
#include "QelEAnnInlineIndicationModel.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

/// The stored data of an adjacent indicator: its caption, the index of its symbol tag and whether
/// the caption is shown.
class QelEAnnAdjacentIndicatorModel : public QelEAnnInlineIndicationModel,
                                      public virtual QelIAnnAdjacentIndicatorModel {
  GLOSSMARK_CLASS(QelEAnnAdjacentIndicatorModel, QelEAnnInlineIndicationModel);

 public:
  int GetSymbol() override {
    const QelISpecAttrAccess_var attributes = Attributes();
    // The -1 lies outside the valid 0 to 5, so missing access fails the check in
    // QelEAnnAdjacentIndicator::GetSymbol and cannot pass for "no symbol".
    return attributes ? attributes->GetInteger(Keys::GetKeyAnnAdjacentIndicatorSymbol()) : -1;
  }

  QelResult SetSymbol(int index) override {
    const QelISpecAttrAccess_var attributes = Attributes();
    if (!attributes) return kQelUnexpected;
    // The index is stored unchecked; QelEAnnAdjacentIndicator::SetSymbol passes only 1 to 5.
    return attributes->SetInteger(Keys::GetKeyAnnAdjacentIndicatorSymbol(), index);
  }

  QelBoolean GetHasCaption() override {
    const QelISpecAttrAccess_var attributes = Attributes();
    return attributes && attributes->GetBoolean(Keys::GetKeyAnnAdjacentIndicatorHasCaption());
  }

  QelResult SetHasCaption(QelBoolean shown) override {
    const QelISpecAttrAccess_var attributes = Attributes();
    if (!attributes) return kQelUnexpected;
    // Any value but 0 is stored as true.
    return attributes->SetBoolean(Keys::GetKeyAnnAdjacentIndicatorHasCaption(), shown != 0);
  }

 private:
  using Keys = QelKeySetAnnCatalog;
};

QEL_BIND_BOA(DfAnnAdjacentIndicator, QelIAnnAdjacentIndicatorModel, QelEAnnAdjacentIndicatorModel);
