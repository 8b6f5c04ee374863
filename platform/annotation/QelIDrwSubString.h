#pragma once

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/object/QelObject.h"

/// How the two ends of a sub-string are counted.
enum class QelDrwSubStringMode : int {
  /// From 1, both included; an end of 0 is a caret before the start.
  Positions = 0,
  /// From 0, the end excluded; equal ends are a caret.
  Offsets = 1,
};

/// The current sub-string of a text: a selection, a caret or nothing. The operations act on the
/// selection, on what will be typed at the caret, or else on the whole text.
class QelIDrwSubString : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwSubString, QelBaseUnknown);

 public:
  /// The ends move so that no field is cut.
  virtual QelResult SetSubString(int start, int end, QelDrwSubStringMode mode) = 0;
  /// `kQelOk` for a selection, `kQelFalse` for a caret, `kQelFail` for nothing.
  virtual QelResult GetSubString(int& start, int& end, QelDrwSubStringMode mode) = 0;
  virtual QelResult ResetSubString() = 0;

  virtual QelResult SetParameter(QelDrwTextProperty property, const QelUnicodeString& value) = 0;
  virtual QelResult SetParameter(QelDrwTextProperty property, double value) = 0;
  virtual QelResult SetParameter(QelDrwTextProperty property, int value) = 0;
  /// At a caret `uniform` is left as it is.
  virtual QelResult GetParameter(QelDrwTextProperty property, QelUnicodeString& value,
                                 int& uniform) = 0;
  virtual QelResult GetParameter(QelDrwTextProperty property, double& value, int& uniform) = 0;
  virtual QelResult GetParameter(QelDrwTextProperty property, int& value, int& uniform) = 0;

  virtual QelResult SetString(const QelUnicodeString& text) = 0;
  /// At a caret, the text from there to the end.
  virtual QelResult GetString(QelUnicodeString& text) = 0;
  virtual QelResult InsertSymbol(const QelUnicodeString& character,
                                 const QelUnicodeString& fontName) = 0;
  virtual QelResult SetSymbol(const QelUnicodeString& name) = 0;
  /// `kQelFalse` when the range holds no symbol, `kQelNotUniform` when it holds several.
  virtual QelResult GetSymbol(QelUnicodeString& name) = 0;

  virtual QelResult AddLink(const QelBaseUnknown_var& object,
                            const QelUnicodeString& attribute) = 0;
  /// Appends the linked object of every field in the range.
  virtual QelResult GetLinks(QelListValQelBaseUnknown_var& objects) = 0;
  virtual QelResult GetLinkedSpecObjects(QelListValQelISpecObject_var* features) = 0;
  virtual QelResult GetLinkPositions(const QelBaseUnknown_var& object,
                                     QelRawCollint& positions) = 0;
};
using QelIDrwSubString_var = QelHandle<QelIDrwSubString>;
