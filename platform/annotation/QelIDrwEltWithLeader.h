#pragma once

#include "platform/annotation/QelIDrwLeader.h"

/// An annotation, or a leader, that carries leaders. Leaders and anchor points count from 1.
class QelIDrwEltWithLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwEltWithLeader, QelBaseUnknown);

 public:
  /// The code of an anchor point that a leader may choose.
  static constexpr int kSelectableAnchor = 1;

  /// Empty for an index that does not exist.
  virtual QelIDrwLeader_var GetLeader(int index) = 0;
  virtual int GetNbLeader() = 0;
  virtual void AddLeader(const QelIDrwLeader_var& leader) = 0;
  /// 0 removes every leader.
  virtual void RemoveLeader(int index) = 0;
  virtual void RemoveLeader(const QelIDrwLeader_var& leader) = 0;

  /// Where leaders may start, in view coordinates, and the code of each point. It may lay
  /// the annotation out, so ask once per operation.
  virtual void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) = 0;
  /// (0, 0) for an index that does not exist.
  virtual QelMathPoint2D GetLeaderAnchorPoint(int index) = 0;
  /// Appends, per anchor point, the distance from it to the bend of a leader.
  virtual QelResult GetAnchorDeltas(QelRawColldouble& deltas) = 0;
  /// The same, with the direction of each distance in the annotation's own axes.
  virtual QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                              QelList<QelMathDirection2D>& vectors) = 0;

  /// A mode that the element keeps for the host; 0 until it is set.
  virtual void SetLeadersVisualization(int mode) = 0;
  virtual int GetLeadersVisualization() = 0;
};
using QelIDrwEltWithLeader_var = QelHandle<QelIDrwEltWithLeader>;
