#pragma once

// The public interfaces of the kinds, for code outside a kind's module that tells its annotations
// from others by the interface that they answer.

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/object/QelObject.h"
