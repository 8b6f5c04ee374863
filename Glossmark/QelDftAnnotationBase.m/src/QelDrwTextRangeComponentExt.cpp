#include "QelDrwTextRangeComponentExt.h"
