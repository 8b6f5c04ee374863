#pragma once

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/object/QelObject.h"
#include "platform/system/QelUnicodeString.h"

/// An edge indicator: the corner of an edge of undefined shape, with up to five texts around it.
class QelIAnnIndicatorEdge : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnIndicatorEdge, QelBaseUnknown);

 public:
  /// The text of a slot from 1 to 5: 1 inside the corner, 2 beyond the horizontal stroke, 3 above
  /// the vertical one, 4 and 5 to the left of it.
  virtual QelResult GetTextRange(int slot, QelIDftTextRange_var& range) = 0;
};
using QelIAnnIndicatorEdge_var = QelHandle<QelIAnnIndicatorEdge>;

/// Creates the edge indicators of a view. An output must arrive empty.
class QelIAnnIndicatorEdgeFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnIndicatorEdgeFactory, QelBaseUnknown);

 public:
  /// An indicator at `position` with one leader. Its end is attached to `first` when only that is
  /// given, and takes an associative position on both elements when `second` is given too.
  virtual QelResult CreateIndicatorEdge(const double position[2], QelIAnnIndicatorEdge_var& edge,
                                        QelBaseUnknown* first, QelBaseUnknown* second) = 0;
  /// An indicator at the origin, made from another startup.
  virtual QelResult CreateCustomIndicatorEdge(const QelUnicodeString& startup,
                                              const QelUnicodeString& usage,
                                              const QelUnicodeString& catalog,
                                              QelIAnnIndicatorEdge_var& edge) = 0;
};
using QelIAnnIndicatorEdgeFactory_var = QelHandle<QelIAnnIndicatorEdgeFactory>;
