#include "Glossmark.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"

/// A leader has its colour replaced as an annotation has.
class QelEDrwLeaderSubstituteColor : public QelAnnSubstituteColorAdapter {
  GLOSSMARK_CLASS(QelEDrwLeaderSubstituteColor, QelAnnSubstituteColorAdapter);
};

QEL_BIND_BOA("DrwLeader", QelI2DSubstituteColor, QelEDrwLeaderSubstituteColor);
