/*
 * Routes the three typed setters into one template that writes through the text interface of the
 * same object, so that they differ only in the type of value they pass on.
 */
#include "QelEDrwTextSubStringAdapter.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwText.h"

/// A balloon has no partly formatted text: a property goes to all of it, whatever is selected.
class QelDftBalloonExtIDrwSubString : public QelEDrwTextSubStringAdapter {
  GLOSSMARK_CLASS(QelDftBalloonExtIDrwSubString, QelEDrwTextSubStringAdapter);

 public:
  QelResult SetParameter(QelDrwTextProperty property, const QelUnicodeString& value) override {
    return WriteWholeText(property, value);
  }
  QelResult SetParameter(QelDrwTextProperty property, double value) override {
    return WriteWholeText(property, value);
  }
  QelResult SetParameter(QelDrwTextProperty property, int value) override {
    // Kerning is refused only for integer values; the other two overloads pass on whatever
    // property they get.
    return property == QelDrwTextProperty::Kerning ? kQelFail : WriteWholeText(property, value);
  }

 private:
  template <class Value>
  QelResult WriteWholeText(QelDrwTextProperty property, const Value& value) {
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    // Start and end are 0 on each call, so no selected range reaches the text.
    return text->SetTextProperty(property, 0, 0, value);
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIDrwSubString, QelDftBalloonExtIDrwSubString);
