/*
 * Answers the calls of a public text by asking this object for a feature interface and passing the
 * call on: the string and the wrapping go to `QelIDrwText`, a range is built on the object's
 * attributes. Nothing is kept between calls. In the calls passed to `QelIDrwText`, a null argument
 * or a missing interface ends in `kQelFail` before the text is touched.
 */
#include "QelDftTextAdapter.h"

#include "QelDftTextRange.h"
#include "QelDrwRunRange.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

QelResult QelDftTextAdapter::SetString(const wchar_t* string) {
  const QelIDrwText_var text = this;
  return string && text
             ? text->SetString(QelUnicodeString(string), kReplacedText.start, kReplacedText.end)
             : kQelFail;
}

QelResult QelDftTextAdapter::GetString(wchar_t** string) {
  const QelIDrwText_var text = this;
  // `*string` must be null on entry: a pointer that still holds something is refused, not
  // overwritten.
  if (!string || *string || !text) return kQelFail;
  QelUnicodeString whole;
  QEL_TRY(text->GetString(whole, kWholeText.start, kWholeText.end));
  *string = whole.ToWideBuffer();
  return QelOkIf(*string);
}

QelResult QelDftTextAdapter::SetWrappingMode(QelDrwWrappingMode mode) {
  const QelIDrwText_var text = this;
  return text ? text->SetWrapping(mode, 0) : kQelFail;
}

QelResult QelDftTextAdapter::GetWrappingMode(QelDrwWrappingMode* mode) {
  const QelIDrwText_var text = this;
  return mode && text ? text->GetWrappingMode(*mode) : kQelFail;
}

QelResult QelDftTextAdapter::SetWrappingWidth(double width) {
  const QelIDrwText_var text = this;
  // Setting a width also puts the text in the fixed mode, whatever its mode was before.
  return text ? text->SetWrapping(QelDrwWrappingMode::Fixed, width) : kQelFail;
}

QelResult QelDftTextAdapter::GetWrappingWidth(double* width) {
  const QelIDrwText_var text = this;
  return width && text ? text->GetWrappingWidth(*width) : kQelFail;
}

QelResult QelDftTextAdapter::GetTextRange(QelIDftTextRange** range, int start, int end) {
  const QelISpecAttrAccess_var attributes = this;
  if (!range || *range || !attributes) return kQelFail;
  QEL_TRY(QelLiving(this));
  // Only `start` is checked here; `end` reaches the range as given.
  if (QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  const auto created = QelMake<QelDftTextRange>(
      attributes, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), /*index=*/0, start, end);
  *range = QelIDftTextRange_var(created).Detach();
  // `Detach` leaves the reference to the caller; without the interface `*range` stays null.
  return *range ? kQelOk : kQelNoInterface;
}

QelResult QelDftTextAdapter::GetTextProperties(QelIDftTextProperties** properties) {
  if (!properties) return kQelFail;
  *properties = QelIDftTextProperties_var(this).Detach();
  return *properties ? kQelOk : kQelNoInterface;
}

QelResult QelDftTextAdapter::QueryTextObject(const void*, QelIID, void**) {
  return kQelNotImplemented;
}
