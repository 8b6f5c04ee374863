#pragma once

#include "QelDftKindDescription.h"
#include "QelEDrwTextSubStringAdapter.h"

/// The selection of a kind built on a text. A kind whose description says so has no partly
/// formatted text: a property goes to all of it, whatever is selected.
class GLOSSMARK_API QelDftTextKindSubString : public QelEDrwTextSubStringAdapter {
  GLOSSMARK_CLASS(QelDftTextKindSubString, QelEDrwTextSubStringAdapter);

 public:
  QelResult SetParameter(QelDrwTextProperty property, const QelUnicodeString& value) override;
  QelResult SetParameter(QelDrwTextProperty property, double value) override;
  /// A property that the kind refuses fails at once; the other forms let the text refuse it.
  QelResult SetParameter(QelDrwTextProperty property, int value) override;

 private:
  template <class Value>
  QelResult Write(QelDrwTextProperty property, const Value& value);
};
