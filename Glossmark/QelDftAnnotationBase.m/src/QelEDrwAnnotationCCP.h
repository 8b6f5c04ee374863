#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwAnnotationCCPAdapter.h"

/// Cuts, copies and pastes annotations and leaders. A copy is cut loose by its own isolation.
class GLOSSMARK_API QelEDrwAnnotationCCP : public QelDrwAnnotationCCPAdapter {
  GLOSSMARK_CLASS(QelEDrwAnnotationCCP, QelDrwAnnotationCCPAdapter);

 protected:
  QelResult IsolateElement() override;
};
