// The named values of a callout text's proxy: its own, never its text's.

#include "QelAnnCalloutTextProxy.h"

#include "platform/feature/QelIProperty.h"

class QelEAnnCalloutTextProxyProperty : public QelEOmbProperty {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyProperty, QelEOmbProperty);
};

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIProperty, QelEAnnCalloutTextProxyProperty);
