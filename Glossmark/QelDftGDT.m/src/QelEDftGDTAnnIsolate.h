#pragma once

#include "QelDftAnnotationIsolateAdapt.h"

/// Isolates a frame as a tolerance frame; a leader on a dimension counts apart, from the first
/// annotation version on.
class GLOSSMARK_API QelEDftGDTAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelEDftGDTAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override;
  /// A frame has no links of its own.
  void IsolateOwnData() override {}
  AssocType GetAssocType(const QelIDrwLeader_var& leader) override;
};
