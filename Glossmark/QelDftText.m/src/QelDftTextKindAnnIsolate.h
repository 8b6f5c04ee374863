#pragma once

#include "QelDftKindDescription.h"
#include "QelEDrwTextAnnIsolate.h"

/// The isolation of a kind built on a text, with the isolation type of its description.
class GLOSSMARK_API QelDftTextKindAnnIsolate : public QelEDrwTextAnnIsolate {
  GLOSSMARK_CLASS(QelDftTextKindAnnIsolate, QelEDrwTextAnnIsolate);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override {
    const std::optional<QelDrwAnnotationType> own = QelDftKindDescription::Of(*this).isolateType;
    if (!own) return QelEDrwTextAnnIsolate::GetIsolateType(type);
    type = *own;
    return kQelOk;
  }
};
