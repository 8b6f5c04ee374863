#pragma once

#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

/// How the leaders that start at one anchor point leave it: they run `delta` along `vector` before
/// they bend.
class QEL_API QelAnnLeaderAnchor : public QelBaseUnknown {
  QEL_CLASS(QelAnnLeaderAnchor, QelBaseUnknown);

 public:
  enum class DeltaValueModeName : int {
    /// A length on the sheet, as annotations before version 6 store it.
    WithViewScale = 0,
    /// A length in the view.
    WithoutViewScale = 1,
  };

  /// The vector (0, 0) stands for no direction.
  QelAnnLeaderAnchor(double delta, DeltaValueModeName mode, QelMathDirection2D vector)
      : delta_(delta), mode_(mode), vector_(vector) {}

  /// Whether a mode is one of the names above.
  static constexpr bool IsNamed(DeltaValueModeName mode) {
    return mode == DeltaValueModeName::WithViewScale ||
           mode == DeltaValueModeName::WithoutViewScale;
  }

  double GetDelta() const { return delta_; }
  DeltaValueModeName GetDeltaValueMode() const { return mode_; }
  QelMathDirection2D GetVector() const { return vector_; }

 private:
  double delta_;
  DeltaValueModeName mode_;
  QelMathDirection2D vector_;
};

/// The anchors of an element, one per leader anchor point, counted from 1. No operation lays the
/// element out, so a display may call them while it builds.
class QelIAnnLeadersAnchor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnLeadersAnchor, QelBaseUnknown);

 public:
  virtual QelResult SetLeaderAnchor(int index, const QelAnnLeaderAnchor* anchor) = 0;
  virtual QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) = 0;
  /// Fills the list with `QelAnnLeaderAnchor`s. Most kinds empty it first; the roughness symbol and
  /// the edge indicator append to what it holds.
  virtual QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) = 0;
  virtual QelResult GetNbLeaderAnchors(int& count) = 0;
};
using QelIAnnLeadersAnchor_var = QelHandle<QelIAnnLeadersAnchor>;
