#pragma once

#include <optional>

#include "QelDrwAnnotationComponentExt.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/visu/Qel2DRep.h"

/// The base of the main extension of the annotations whose texts are text ranges of their own.
/// Its build renews the display; a free annotation moves its rep in place, one with leaders or an
/// associative position is built again; its box comes from a rep built for the asking.
class GLOSSMARK_API QelDrwTextRangeComponentExt : public QelDrwAnnotationComponentExt {
  GLOSSMARK_CLASS(QelDrwTextRangeComponentExt, QelDrwAnnotationComponentExt);

 public:
  QelResult Build() override;
  using QelDrwAnnotation::Move;
  /// Nothing when the leaders refuse the move or the vector is null.
  void Move(double dx, double dy) override;
  /// The corners of the rep's box in view coordinates; four at the origin without a rep.
  void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                  QelMathPoint2D& upperRight) override;

 protected:
  /// The box of a rep of the annotation built for the asking, and where its matrix puts it; zero
  /// and the identity without a rep of the kind's, which is then null.
  struct Measured {
    QelDrwTextExtents box;
    QelMathTransformation2D placement;
    QelRef<Qel2DRep> rep;
  };
  Measured MeasureRep();
  /// The box of the kind's rep; none when `rep` is not the kind's.
  virtual std::optional<QelDrwTextExtents> GetRepBox(Qel2DRep& rep) = 0;
};

/// Binds a kind's subclass of `QelDrwTextRangeComponentExt` to every interface that it serves.
#define GLOSSMARK_BIND_TEXT_RANGE_KIND(lateType, Class)        \
  QEL_BIND_TIE(lateType, QelISpecObject, Class);               \
  QEL_BIND_TIE(lateType, LifeCycleObject, Class);              \
  QEL_BIND_TIE(lateType, QelIDrwAnnotation, Class);            \
  QEL_BIND_TIE(lateType, QelIDrwAnnotationComponent, Class);   \
  QEL_BIND_TIE(lateType, QelIDrwEltWithLeader, Class);         \
  QEL_BIND_TIE(lateType, QelIMove2D, Class);                   \
  QEL_BIND_TIE(lateType, QelIDftEquivMatrixForExplode, Class); \
  QEL_BIND_TIE(lateType, QelIAnnEltWith3DLeader, Class)
