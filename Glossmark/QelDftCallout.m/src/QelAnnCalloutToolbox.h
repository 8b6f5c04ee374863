#pragma once

#include "Glossmark.h"

#include "platform/system/QelResult.h"

class QelIAnnCallout;

/// Which text placement a callout follows.
class GLOSSMARK_API QelAnnCalloutToolbox {
 public:
  /// Gives a callout of an earlier version the current text placement, and updates it.
  static QelResult ActivateNewPosBehavior(QelIAnnCallout* callout);
  static bool IsNewPosBehaviorActivated(QelIAnnCallout* callout);
};
