#include "QelAnnCalloutFactory.h"

QelResult QelAnnCalloutFactory::CreateCallout(QelBaseUnknown*, QelMathPoint2D, QelMathPoint2D,
                                              QelIAnnCallout_var& callout) {
  callout = nullptr;
  return kQelNotImplemented;
}

QelResult QelAnnCalloutFactory::CreateUnplacedCallout(QelBaseUnknown* definition,
                                                      QelIAnnCallout_var& callout) {
  return CreateCallout(definition, {}, {}, callout);
}

QelResult QelAnnCalloutFactory::ApplyStyle(const QelISpecObject_var&) { return kQelOk; }

QelResult QelAnnCalloutFactory::Aggregate(const QelISpecObject_var&) { return kQelNotImplemented; }

QelDrwGenericFactory::Startup QelAnnCalloutFactory::GetInitSUH() const {
  return {row_.startup, "QelAnnCallout.feat"};
}
