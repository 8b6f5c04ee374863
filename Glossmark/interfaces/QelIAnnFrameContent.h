#pragma once

#include "Glossmark.h"

class Qel2DRep;
class QelAnnFrameContentBehavior;

/// Something that a text can show inside its frame: a view or an image.
class QelIAnnFrameContent : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnFrameContent, QelBaseUnknown);

 public:
  /// Builds a new rep, which a failure leaves empty. `width`, if given, is that of the frame.
  virtual QelResult GetRep(QelRef<Qel2DRep>& rep, QelRef<QelAnnFrameContentBehavior>& behavior,
                           const float* width) = 0;
  /// Tells the content that a text has let go of its rep.
  virtual QelResult ReleaseRep() = 0;
};
using QelIAnnFrameContent_var = QelHandle<QelIAnnFrameContent>;
