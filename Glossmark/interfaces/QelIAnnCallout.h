#pragma once

#include "Glossmark.h"

/// A callout: the cutting line, arrows and letters that a section or projection view leaves on
/// the view it was taken from.
class QelIAnnCallout : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnCallout, QelBaseUnknown, "8B1FE449-1075-4CD0-99A3-51F7A9BB6E47");

 public:
  /// The view whose definition the callout shows, as its `QelIDrwCalloutSpec`. 1 and an empty
  /// handle when it has none.
  virtual QelResult GetDefinition(QelBaseUnknown_var& definition) = 0;
  /// New stand-ins for the texts at the two ends, which keep the texts from nothing: each call
  /// gives new ones, each held by its handle alone.
  virtual QelResult GetTexts(QelBaseUnknown_var& first, QelBaseUnknown_var& second) = 0;
};
using QelIAnnCallout_var = QelHandle<QelIAnnCallout>;
