#include "QelDftTextAdapter.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

/// The public interfaces of the stand-alone text.
class QelEDftText : public QelDftTextAdapter {
  GLOSSMARK_CLASS(QelEDftText, QelDftTextAdapter);
};

QEL_BIND_TIE(DfDrwText, QelIDftAnnotation, QelEDftText);
QEL_BIND_TIE(DfDrwText, QelIDftText, QelEDftText);
