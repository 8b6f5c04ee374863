#pragma once

// The text interfaces of the earlier generation of annotations, whose text was a plain string cut
// into sub-texts.

#include "platform/object/QelObject.h"

class QelIDrwAnnFrame;
class QelIDrwTextStyle;
class QelIUjoParm;
class QelIUjoRelation;

/// Marks an attribute of a feature that is handed out as an object.
class QelISpecAttribute : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecAttribute, QelBaseUnknown);
};
using QelISpecAttribute_var = QelHandle<QelISpecAttribute>;

/// One piece of a text, with its own style and frame.
class QelIDrwSubText : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwSubText, QelBaseUnknown);

 public:
  virtual QelUnicodeString GetString() = 0;
  virtual void SetString(const QelUnicodeString& text) = 0;
  virtual QelHandle<QelIUjoParm> GetParameter() = 0;
  virtual void SetParameter(const QelHandle<QelIUjoParm>& parameter) = 0;
  virtual QelHandle<QelIUjoRelation> GetRelation() = 0;
  virtual void SetRelation(const QelHandle<QelIUjoRelation>& relation) = 0;
  virtual QelHandle<QelIDrwTextStyle> GetStyle() = 0;
  virtual void SetStyle(const QelHandle<QelIDrwTextStyle>& style) = 0;
  virtual QelHandle<QelIDrwAnnFrame> GetFrame() = 0;
  virtual void SetFrame(const QelHandle<QelIDrwAnnFrame>& frame) = 0;
  virtual int GetLength() = 0;
  virtual void Refresh() = 0;
};
using QelIDrwSubText_var = QelHandle<QelIDrwSubText>;

/// The text of an earlier annotation. No operation shares its name with one of `QelIDrwText`, since
/// some kinds carry both.
class QelIDrwSimpleText : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwSimpleText, QelBaseUnknown);

 public:
  virtual void InsertCharacters(const QelUnicodeString& characters, const int* position) = 0;
  virtual void RemoveCharacters(int start, int end) = 0;
  virtual int GetSimpleAnchor() = 0;
  virtual void SetSimpleAnchor(int code) = 0;
  virtual int GetSimpleJustification() = 0;
  virtual void SetSimpleJustification(int justification) = 0;
  virtual void SetSubTextStyle(int start, int end, const QelHandle<QelIDrwTextStyle>& style) = 0;
  virtual void SetSubTextFrame(int start, int end, const QelHandle<QelIDrwAnnFrame>& frame) = 0;
  virtual void RemoveSubTextFrame(int start, int end) = 0;
  virtual int GetSimpleLineSpacingMode() = 0;
  virtual void SetSimpleLineSpacingMode(int mode) = 0;
  virtual double GetSimpleLineSpacing() = 0;
  virtual void SetSimpleLineSpacing(double spacing) = 0;
  /// The attribute that lists the sub-texts.
  virtual QelISpecAttribute_var GetSubTextList() = 0;
  /// Counted from 1.
  virtual QelIDrwSubText_var GetSubText(int index) = 0;
  virtual int GetSimpleMirroring() = 0;
  virtual void SetSimpleMirroring(int mirroring) = 0;
};
using QelIDrwSimpleText_var = QelHandle<QelIDrwSimpleText>;
