// These classes are all inline. Other frameworks import them, so the library must compile them.

#include "QelDrwTextNotifUR.h"
#include "QelDrwTextNotifUpdate.h"
#include "QelDrwTextResetEditMode.h"
#include "QelDrwTextSwitchToEditMode.h"
