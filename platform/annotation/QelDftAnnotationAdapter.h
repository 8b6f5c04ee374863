/*
 * Declares the public face of an annotation, which keeps no state of its own: each call looks up
 * the feature's internal interface afresh.
 */
#pragma once

#include "platform/annotation/QelIDftAnnotation.h"

/// Serves `QelIDftAnnotation` through the feature's `QelIDrwAnnotationComponent`.
class QEL_API QelDftAnnotationAdapter : public virtual QelIDftAnnotation {
  QEL_CLASS(QelDftAnnotationAdapter, QelBaseUnknown);

 public:
  QelResult GetPosition(double position[2]) override;
  // With mode `Remove`, the positional link is dropped before the new position is set.
  QelResult SetPosition(const double position[2], DftAssociativityMode mode) override;
  QelResult Move(const double displacement[2], DftAssociativityMode mode) override;
  // The answer is relative to `reference`, not to the annotation's own.
  QelResult GetOrientation(double* angle, DftOrientationReference reference) override;
  QelResult SetOrientation(double angle) override;
  QelResult Rotate(double angle) override;
  QelResult GetOrientationReference(DftOrientationReference* reference) override;
  QelResult SetOrientationReference(DftOrientationReference reference) override;
  // `*position` must be null on entry; the caller receives a reference.
  QelResult GetAssociativePosition(QelIDftAssociativePosition** position) override;
  QelResult SetAssociativePosition(QelIDftAssociativePosition* position) override;
  QelResult GetAssociativeOrientation(QelIDftAssociativeOrientation** orientation) override;
  QelResult SetAssociativeOrientation(QelIDftAssociativeOrientation* orientation) override;
};
