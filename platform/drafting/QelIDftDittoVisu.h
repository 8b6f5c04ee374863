#pragma once

#include "platform/math/QelMatrix.h"
#include "platform/visu/Qel2DRep.h"

/// The first ditto level at which the scale of a detail's view plays no part.
constexpr int kQelFirstDittoLevelWithoutViewScale = 51400;

/// How an annotation of a detail shows inside a ditto, which is the `context`. `matrix` leads from
/// the detail to the sheet; the ditto applies it, and the annotation only makes up for it.
class QelIDftDittoVisu : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftDittoVisu, QelBaseUnknown);

 public:
  /// A fresh rep, or none.
  virtual QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                         int level) = 0;
  /// The same for printing, with every field brought up to date.
  virtual QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                               int level) = 0;
  virtual QelResult ApplyDittoMatrix(QelBaseUnknown* context, Qel2DRep* rep,
                                     const Qel3x3Matrix& matrix, int level) = 0;
};
using QelIDftDittoVisu_var = QelHandle<QelIDftDittoVisu>;
