/*
 * Gives the leader type an isolate extension that takes its whole behaviour from the adapter.
 */
#include "QelDrwLeaderAnnIsolateAdapter.h"

/// Isolates a 2D leader.
class QelEDrwLeaderAnnIsolate : public QelDrwLeaderAnnIsolateAdapter {
  GLOSSMARK_CLASS(QelEDrwLeaderAnnIsolate, QelDrwLeaderAnnIsolateAdapter);
};

QEL_BIND_BOA("DrwLeader", QelIAnnIsolate, QelEDrwLeaderAnnIsolate);
