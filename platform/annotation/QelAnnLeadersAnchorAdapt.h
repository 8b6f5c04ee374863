#pragma once

#include "platform/annotation/QelIAnnLeadersAnchor.h"

/// Anchors without direction over the delta list "AnchorLeaderDelta". A kind gives their number,
/// and may store them its own way through `WriteLeaderAnchor`.
class QEL_API QelAnnLeadersAnchorAdapt : public virtual QelIAnnLeadersAnchor {
  QEL_CLASS(QelAnnLeadersAnchorAdapt, QelBaseUnknown);

 public:
  /// For every kind: an anchor whose delta is no admissible length, or whose mode has no name, is
  /// refused with `kQelInvalidArg` and nothing is stored. A null anchor fails a check.
  QelResult SetLeaderAnchor(int index, const QelAnnLeaderAnchor* anchor) final;
  /// A delta that is not stored reads 0.0.
  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override;
  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override;
  /// Answers `kQelNotImplemented`.
  QelResult GetNbLeaderAnchors(int& count) override;
  /// The annotation version. The base answers `kQelNotImplemented`, which counts as a recent one.
  virtual QelResult GetAnnVersion(int& version);
  /// The direction in which anchor `index` slides. The base gives none.
  virtual QelMathDirection2D GetAnchorDirection(int index);

  /// A new anchor as the list holds it.
  static QelBaseUnknown_var LeadAnchCastToQelBaseUnknown_var(
      double delta, QelAnnLeaderAnchor::DeltaValueModeName mode, QelMathDirection2D vector);

 protected:
  /// Stores an anchor that `SetLeaderAnchor` let through. Index -1 sets every anchor. The list
  /// grows with 0.0.
  virtual QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor);

 private:
  QelAnnLeaderAnchor::DeltaValueModeName ModeOf(int index);
  QelRef<QelAnnLeaderAnchor> MakeAnchor(int index);
};
