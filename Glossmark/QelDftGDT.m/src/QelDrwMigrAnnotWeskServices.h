#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwGDT.h"

class QelIDftGDT;

/// Turns a frame of the previous product generation, seen through its earlier interface, into a
/// current frame of the same view.
class GLOSSMARK_API QelDrwMigrAnnotWeskServices {
 public:
  /// A new frame with the earlier frame's rows and texts, look, leaders, orientation and links,
  /// placed where the factory puts it; what points at the earlier frame follows the new one. The
  /// output must be given; it keeps the factory's reference. `kQelInvalidArg` without either
  /// argument, `kQelFail` without view, factory or new frame; otherwise `kQelOk`.
  static QelResult MigrGDT(QelIDrwGDT* oldFrame, QelIDftGDT** newFrame);
};
