#pragma once

#include "Glossmark.h"

/// The fields of the packed parameter of a welding symbol, by their stored codes.
enum class QelDrwWeldingParameter : int {
  /// 1 "Bottom to top", 2 "Base to cap", 3 "Base to base".
  LineSpacingMode = 5,
  /// 0 or 1.
  ScaleMode = 9,
  /// 0 none, 1 area fill, 2 area fill and geometry. Its low bit is also the tail-at-start flag.
  Blanking = 15,
  /// The annotation version that the symbol was made or upgraded with; only the current one is
  /// written.
  Version = 17,
};

/// The packed parameter of a welding symbol, the one code that reads and writes it.
class QelIDrwWeldingModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDrwWeldingModel, QelBaseUnknown,
                         "932FCFB7-D811-42FB-8C74-FD288F85BE29");

 public:
  /// Writes one field; the other bits, those of no field included, stay.
  virtual QelResult SetGlobalParameter(const QelDrwWeldingParameter& kind, int value) = 0;
  /// Reads one field; `value` is 0 first. A version above the current one reads as 0 with
  /// `kQelFail`.
  virtual QelResult GetGlobalParameter(const QelDrwWeldingParameter& kind, int& value) = 0;
  /// Which end of the reference line takes the tail of a symbol without leaders: 1 its start.
  /// Above 1 gives `kQelFail`.
  virtual QelResult SetTailAtStart(int atStart) = 0;
  virtual QelResult GetTailAtStart(int& atStart) = 0;
};
using QelIDrwWeldingModel_var = QelHandle<QelIDrwWeldingModel>;
