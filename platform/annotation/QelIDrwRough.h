#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/system/QelUnicodeString.h"

/// The late type of the roughness symbols of earlier releases.
inline constexpr char DfDrwRough[] = "DrwRough";

/// The earlier interface of a roughness symbol. Its codes: type 1 basic, 2 machining required, 3
/// machining prohibited, 4 both; line mode 2 all-around with the line, 3 neither, 4 all-around
/// without the line, any other the line alone; lay 2 "M", 3 "C", 4 "R", 5 "P", 6 "X", 7 "=", 8
/// perpendicular, any other none. Texts count from 1 to 8; one that was never written is absent.
class QelIDrwRough : public virtual QelIDrwAnnotationComponent {
  QEL_INTERFACE(QelIDrwRough, QelIDrwAnnotationComponent);

 public:
  virtual int GetType() = 0;
  virtual int GetLineMode() = 0;
  virtual int GetLayMode() = 0;
  /// A negative result when the flag cannot be read.
  virtual QelResult GetReversed(int& reversed) = 0;
  /// `false` for an absent text.
  virtual bool GetText(int index, QelUnicodeString& text) = 0;

  virtual void SetType(int type) = 0;
  virtual void SetLineMode(int mode) = 0;
  virtual void SetLayMode(int lay) = 0;
  virtual void SetReversed(int reversed) = 0;
  virtual void SetText(int index, const QelUnicodeString& text) = 0;
};
using QelIDrwRough_var = QelHandle<QelIDrwRough>;
