#pragma once

#include "platform/annotation/QelIDftElementWithLeader.h"

/// Serves `QelIDftElementWithLeader` through the feature's `QelIDrwEltWithLeader` and
/// `QelIAnnLeadersAnchor`, on annotations and on leaders.
class QEL_API QelEDftAnnEltWithLeaderExt : public virtual QelIDftElementWithLeader {
  QEL_CLASS(QelEDftAnnEltWithLeaderExt, QelBaseUnknown);

 public:
  QelResult GetNbLeader(int* count) override;
  QelResult GetLeader(int index, QelIDftLeader** leader) override;
  /// The new leader carries the current leader version.
  QelResult AddLeader(int anchor, const double point[2], QelIDftLeader** leader,
                      QelSymbolType symbol) override;
  QelResult RemoveLeader(int index) override;
  QelResult GetAnchorPoints(int* count, double** x, double** y, int** codes) override;
  QelResult GetAnchorPoint(int anchor, double point[2]) override;
  QelResult SetLeadersVisualization(int mode) override;
  QelResult GetLeadersVisualization(int* mode) override;
  QelResult SetStandardBehavior(bool standard) override;
  QelResult GetStandardBehavior(bool* standard) override;
  /// Deltas are lengths in the view.
  QelResult SetAnchorDelta(int anchor, double delta) override;
  QelResult GetAnchorDelta(int anchor, double* delta) override;
  QelResult SlideAlongLeader(int index, double distance) override;
  QelResult SetAnchorSymbol(DftAnchorSymbol symbol) override;
  QelResult GetAnchorSymbol(DftAnchorSymbol* symbol) override;
  QelResult GetLineProperties(const QelIID& iid, void** properties) override;
  QelResult GetSubSet(const wchar_t* name, const QelIID& iid, void** part) override;
  QelResult GetNbAnchorPoints(int* count) override;
};
