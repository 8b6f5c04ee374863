#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

/// The two links by which an annotation itself follows elements; each may be empty.
struct QelDrwAssociativeLinks {
  explicit QelDrwAssociativeLinks(QelIDrwAnnotation& annotation) {
    for (const QelResult read : {annotation.GetAssociativePosition(position),
                                 annotation.GetAssociativeOrientation(orientation)}) {
      QelGoOn(read, "a link that cannot be read is taken for none");
    }
  }

  QelIDrwAssociativePosition_var position;
  QelIDrwAssociativeOrientation_var orientation;
};
