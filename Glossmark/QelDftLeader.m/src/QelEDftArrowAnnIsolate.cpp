#include "QelDrwLeaderAnnIsolateAdapter.h"

/// Isolates both ends of an arrow.
class QelEDftArrowAnnIsolate : public QelDrwLeaderAnnIsolateAdapter {
  GLOSSMARK_CLASS(QelEDftArrowAnnIsolate, QelDrwLeaderAnnIsolateAdapter);
};

QEL_BIND_BOA("DftArrow", QelIAnnIsolate, QelEDftArrowAnnIsolate);
