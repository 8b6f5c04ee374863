#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"

/// The leaders on a leader. Each of its points is an anchor point for them, without a delta.
class QelEDrwLeaderDrwEltWithLeader : public virtual QelIDrwEltWithLeader {
  GLOSSMARK_CLASS(QelEDrwLeaderDrwEltWithLeader, QelBaseUnknown);

 public:
  QelIDrwLeader_var GetLeader(int index) override;
  int GetNbLeader() override;
  /// The leader takes the look of the annotation at the top. It is not added when it is this leader
  /// or carries it, nor deeper than `kMaxLeaderNesting`.
  void AddLeader(const QelIDrwLeader_var& leader) override;
  void RemoveLeader(int index) override;
  void RemoveLeader(const QelIDrwLeader_var& leader) override;

  /// Replaces the points, but appends to the codes.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  QelMathPoint2D GetLeaderAnchorPoint(int index) override;
  QelResult GetAnchorDeltas(QelRawColldouble&) override { return kQelNotImplemented; }
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble&, QelList<QelMathDirection2D>&) override {
    return kQelNotImplemented;
  }
  void SetLeadersVisualization(int) override {}
  int GetLeadersVisualization() override { return 0; }
};
