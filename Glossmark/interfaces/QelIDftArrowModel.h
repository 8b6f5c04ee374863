#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDftArrow.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

/// The links of an arrow's two ends, and whether its symbols follow the scale of the view.
class QelIDftArrowModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDftArrowModel, QelBaseUnknown, "31CE2A9D-C185-47B5-9F73-DFEC9F1FC6E7");

 public:
  /// `position` is empty for an end without a link.
  virtual QelResult GetExtremityPosition(DftArrowExtremity extremity,
                                         QelIDrwAssociativePosition_var& position) = 0;
  virtual QelResult SetExtremityPosition(DftArrowExtremity extremity, QelBaseUnknown* link) = 0;
  /// `kQelFalse`, with false, when it was never set.
  virtual QelResult GetScaleOnExtremities(bool& scaled) = 0;
  virtual QelResult SetScaleOnExtremities(bool scaled) = 0;
};
using QelIDftArrowModel_var = QelHandle<QelIDftArrowModel>;

/// The link of one end of an arrow; empty when it has none, and for anything but an arrow.
inline QelIDrwAssociativePosition_var ExtremityPositionOf(const QelIDftArrowModel_var& arrow,
                                                          DftArrowExtremity extremity) {
  QelIDrwAssociativePosition_var position;
  if (arrow) QelGoOn(arrow->GetExtremityPosition(extremity, position), "an end unread has no link");
  return position;
}
