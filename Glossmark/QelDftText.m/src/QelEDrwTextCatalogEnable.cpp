#include "Glossmark.h"

#include "platform/feature/QelFeatureInterfaces.h"

/// A text may be stored in a user's catalog.
class QelEDrwTextCatalogEnable : public virtual QelICatalogEnable {
  GLOSSMARK_CLASS(QelEDrwTextCatalogEnable, QelBaseUnknown);
};

QEL_BIND_BOA("DrwText", QelICatalogEnable, QelEDrwTextCatalogEnable);
