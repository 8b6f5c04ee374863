#pragma once

// The stored value of a numeric parameter, its magnitude, and how many decimals it is shown with.

#include "platform/knowledge/QelIUjoParm.h"

/// The kind of quantity of a numeric parameter, with its unit.
class QelIUjoMagnitude : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoMagnitude, QelBaseUnknown);

 public:
  /// As "LENGTH".
  virtual QelUnicodeString GetName() = 0;
  /// As "mm"; empty for a plain real.
  virtual QelUnicodeString GetUnit() = 0;
};
using QelIUjoMagnitude_var = QelHandle<QelIUjoMagnitude>;

/// A numeric parameter as it is stored, below the formulas and formats that show it.
class QelIParmAsStored : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIParmAsStored, QelBaseUnknown);

 public:
  enum class Rendering : int {
    /// As the parameter's own format writes it.
    Ordinary = 0,
    /// With the number of decimals of its magnitude, whatever the value.
    Alternative = 1,
  };

  /// In the units of the model. It sends no event.
  virtual QelResult SetValueStored(double value) = 0;
  virtual double GetValueStored() = 0;
  virtual QelIUjoMagnitude_var GetMagnitude() = 0;
  /// Whether the value is only to be read, being given by a formula.
  virtual bool IsReadOnly() = 0;
  virtual QelUnicodeString Render(Rendering rendering, bool withUnit) = 0;
};
using QelIParmAsStored_var = QelHandle<QelIParmAsStored>;

/// The numbers of decimals that a user has chosen for each magnitude.
struct QEL_API QelUjoNumbersDisplay {
  /// For values that are given by formulas.
  static int GetRODecimalsNbProperty(const QelIUjoMagnitude_var& magnitude);
  static int GetRWDecimalsNbProperty(const QelIUjoMagnitude_var& magnitude);
  /// With this many decimals or more, numbers are no longer written in full.
  static int GetLowExposantProperty();
  /// For the tests and the host: -1 goes back to the default.
  static void SetRWDecimals(int decimals);
};
