#pragma once

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftAnnotation.h"

class QelIDftTextProperties;
class QelIDftTextRange;

/// The public interface of a text, for applications and scripts. An output pointer must arrive
/// null.
class QelIDftText : public virtual QelIDftAnnotation {
  QEL_INTERFACE(QelIDftText, QelIDftAnnotation);

 public:
  virtual QelResult SetString(const wchar_t* text) = 0;
  /// The caller frees the buffer.
  virtual QelResult GetString(wchar_t** text) = 0;
  virtual QelResult SetWrappingMode(QelDrwWrappingMode mode) = 0;
  virtual QelResult GetWrappingMode(QelDrwWrappingMode* mode) = 0;
  virtual QelResult SetWrappingWidth(double width) = 0;
  virtual QelResult GetWrappingWidth(double* width) = 0;
  /// Positions count from 1, both ends included; 0 and 0 is the whole text.
  virtual QelResult GetTextRange(QelIDftTextRange** range, int start, int end) = 0;
  virtual QelResult GetTextProperties(QelIDftTextProperties** properties) = 0;
  virtual QelResult QueryTextObject(const void* selector, QelIID iid, void** object) = 0;
};
using QelIDftText_var = QelHandle<QelIDftText>;
