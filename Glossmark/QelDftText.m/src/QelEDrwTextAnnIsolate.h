#pragma once

#include "QelDftAnnotationIsolateAdapt.h"

/// The isolation of a text also cuts its links into other documents.
class GLOSSMARK_API QelEDrwTextAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelEDrwTextAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
  void IsolateOwnData() override;
};
