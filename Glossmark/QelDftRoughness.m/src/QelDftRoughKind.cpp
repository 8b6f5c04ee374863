// The facts of a roughness symbol, bound to its late type.

#include "QelDftRoughKind.h"

#include "platform/annotation/QelIDftRough.h"

GLOSSMARK_BIND_KIND(DfDftRough, kRoughKind);
