#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftCoordDimensionDescription.h"

/// The isolation of a coordinate dimension, whose only links are those of its leader.
class QelEDftCoordDimensionAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelEDftCoordDimensionAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override {
    type = kQelDftCoordDimension.isolationType;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIAnnIsolate, QelEDftCoordDimensionAnnIsolate);
