#pragma once

#include "Glossmark.h"

/// Edits a text range in several steps that are stored as one. While an edition is open, the three
/// edits answer `kQelFalse` and store nothing.
class QelIDftTextRangeEditor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftTextRangeEditor, QelBaseUnknown);

 public:
  /// Editions do not nest.
  virtual QelResult OpenEdition() = 0;
  /// Stores the text.
  virtual QelResult CloseEdition() = 0;
  virtual QelResult GetString(QelUnicodeString& text) = 0;
  /// Replaces the whole text, in the format of its first run. The character of a symbol of the
  /// standard becomes that symbol.
  virtual QelResult SetString(const QelUnicodeString& text) = 0;
  /// Puts a symbol of the standard at the end of the text.
  virtual QelResult InsertSymbolAfter(const QelUnicodeString& name) = 0;
  virtual QelResult InsertAfter(const QelUnicodeString& text) = 0;
};
using QelIDftTextRangeEditor_var = QelHandle<QelIDftTextRangeEditor>;
