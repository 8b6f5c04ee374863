#include "Glossmark.h"

#include "platform/feature/QelFeatureInterfaces.h"

/// Lets every annotation take part in the update of time stamps.
class QelEDrwAnnTimeStamps : public virtual QelISpecUpdateTimeStamps {
  GLOSSMARK_CLASS(QelEDrwAnnTimeStamps, QelBaseUnknown);
};

QEL_BIND_BOA("DrwAnnotation", QelISpecUpdateTimeStamps, QelEDrwAnnTimeStamps);
