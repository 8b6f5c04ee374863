#pragma once

// What nearly every class needs: the base object, handles, bindings, result codes, checks, strings.

#include "platform/object/QelBaseUnknown.h"
#include "platform/object/QelDictionary.h"
#include "platform/object/QelHandle.h"
#include "platform/system/QelCheck.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"
