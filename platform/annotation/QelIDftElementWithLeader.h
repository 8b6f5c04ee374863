#pragma once

#include "platform/annotation/QelIDftLeader.h"

/// The public interface of what carries leaders. Leaders and anchor points count from 1. It sends
/// no event: update or build the feature after a series of changes.
class QelIDftElementWithLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftElementWithLeader, QelBaseUnknown);

 public:
  /// For `SetAnchorDelta`.
  static constexpr int kAllAnchors = -1;

  virtual QelResult GetNbLeader(int* count) = 0;
  virtual QelResult GetLeader(int index, QelIDftLeader** leader) = 0;
  /// Adds a leader with its tip at `point`. With anchor 0 it starts at the nearest anchor point.
  /// `leader` may be null.
  virtual QelResult AddLeader(int anchor, const double point[2], QelIDftLeader** leader,
                              QelSymbolType symbol) = 0;
  /// Deletes the leader.
  virtual QelResult RemoveLeader(int index) = 0;

  /// Three buffers for the caller to `free`: x, y and code of each anchor point.
  virtual QelResult GetAnchorPoints(int* count, double** x, double** y, int** codes) = 0;
  virtual QelResult GetAnchorPoint(int anchor, double point[2]) = 0;
  virtual QelResult SetLeadersVisualization(int mode) = 0;
  virtual QelResult GetLeadersVisualization(int* mode) = 0;
  /// With the standard behaviour, leaders start left or right of the text whatever its frame.
  virtual QelResult SetStandardBehavior(bool standard) = 0;
  virtual QelResult GetStandardBehavior(bool* standard) = 0;
  /// The distance from an anchor point to the bend of the leaders that start there.
  virtual QelResult SetAnchorDelta(int anchor, double delta) = 0;
  virtual QelResult GetAnchorDelta(int anchor, double* delta) = 0;
  /// Moves the annotation away from the bend of a leader by `distance`; the bend stays in place.
  virtual QelResult SlideAlongLeader(int index, double distance) = 0;
  virtual QelResult SetAnchorSymbol(DftAnchorSymbol symbol) = 0;
  virtual QelResult GetAnchorSymbol(DftAnchorSymbol* symbol) = 0;
  /// An interface of the object that holds the graphic properties of the leaders.
  virtual QelResult GetLineProperties(const QelIID& iid, void** properties) = 0;
  /// An interface of a named part of the element; `kQelNotImplemented` unless the kind has parts.
  virtual QelResult GetSubSet(const wchar_t* name, const QelIID& iid, void** part) = 0;
  /// How many points `GetAnchorPoints` gives.
  virtual QelResult GetNbAnchorPoints(int* count) = 0;
};
using QelIDftElementWithLeader_var = QelHandle<QelIDftElementWithLeader>;
