#pragma once

#include "platform/object/QelObject.h"

class QelIDftTextProperties;

/// The public view of some characters of a text. Positions count from 1 over the whole text, and a
/// symbol takes one. An output pointer leaves with one reference.
class QelIDftTextRange : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftTextRange, QelBaseUnknown);

 public:
  virtual QelResult GetStart(int* start) = 0;
  virtual QelResult GetLength(int* length) = 0;
  /// Replaces the whole text, also on a range that covers only some of it.
  virtual QelResult SetString(const wchar_t* text) = 0;
  /// The caller frees the buffer, which is null for an empty range.
  virtual QelResult GetString(wchar_t** text) = 0;
  virtual QelResult InsertBefore(const wchar_t* text) = 0;
  virtual QelResult InsertAfter(const wchar_t* text) = 0;
  virtual QelResult Find(const wchar_t* wanted, QelIDftTextRange** found) = 0;
  virtual QelResult GetTextProperties(QelIDftTextProperties** properties) = 0;
  /// A range within this one; both ends are included.
  virtual QelResult GetTextRange(QelIDftTextRange** range, int start, int end) = 0;
  virtual QelResult InsertVariable(int position, QelBaseUnknown* parameter) = 0;
  virtual QelResult GetVariablePositions(QelBaseUnknown* parameter, QelRawCollint& positions) = 0;
  /// A symbol of the standard, by name; position 0 is the end of the text.
  virtual QelResult InsertSymbol(const QelUnicodeString& name, int position) = 0;
  /// The symbol that a character of a symbol font stands for; without a font, the standard's.
  virtual QelResult InsertSymbol(const wchar_t* character, int start, int end,
                                 const wchar_t* fontName) = 0;
};
using QelIDftTextRange_var = QelHandle<QelIDftTextRange>;
