#include "QelDftKindFactory.h"

#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIView.h"

QelResult QelDftKindFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelIgnoreResult(QelDftStandardToolbox::ApplyStyle(feature, kind_.style.type));
  return kQelOk;
}

QelResult QelDftKindFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}
