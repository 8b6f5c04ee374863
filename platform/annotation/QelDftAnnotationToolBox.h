#pragma once

#include <optional>
#include <string_view>

#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/object/QelObject.h"
#include "platform/visu/QelSymbolType.h"

struct QEL_API QelDftAnnotationToolBox {
  /// What an automatic symbol is drawn as. An unknown or empty standard name counts as ISO.
  static QelSymbolType GetDefaultSymbolLeader(QelDrwAnnotationType type, std::string_view standard,
                                              bool attached);

  /// Whether a text at that angle, in radians, would read upside down: above 90 and up to 270
  /// degrees. The limit is the same for every version and mirroring.
  static bool AngleIsOutsideMirrorLimit(double angle);

  /// When a leader or an annotation stands beyond the segment that it is attached to, a line joins
  /// the two: this is where that line starts, `gap` short of the segment. `tip` and the result are
  /// in rep coordinates, to which `toRep` leads from the view's. None when there is no such line.
  static std::optional<QelMathPoint2D> GetAdditionnalLine(const QelBaseUnknown_var& element,
                                                          QelMathPoint2D tip,
                                                          const QelMathTransformation2D& toRep,
                                                          double gap);
};
