#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelAnnotationAnnIsolateAdapt.h"

/// The base of the isolation of every kind. A kind fills `GetIsolateType`, and `IsolateOwnData`
/// when it has links besides those of its position, its orientation and its leaders.
class GLOSSMARK_API QelDftAnnotationIsolateAdapt : public QelAnnotationAnnIsolateAdapt {
  GLOSSMARK_CLASS(QelDftAnnotationIsolateAdapt, QelAnnotationAnnIsolateAdapt);

 protected:
  void IsolateOwnData() override;
};
