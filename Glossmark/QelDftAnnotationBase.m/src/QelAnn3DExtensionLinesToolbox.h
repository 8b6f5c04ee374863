#pragma once

#include "Glossmark.h"

#include "platform/visu/Qel3DRep.h"

struct GLOSSMARK_API QelAnn3DExtensionLinesToolbox {
  /// The extension lines of a dimension that stands in space; an empty rep for any other object.
  static QelRef<Qel3DCustomRep> BuildDim3DExtensionLineRep(QelBaseUnknown* dimension);
};
