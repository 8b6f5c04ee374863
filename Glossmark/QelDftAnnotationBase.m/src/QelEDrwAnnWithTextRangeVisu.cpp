#include "QelEDrwAnnWithTextRangeVisu.h"
