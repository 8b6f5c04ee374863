#pragma once

#include <optional>

#include "Glossmark.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"

/// The base of the leader anchors of the kinds that give each anchor a direction. It keeps the
/// deltas and their modes; anchors count from 1.
class GLOSSMARK_API QelAnnSpecificLeadersAnchorAdapt : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelAnnSpecificLeadersAnchorAdapt, QelAnnLeadersAnchorAdapt);

 public:
  using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

  static constexpr double kDefaultDelta = 3;
  /// The index of every anchor that has a stored value.
  static constexpr int kStoredAnchors = 0;
  /// The index of every anchor of the kind.
  static constexpr int kCountedAnchors = -1;

  /// `kQelFail`, with `delta` untouched, when it is not stored.
  virtual QelResult GetAnchorLeaderDelta(int index, double& delta);
  /// `UpdateAnchorLeaderDelta`, filling with the default delta.
  virtual QelResult SetAnchorLeaderDelta(int index, double delta);

 protected:
  /// The anchor of leader `index`: its stored delta and mode along the direction that
  /// `directionOf(direction)` gives, or the default delta without a direction where that gives
  /// none. Without a stored delta, the default delta without a direction or the view's scale. A
  /// failure of `directionOf` is returned, with no anchor.
  template <class DirectionOf>
  QelResult ReadLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor,
                             DirectionOf directionOf) {
    const QelMathDirection2D none(0, 0);
    anchor.Reset();
    QEL_TRY(QelLiving(this));
    double delta = 0;
    if (QelFailed(GetAnchorLeaderDelta(index, delta))) {
      anchor = QelMake<QelAnnLeaderAnchor>(kDefaultDelta, Mode::WithoutViewScale, none);
      return kQelOk;
    }
    Mode mode = Mode::WithViewScale;
    QelGoOn(GetDeltaValueMode(index, mode), "a leader whose mode is not read keeps the first");
    std::optional<QelMathDirection2D> direction;
    QEL_TRY(directionOf(direction));
    anchor = direction ? QelMake<QelAnnLeaderAnchor>(delta, mode, *direction)
                       : QelMake<QelAnnLeaderAnchor>(kDefaultDelta, mode, none);
    return kQelOk;
  }

  /// Stores the anchor's delta and mode for a leader, once the number of anchors is known; when it
  /// is not, `kQelUnexpected` with nothing stored. `SetLeaderAnchor` has checked the anchor.
  QelResult StoreCountedLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor);
  /// Stores the anchor's delta through `SetAnchorLeaderDelta` (`kQelFail` when it fails), then,
  /// once the number of anchors is known, sizes the modes to it and stores the anchor's mode; when
  /// it is not, `kQelUnexpected` after the delta.
  QelResult StoreLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor);
  /// A list that is empty or does not reach the index first grows with `fill` to the number of
  /// anchors. `kCountedAnchors` only makes it grow, and answers `kQelFail`.
  QelResult UpdateAnchorLeaderDelta(int index, double delta, double fill);
  /// Empty when none is stored.
  QelResult GetAnchorLeaderDeltaList(QelRawColldouble& deltas);

  /// `kQelFalse`, with `mode` untouched, when the stored modes do not reach the index.
  QelResult GetDeltaValueMode(int index, Mode& mode);
  /// Stores at least that many modes.
  QelResult SetNbDeltaValueModes(int count);
  /// `kQelFail` when the stored modes do not reach the index.
  QelResult SetDeltaValueMode(int index, Mode mode);

  /// Whether the leaders have the standard behaviour.
  QelResult GetElementLeaderFlag(bool& flag);

 private:
  Mode DefaultMode();
};
