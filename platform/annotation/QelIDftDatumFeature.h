#pragma once

#include "platform/object/QelObject.h"

inline constexpr char DfDftDatumFeature[] = "DftDatumFeature";

/// The public interface of a datum feature: the label of a datum, one line in a square.
class QelIDftDatumFeature : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftDatumFeature, QelBaseUnknown);

 public:
  /// The caller frees the buffer.
  virtual QelResult GetLabel(wchar_t** label) = 0;
  virtual QelResult GetLabel(QelUnicodeString& label) = 0;
  virtual QelResult SetLabel(const wchar_t* label) = 0;
  /// A label holds no line feed and, but under a switch of the host, at most two characters.
  virtual QelResult SetLabel(const QelUnicodeString& label) = 0;
};
using QelIDftDatumFeature_var = QelHandle<QelIDftDatumFeature>;
