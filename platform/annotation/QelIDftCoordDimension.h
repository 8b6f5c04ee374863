#pragma once

// Coordinate dimensions: texts that show where a point lies.

#include "platform/object/QelObject.h"

inline constexpr char DfDftCoordDimension[] = "DftCoordDimension";
inline constexpr char DfDrwCoordDimension[] = "DrwCoordDimension";

/// The public interface of a coordinate dimension.
class QelIDftCoordDimension : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftCoordDimension, QelBaseUnknown);

 public:
  /// `kind` is 0 for a point of the drawing (x and y; z is 0) and 1 for a point in space.
  /// `kQelFail` when the dimension holds neither two nor three values; `kind` is written all the
  /// same.
  virtual QelResult GetCoordinates(int& kind, double& x, double& y, double& z) = 0;
};
using QelIDftCoordDimension_var = QelHandle<QelIDftCoordDimension>;
