#pragma once

#include "Glossmark.h"

/// Two marks of an annotation, kept as named properties: that its last build failed, and that it is
/// a datum. Each operation takes any part of the feature.
class GLOSSMARK_API QelAnnBuildStatusToolbox {
 public:
  static QelResult GetBuildErrorStatus(QelBaseUnknown* annotation, bool& status);
  static QelResult SetBuildErrorStatus(QelBaseUnknown* annotation, bool status);
  static QelResult IsDatum(QelBaseUnknown* annotation, bool& status);
  static QelResult SetDatum(QelBaseUnknown* annotation, bool status);
};
