/*
 * Adapts the public balloon calls to the internal text and balloon interfaces of the same object,
 * with stricter checks on pointers before it forwards them.
 */
#include "QelDftTextAdapter.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/annotation/QelIDrwText.h"

/// The public interfaces of the balloon.
class QelEDftBalloon : public QelDftTextAdapter, public virtual QelIDftBalloon {
  GLOSSMARK_CLASS(QelEDftBalloon, QelDftTextAdapter);

 public:
  QelResult GetBalloonString(wchar_t** string) override {
    const QelIDrwText_var text = this;
    if (!string || *string || !text) return kQelFail;
    QelUnicodeString whole;
    QEL_TRY(text->GetString(whole, kWholeText.start, kWholeText.end));
    // An empty text succeeds with the output still null, so a caller must test the pointer as well
    // as the result.
    if (whole.IsEmpty()) return kQelOk;
    *string = whole.ToWideBuffer();
    return QelOkIf(*string);
  }

  QelResult SetBalloonString(const wchar_t* string) override {
    QEL_TRY(SetString(string));
    // Any success code of SetString is reduced to kQelOk.
    return kQelOk;
  }

  QelResult GetLinkedParameter(QelIUjoParm** parameter) override {
    const QelIDrwBalloon_var balloon = this;
    if (!parameter || *parameter || !balloon) return kQelFail;
    return balloon->GetLinkedParameter(parameter);
  }

  QelResult SetLinkedParameter(QelBaseUnknown* parameter) override {
    const QelIDrwBalloon_var balloon = this;
    // Null is refused here, although QelDrwBalloonExt::SetLinkedParameter accepts it to remove the
    // link and empty the text.
    return parameter && balloon ? balloon->SetLinkedParameter(parameter) : kQelFail;
  }
};

QEL_BIND_TIE(DfDftBalloon, QelIDftAnnotation, QelEDftBalloon);
QEL_BIND_TIE(DfDftBalloon, QelIDftText, QelEDftBalloon);
QEL_BIND_TIE(DfDftBalloon, QelIDftBalloon, QelEDftBalloon);
