#pragma once

#include "Glossmark.h"

#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelAnnFrameContent2DBagRep.h"

/// What a text can show inside its frame in the place of its characters.
class QelIAnnFrameContent : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnFrameContent, QelBaseUnknown);

 public:
  /// A new rep and, if the content has one, its behaviour; both arrive empty. `width`, which may be
  /// null, is that of the frame, or 0 when the frame takes the size of the content; one that is no
  /// admissible number is refused with 0x80070057 and no rep.
  virtual QelResult GetRep(QelRef<Qel2DRep>& rep, QelRef<QelAnnFrameContentBehavior>& behavior,
                           const float* width) = 0;
  /// The text no longer shows the rep that it was given.
  virtual QelResult ReleaseRep() = 0;
};
using QelIAnnFrameContent_var = QelHandle<QelIAnnFrameContent>;

/// Whether a frame content may be asked for a rep of that width: none, or an admissible number.
inline bool IsAdmissibleFrameWidth(const float* width) { return !width || QelIsAdmissible(*width); }
