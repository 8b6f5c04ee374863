/*
 * Binds the class declared in the header to the leader type.
 */
#include "QelEDrwLeaderDftElementWithLeader.h"

QEL_BIND_TIE("DrwLeader", QelIDftElementWithLeader, QelEDrwLeaderDftElementWithLeader);
