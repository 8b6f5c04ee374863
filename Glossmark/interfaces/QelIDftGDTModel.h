#pragma once

#include "Glossmark.h"

/// The fields of the two packed parameter words of a tolerance frame.
enum class QelDftGDTParameter : int {
  /// 0 none, 1 the usual blanking, 2 blanking of the stepped outline (as text properties count).
  Blanking = 0,
  FontPitch = 1,
  /// 1 to 5, as text properties count.
  Mirroring = 2,
  /// The annotation version; only the current one can be stamped.
  Version = 3,
  LinkedScale = 4,
  /// The leaders' standard behaviour, 0 or 1.
  StandardBehavior = 5,
  /// A `QelDftTextBoxDisplay`: 1, 3 or 4.
  TextBoxDisplay = 6,
};

/// The stored data of a tolerance frame that its interface does not show: the packed parameters,
/// the removal of a whole row, and the clearing of the texts above and below the frame.
class QelIDftGDTModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftGDTModel, QelBaseUnknown);

 public:
  /// `kQelInvalidArg` for a field outside 0 to 6 or a value that the field does not take.
  virtual QelResult SetParameter(QelDftGDTParameter parameter, int value) = 0;
  virtual QelResult GetParameter(QelDftGDTParameter parameter, int& value) = 0;
  /// Removes a row (from 1) with its strings, and moves the leaders that followed it. The last row
  /// of a frame stays: that answers 1 (`kQelFalse`).
  virtual QelResult RemoveIndicatorRow(int row) = 0;
  virtual QelResult ClearLowerText() = 0;
  virtual QelResult ClearUpperText() = 0;
};
using QelIDftGDTModel_var = QelHandle<QelIDftGDTModel>;
