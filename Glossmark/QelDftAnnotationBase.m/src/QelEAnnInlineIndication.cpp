/*
 * Offers the caption of an inline indication by passing its model to the same
 * QelAnnIndicatorCaption functions that adjacent indicators use.
 */
#include "QelAnnIndicatorCaption.h"

/// The public interface of an inline indication: a caption, always shown.
class QelEAnnInlineIndication : public virtual QelIAnnInlineIndication {
  GLOSSMARK_CLASS(QelEAnnInlineIndication, QelBaseUnknown);

 public:
  QelResult GetCaption(QelUnicodeString& caption) override {
    return QelAnnIndicatorCaption::Get(Model(), caption);
  }

  QelResult SetCaption(const QelUnicodeString& caption) override {
    return QelAnnIndicatorCaption::Set(Model(), caption, [this] { return AddCaption(); });
  }

  QelResult GetCaptionTextRange(QelIDftTextRange** range) override {
    return QelAnnIndicatorCaption::GetRange(Model(), range, [this] { return AddCaption(); });
  }

  // There is no flag to set, as nothing here can hide the caption. Answering success lets the
  // shared caption code use the same callback as for adjacent indicators.
  QelResult AddCaption() override { return kQelOk; }

 private:
  QelIAnnInlineIndicationModel_var Model() { return QelIAnnInlineIndicationModel_var(this); }
};

QEL_BIND_BOA(DfAnnInlineIndication, QelIAnnInlineIndication, QelEAnnInlineIndication);
