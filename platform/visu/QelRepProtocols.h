#pragma once

// Further services of reps. They are interfaces like any other: bind an extension to the name of
// the rep's class, reach the rep with `QelCast<Rep>(GetImpl())`, and ask with a handle.

#include <iosfwd>

#include "platform/visu/Qel2DRep.h"

class QelVrml2Options;

/// Gives a plain rep to stand in for one that a consumer does not know.
class QelProtocolAlternateRepProvider : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelProtocolAlternateRepProvider, QelBaseUnknown);

 public:
  /// Consumers know it by this spelling.
  virtual QelRef<Qel2DRep> BuildAternateRep() = 0;
};
using QelProtocolAlternateRepProvider_var = QelHandle<QelProtocolAlternateRepProvider>;

/// Writes a rep for a mock-up viewer. A custom rep writes a line for each primitive into each
/// stream: its kind and box, and its two attribute words.
class QelProtocolDmuStream : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelProtocolDmuStream, QelBaseUnknown);

 public:
  virtual void Stream(std::ostream& geometry, std::ostream& attributes) = 0;
};
using QelProtocolDmuStream_var = QelHandle<QelProtocolDmuStream>;

enum class QelVrml2Outcome : int { Written = 0, NothingToWrite = 1 };

class QelProtocolVrml2Maker : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelProtocolVrml2Maker, QelBaseUnknown);

 public:
  virtual QelVrml2Outcome Make(QelVrml2Options* options) = 0;
};
using QelProtocolVrml2Maker_var = QelHandle<QelProtocolVrml2Maker>;
