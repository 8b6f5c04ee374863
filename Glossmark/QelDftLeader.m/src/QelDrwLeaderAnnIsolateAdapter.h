#pragma once

#include "QelDftAnnotationIsolateAdapt.h"

/// Makes a 2D leader or an arrow, and the leaders on it, independent of the geometry that they
/// follow. Their links stay, detached, until their next build.
class QelDrwLeaderAnnIsolateAdapter : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelDrwLeaderAnnIsolateAdapter, QelDftAnnotationIsolateAdapt);

 public:
  QelResult Isolate(ModeToIsolate mode) override;
  bool HaveExternalConnector() override;

 protected:
  /// A leader is no kind of annotation.
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
};
