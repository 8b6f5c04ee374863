#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelAnnotationCodes.h"

/// The stored data of a 2D leader, without the side effects of `QelIDrwLeader`.
class QelIDrwLeaderModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDrwLeaderModel, QelBaseUnknown,
                         "0B7005D5-7D6D-407A-98B7-7D3A4B9768F3");

 public:
  /// Sets the tip, which is added to a leader without points.
  virtual QelResult SetFirstPoint(double x, double y) = 0;
  /// Sets a further point that exists; the index counts from 1, the tip, which is refused.
  virtual QelResult SetPoint(int index, double x, double y) = 0;
  /// Records the current leader version.
  virtual QelResult StampLeaderVersion() = 0;
  virtual QelResult GetLeaderVersion(int& version) = 0;
  virtual QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) = 0;
  virtual QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) = 0;
};
using QelIDrwLeaderModel_var = QelHandle<QelIDrwLeaderModel>;
