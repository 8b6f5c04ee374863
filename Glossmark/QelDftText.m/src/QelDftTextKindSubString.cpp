/*
 * Sets text properties on the selection, or on the whole text for a kind whose description demands
 * it. The three SetParameter forms hand their value to Write, which makes that choice in one
 * place; the integer form first asks the description whether the kind refuses the property.
 */
#include "QelDftTextKindSubString.h"

#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDrwText.h"

template <class Value>
QelResult QelDftTextKindSubString::Write(QelDrwTextProperty property, const Value& value) {
  if (!QelDftKindDescription::Of(*this).text.wholeTextOnly) {
    return QelEDrwTextSubStringAdapter::SetParameter(property, value);
  }
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  return text->SetTextProperty(property, kWholeText.start, kWholeText.end, value);
}

QelResult QelDftTextKindSubString::SetParameter(QelDrwTextProperty property,
                                                const QelUnicodeString& value) {
  return Write(property, value);
}

QelResult QelDftTextKindSubString::SetParameter(QelDrwTextProperty property, double value) {
  return Write(property, value);
}

QelResult QelDftTextKindSubString::SetParameter(QelDrwTextProperty property, int value) {
  if (QelDftKindDescription::Of(*this).Refuses(property)) return kQelFail;
  return Write(property, value);
}
