// The facts of a table, bound to its late type.

#include "QelDftTableKind.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

GLOSSMARK_BIND_KIND(DfDrwTable, kTableKind);
