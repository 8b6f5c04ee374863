#pragma once

#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

/// Places one text of a view callout, as a user drags it. The callout places its texts itself
/// unless it lets them stand free; a text that stands free keeps its offsets from its extremity.
class QelIAnnCalloutTextEditor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnCalloutTextEditor, QelBaseUnknown);

 public:
  /// The position of the text on the sheet.
  virtual QelResult GetPosition(QelMathPoint2D& position) = 0;
  /// Answers `kQelClassValue` and changes nothing while the callout places its texts itself.
  virtual QelResult SetPosition(const QelMathPoint2D& position) = 0;
  /// Whether the callout lets its texts stand free; false when it cannot tell.
  virtual bool IsFreePosition() = 0;
  /// The corners of the text's box on the sheet.
  virtual QelResult GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                               QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) = 0;
};
using QelIAnnCalloutTextEditor_var = QelHandle<QelIAnnCalloutTextEditor>;
