#pragma once

#include "Glossmark.h"

/// Works out what the applicative fields of a text show.
class GLOSSMARK_API QelAnnAppTextToolbox {
 public:
  /// The login name (0), or the present time (1), date (2), day and month (3), month and year (4)
  /// or year (5).
  static QelResult SolveValue(int index, QelUnicodeString& value);
};
