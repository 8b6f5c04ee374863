#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/object/QelObject.h"

/// The public face of an associative position.
class QelIDftAssociativePosition : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAssociativePosition, QelBaseUnknown);

 public:
  /// Empty once the element is gone.
  virtual QelBaseUnknown_var GetElement() = 0;
};
using QelIDftAssociativePosition_var = QelHandle<QelIDftAssociativePosition>;

/// The public face of an associative orientation.
class QelIDftAssociativeOrientation : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAssociativeOrientation, QelBaseUnknown);

 public:
  /// Empty once the element is gone.
  virtual QelBaseUnknown_var GetElement() = 0;
};
using QelIDftAssociativeOrientation_var = QelHandle<QelIDftAssociativeOrientation>;

/// The public interface of every annotation. Positions are in view coordinates, angles in degrees.
/// The display follows every change.
class QelIDftAnnotation : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAnnotation, QelBaseUnknown);

 public:
  virtual QelResult GetPosition(double position[2]) = 0;
  virtual QelResult SetPosition(const double position[2],
                                DftAssociativityMode mode = DftAssociativityMode::Keep) = 0;
  virtual QelResult Move(const double displacement[2],
                         DftAssociativityMode mode = DftAssociativityMode::Keep) = 0;
  /// The angle measured from `reference`, which need not be the annotation's own.
  virtual QelResult GetOrientation(double* angle, DftOrientationReference reference) = 0;
  virtual QelResult SetOrientation(double angle) = 0;
  virtual QelResult Rotate(double angle) = 0;
  virtual QelResult GetOrientationReference(DftOrientationReference* reference) = 0;
  virtual QelResult SetOrientationReference(DftOrientationReference reference) = 0;
  /// The two getters answer `kQelFalse` when there is no link; the setters take null for none.
  virtual QelResult GetAssociativePosition(QelIDftAssociativePosition** position) = 0;
  virtual QelResult SetAssociativePosition(QelIDftAssociativePosition* position) = 0;
  virtual QelResult GetAssociativeOrientation(QelIDftAssociativeOrientation** orientation) = 0;
  virtual QelResult SetAssociativeOrientation(QelIDftAssociativeOrientation* orientation) = 0;
};
using QelIDftAnnotation_var = QelHandle<QelIDftAnnotation>;
