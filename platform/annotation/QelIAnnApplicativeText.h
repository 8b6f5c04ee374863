#pragma once

#include "platform/object/QelObject.h"

/// The fields of a text that the system fills in. A value field shows the login name (0), or the
/// time (1), date (2), day and month (3), month and year (4) or year (5). A key field shows the
/// number of sheets ("nbSheet") or that of the text's own ("numSheet").
class QelIAnnApplicativeText : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnApplicativeText, QelBaseUnknown);

 public:
  /// Appends the index of every value field.
  virtual QelResult ListValueIndexes(QelRawCollint& indexes) = 0;
  /// Replaces the current sub-string by a field that is displayed as `text`, and printed with the
  /// value of that moment.
  virtual QelResult InsertValue(int index, const QelUnicodeString& text) = 0;
  /// The present value of every value field.
  virtual QelResult ListValues(QelListValQelUnicodeString& values) = 0;
  /// Replaces the current sub-string by a key field.
  virtual QelResult InsertKey(const QelUnicodeString& key) = 0;
  virtual QelResult ListKeys(QelListValQelUnicodeString& keys) = 0;

  enum class KeyValues : int { Present = 0, Shown = 1 };
  virtual QelResult ListKeyValues(QelListValQelUnicodeString& values, KeyValues mode) = 0;
  /// Turns every such field into plain text, and drops the keys.
  virtual QelResult MakePlainText() = 0;
};
using QelIAnnApplicativeText_var = QelHandle<QelIAnnApplicativeText>;
