#pragma once

#include <optional>

#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

/// An element that says how a text is attached to it. Geometry answers it.
class QelIDrwAttachTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAttachTarget, QelBaseUnknown);

 public:
  struct Proposal {
    std::optional<QelMathPoint2D> textPosition;
    std::optional<QelMathPoint2D> leaderEnd;
  };

  /// What the links of the text are rebound to; empty for the target itself.
  virtual QelBaseUnknown_var GetLinkElement() = 0;
  /// `wanted` is the caller's position for the text. A leader end is proposed only `withLeader`.
  virtual Proposal ProposePlacement(std::optional<QelMathPoint2D> wanted, bool withLeader) = 0;
};
using QelIDrwAttachTarget_var = QelHandle<QelIDrwAttachTarget>;
