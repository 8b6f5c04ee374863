#pragma once

// The public interfaces of the kinds that the library does not make yet, as far as it must tell
// such annotations from its own.

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/object/QelObject.h"
