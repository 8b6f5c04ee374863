#pragma once

#include "platform/object/QelObject.h"

/// Writes a number with at most three decimals and no trailing zeros.
class QEL_API QelUjoFormat : public QelBaseUnknown {
  QEL_CLASS(QelUjoFormat, QelBaseUnknown);

 public:
  static QelUnicodeString Decimal(double value);

  virtual QelUnicodeString Format(double value) const { return Decimal(value); }
};

/// Writes a scale as a ratio: 2 is "2:1" and 0.5 is "1:2".
class QEL_API QelUjoRatioFormat : public QelUjoFormat {
  QEL_CLASS(QelUjoRatioFormat, QelUjoFormat);

 public:
  QelUnicodeString Format(double value) const override;
};
