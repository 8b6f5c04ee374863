#pragma once

#include "platform/object/QelObject.h"

class QelIDftArrow;
class QelIDftBalloon;
class QelIDftGDT;
class QelIDftLeader;
class QelIDftRough;
class QelIDftCoordDimension;
class QelIDftDatumFeature;
class QelIDftDatumTarget;
class QelIDftText;

/// The public annotation factory of a view, which the application provides. Points are in the
/// coordinates of the view; an output must arrive null and leaves with one reference.
class QelIDftAnnotationFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAnnotationFactory, QelBaseUnknown);

 public:
  virtual QelResult CreateDftText(const double position[2], const wchar_t* string,
                                  QelIDftText** text) = 0;
  /// With the symbols of the standard's style.
  virtual QelResult CreateDftArrow(const double head[2], const double tail[2],
                                   QelIDftArrow** arrow) = 0;
  /// A balloon at `position` whose leader ends at `anchor`.
  virtual QelResult CreateDftBalloon(const double anchor[2], const double position[2],
                                     const wchar_t* string, QelIDftBalloon** balloon) = 0;
  /// A roughness symbol at `position`, without texts or leader.
  virtual QelResult CreateDftRough(const double position[2], QelIDftRough** rough) = 0;
  /// A tolerance frame at `position` whose leader ends at `point`, with the end symbol `symbol`:
  /// -1 for the standard's, -2 for no leader, which leaves the leader output empty.
  virtual QelResult CreateDftGDT(int symbol, const double point[2], const double position[2],
                                 QelIDftLeader** leader, QelIDftGDT** frame) = 0;
  /// A coordinate dimension at `position` whose leader ends on `element` at `point`: x and y, and
  /// z when `inSpace`. The element may be the view itself.
  virtual QelResult CreateDftCoordDimension(const double* point, QelBaseUnknown* element,
                                            const double position[2], bool inSpace,
                                            QelIDftCoordDimension** dimension) = 0;
  /// A datum target or a datum feature at `position` whose leader ends at `anchor`, with the
  /// texts of its startup.
  virtual QelResult CreateDftDatumTarget(const double anchor[2], const double position[2],
                                         QelIDftDatumTarget** target) = 0;
  virtual QelResult CreateDftDatumFeature(const double anchor[2], const double position[2],
                                          QelIDftDatumFeature** feature) = 0;
};
using QelIDftAnnotationFactory_var = QelHandle<QelIDftAnnotationFactory>;
