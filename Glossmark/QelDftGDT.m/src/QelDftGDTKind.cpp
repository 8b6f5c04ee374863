// The facts of a tolerance frame, bound to its late type.

#include "QelDftGDTKind.h"

#include "platform/annotation/QelIDftGDT.h"

GLOSSMARK_BIND_KIND(DfDftGDT, kGDTKind);
