#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

/// The two links by which an annotation itself follows elements; each may be empty.
struct QelDrwAssociativeLinks {
  // A link that cannot be read is taken for none.
  explicit QelDrwAssociativeLinks(QelIDrwAnnotation& annotation) {
    QelIgnoreResult(annotation.GetAssociativePosition(position));
    QelIgnoreResult(annotation.GetAssociativeOrientation(orientation));
  }

  QelIDrwAssociativePosition_var position;
  QelIDrwAssociativeOrientation_var orientation;
};
