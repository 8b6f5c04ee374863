#pragma once

#include "Glossmark.h"

class Qel2DBagRep;
class QelIDrwText;

/// Services on the look and the reps of annotations, for other frameworks.
class GLOSSMARK_API QelDrwAnnotRepServices {
 public:
  enum class MatrixMode : int { Reset = 0, Copy = 1 };

  // The shapes of an annotation are what is neither text nor frame. These answer
  // `kQelNotImplemented` for one that has no sub-strings. Alpha reads 255 and is not written.
  static QelResult GetShapesColor(const QelBaseUnknown_var& annotation, unsigned& red,
                                  unsigned& green, unsigned& blue, unsigned& alpha);
  static QelResult GetShapesLineType(const QelBaseUnknown_var& annotation, unsigned& lineType);
  static QelResult GetShapesThickness(const QelBaseUnknown_var& annotation, unsigned& thickness);
  static QelResult SetShapesColor(const QelBaseUnknown_var& annotation, unsigned red,
                                  unsigned green, unsigned blue, unsigned alpha);
  static QelResult SetShapesLineType(const QelBaseUnknown_var& annotation, unsigned lineType);
  static QelResult SetShapesThickness(const QelBaseUnknown_var& annotation, unsigned thickness);

  /// Replaces the list by the lines of the text as they are displayed.
  static QelResult GetTextSubstringsAccordingToWrapping(QelIDrwText* text,
                                                        QelListValQelUnicodeString& lines);

  /// Empties the bag of an annotation into two empty ones, last child first.
  static QelResult SplitRep(Qel2DBagRep* source, Qel2DBagRep* leaders, Qel2DBagRep* rest,
                            MatrixMode mode);
};
