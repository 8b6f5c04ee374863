/*
 * Styles a new annotation from the kind's description and adds it to the dress-up of the context
 * view; only the second step can report a failure to the caller.
 */
#include "QelDftKindFactory.h"

#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIView.h"

QelResult QelDftKindFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, kind_.style.type),
          "a new annotation without its style keeps the kind's own values");
  return kQelOk;
}

QelResult QelDftKindFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}
