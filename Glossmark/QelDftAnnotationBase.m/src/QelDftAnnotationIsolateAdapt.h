#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelAnnotationAnnIsolateAdapt.h"

/// The base of the isolation of every kind. A kind fills `GetIsolateType`, and `IsolateOwnData`
/// when it has links besides those of its position, its orientation and its leaders.
class GLOSSMARK_API QelDftAnnotationIsolateAdapt : public QelAnnotationAnnIsolateAdapt {
  GLOSSMARK_CLASS(QelDftAnnotationIsolateAdapt, QelAnnotationAnnIsolateAdapt);

 protected:
  void IsolateOwnData() override;
};

/// The isolation of a kind that is no text: an isolated leader keeps the symbol that it had by the
/// type of the kind's description; a kind without one has none to give.
class GLOSSMARK_API QelDftKindAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelDftKindAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override {
    const std::optional<QelDrwAnnotationType> kind = QelDftKindDescription::Of(*this).isolateType;
    if (!kind) return kQelFail;
    type = *kind;
    return kQelOk;
  }
};
