#pragma once

// The four corners of an annotation's box on its sheet.

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/object/QelObject.h"

struct TextBox {
  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
};

/// The box of anything that answers `QelIDrwAnnotationComponent`.
inline TextBox TextBoxOf(const QelBaseUnknown_var& annotation) {
  TextBox box;
  QelIDrwAnnotationComponent_var(annotation)
      ->GetTextBox(box.lowerLeft, box.lowerRight, box.upperLeft, box.upperRight);
  return box;
}
