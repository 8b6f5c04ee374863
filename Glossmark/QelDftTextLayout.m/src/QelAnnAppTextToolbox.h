#pragma once

#include "Glossmark.h"

class QelIDrwText;

/// Works out what the applicative fields of a text show.
class GLOSSMARK_API QelAnnAppTextToolbox {
 public:
  /// The login name (0), or the present time (1), date (2), day and month (3), month and year (4)
  /// or year (5).
  static QelResult SolveValue(int index, QelUnicodeString& value);
  static bool IsValueIndex(int index);

  /// The number of sheets in the text's drawing ("nbSheet") or the position of its own
  /// ("numSheet"), as if `skipSheet`, if any, were gone. Any other key fails.
  static QelResult SolveKey(const QelHandle<QelIDrwText>& text, const QelUnicodeString& key,
                            QelUnicodeString& value, const QelBaseUnknown_var& skipSheet);
  static bool IsSheetKey(const QelUnicodeString& key);
};
