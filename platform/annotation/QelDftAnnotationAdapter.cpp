/*
 * Translates the public annotation calls into calls on the feature's internal interface. Arguments
 * are checked first, then that the annotation is living, and only then is anything read or
 * changed. Most setters pass their change to one shared helper, which applies it and afterwards
 * rebuilds and redraws the annotation. Links to other elements cross the border as handles that
 * are converted to the public or the internal interface.
 */
#include "platform/annotation/QelDftAnnotationAdapter.h"

#include "platform/annotation/AnnotationParts.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

namespace {

// Only `Remove` touches the link; any other mode keeps it. A failure to remove it is ignored, so
// the move itself still takes place.
void ApplyMode(QelIDrwAnnotation& annotation, DftAssociativityMode mode) {
  if (mode == DftAssociativityMode::Remove) {
    QelIgnoreResult(annotation.SetAssociativePosition(QelIDrwAssociativePosition_var()));
  }
}

/// Makes a change through the feature's component and shows it.
template <class Change>
QelResult Edit(const QelIDrwAnnotationComponent_var& annotation, Change change) {
  // The handle is dereferenced below, so this check has to come first.
  QEL_TRY(QelLiving(annotation));
  // A change may return nothing or a result. A failed result leaves here before the redraw, so a
  // refused change is not rebuilt.
  if constexpr (std::is_void_v<decltype(change(*annotation))>) {
    change(*annotation);
  } else {
    QEL_TRY(change(*annotation));
  }
  RebuildAndRedraw(annotation);
  return kQelOk;
}

// Gives the caller its own reference, which `Detach` takes out of the temporary handle.
// `kQelFalse` means that there is no link, or that it does not answer the public interface.
template <class PublicLink>
QelResult HandOut(const QelBaseUnknown_var& link, PublicLink** out) {
  *out = QelHandle<PublicLink>(link).Detach();
  return *out ? kQelOk : kQelFalse;
}

}  // namespace

QelResult QelDftAnnotationAdapter::GetPosition(double position[2]) {
  if (!position) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  annotation->GetPosition(position[0], position[1]);
  return kQelOk;
}

QelResult QelDftAnnotationAdapter::SetPosition(const double position[2],
                                               DftAssociativityMode mode) {
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  return Edit(this, [&](QelIDrwAnnotation& annotation) {
    ApplyMode(annotation, mode);
    annotation.SetPosition(position[0], position[1]);
  });
}

// The sum is tested as well as the displacement, because two admissible numbers can add up to one
// that is not.
QelResult QelDftAnnotationAdapter::Move(const double displacement[2], DftAssociativityMode mode) {
  if (!QelAreAdmissible(displacement)) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  double x = 0, y = 0;
  annotation->GetPosition(x, y);
  // A displacement that would carry the annotation out of bounds moves nothing.
  if (!QelAreAdmissible(x + displacement[0], y + displacement[1])) return kQelInvalidArg;
  // The link is dropped only after every check has passed, so a refused move leaves the annotation
  // attached.
  ApplyMode(*annotation, mode);
  annotation->Move(displacement[0], displacement[1]);
  return kQelOk;
}

QelResult QelDftAnnotationAdapter::GetOrientation(double* angle,
                                                  DftOrientationReference reference) {
  if (!angle || !IsValid(reference)) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  // The stored angle counts from the annotation's own reference and is shifted to the one asked
  // for. With 0.2 stored, a view angle of 0.5 and a reference angle of 0, a sheet-oriented request
  // gives 0.7 and any other 0.2. When both references agree the bracket is exactly 0, so the
  // stored value comes back without rounding.
  const double asked = IsSheetOriented(reference) ? ViewAngleOf(this) : 0;
  *angle = annotation->GetOrientation() + (asked - ReferenceAngleOf(this));
  return kQelOk;
}

QelResult QelDftAnnotationAdapter::SetOrientation(double angle) {
  if (!QelIsAdmissible(angle)) return kQelInvalidArg;
  return Edit(this, [angle](QelIDrwAnnotation& annotation) { annotation.SetOrientation(angle); });
}

QelResult QelDftAnnotationAdapter::Rotate(double angle) {
  if (!QelIsAdmissible(angle)) return kQelInvalidArg;
  return Edit(this, [angle](QelIDrwAnnotation& annotation) {
    // The resulting angle can be tested only here, where the current one is known. The refusal
    // passes through `Edit` and nothing is redrawn.
    if (!QelIsAdmissible(annotation.GetOrientation() + angle)) return kQelInvalidArg;
    annotation.Rotate(angle);
    return kQelOk;
  });
}

QelResult QelDftAnnotationAdapter::GetOrientationReference(DftOrientationReference* reference) {
  if (!reference) return kQelInvalidArg;
  const QelIDrwAnnotationComponent_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  *reference = annotation->GetOrientationReference();
  return kQelOk;
}

QelResult QelDftAnnotationAdapter::SetOrientationReference(DftOrientationReference reference) {
  if (!IsValid(reference)) return kQelInvalidArg;
  return Edit(this, [reference](QelIDrwAnnotationComponent& annotation) {
    annotation.SetOrientationReference(reference);
  });
}

QelResult QelDftAnnotationAdapter::GetAssociativePosition(QelIDftAssociativePosition** position) {
  // The caller's pointer must be null on entry, as a reference already held there would be
  // overwritten and lost.
  if (!position || *position) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  QelIDrwAssociativePosition_var link;
  QEL_TRY(annotation->GetAssociativePosition(link));
  return HandOut(link, position);
}

QelResult QelDftAnnotationAdapter::SetAssociativePosition(QelIDftAssociativePosition* position) {
  // A null argument becomes a null handle, the same value with which `ApplyMode` removes the link.
  return Edit(this, [position](QelIDrwAnnotation& annotation) {
    return annotation.SetAssociativePosition(QelIDrwAssociativePosition_var(position));
  });
}

QelResult QelDftAnnotationAdapter::GetAssociativeOrientation(
    QelIDftAssociativeOrientation** orientation) {
  if (!orientation || *orientation) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  QEL_TRY(QelLiving(annotation));
  QelIDrwAssociativeOrientation_var link;
  QEL_TRY(annotation->GetAssociativeOrientation(link));
  return HandOut(link, orientation);
}

QelResult QelDftAnnotationAdapter::SetAssociativeOrientation(
    QelIDftAssociativeOrientation* orientation) {
  // A null orientation is passed on as a null handle, and the annotation's own answer decides
  // whether the redraw follows.
  return Edit(this, [orientation](QelIDrwAnnotation& annotation) {
    return annotation.SetAssociativeOrientation(QelIDrwAssociativeOrientation_var(orientation));
  });
}

QEL_BIND("DrwAnnotation", QelIDftAnnotation, QelDftAnnotationAdapter);
