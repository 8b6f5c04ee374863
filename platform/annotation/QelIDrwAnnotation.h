#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

class QelIDrwAnnFrame;
class QelIDrwAssociativeOrientation;
class QelIDrwAssociativePosition;

/// The place of an annotation in its view. Positions are in view coordinates, angles in degrees. A
/// coordinate, delta or angle that is no admissible number (`QelIsAdmissible`), or a move or a turn
/// that would lead to one, changes nothing: the annotation would have no finite place.
class QelIDrwAnnotation : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAnnotation, QelBaseUnknown);

 public:
  /// Stores position and angle as they are, without regard to associative links.
  virtual void InitPosition(double x, double y, double angle) = 0;
  virtual void GetPosition(double& x, double& y) = 0;
  /// An associative position stays, and keeps the new offset from its element. Sends no event.
  virtual void SetPosition(double x, double y) = 0;
  /// Shifts the annotation and tells its display.
  virtual void Move(double dx, double dy) = 0;
  virtual double GetOrientation() = 0;
  virtual void SetOrientation(double angle) = 0;
  virtual void Rotate(double angle) = 0;

  /// The element that the position follows. The four getters answer `kQelFalse`, with an empty
  /// output, when there is no link.
  virtual QelResult GetAssociativePosition(QelBaseUnknown_var& element) = 0;
  virtual QelResult GetAssociativePosition(QelHandle<QelIDrwAssociativePosition>& position) = 0;
  /// Makes the annotation follow an element from where it stands now.
  virtual QelResult SetAssociativePosition(QelBaseUnknown* element) = 0;
  /// Takes the link feature in place of the present one, which is deleted; empty for none.
  virtual QelResult SetAssociativePosition(
      const QelHandle<QelIDrwAssociativePosition>& position) = 0;
  virtual QelResult GetAssociativeOrientation(
      QelHandle<QelIDrwAssociativeOrientation>& orientation) = 0;
  virtual QelResult GetAssociativeOrientation(QelBaseUnknown_var& element) = 0;
  virtual QelResult SetAssociativeOrientation(
      const QelHandle<QelIDrwAssociativeOrientation>& orientation) = 0;
  /// Makes the annotation lie along an element.
  virtual QelResult SetAssociativeOrientation(QelBaseUnknown* element) = 0;
};
using QelIDrwAnnotation_var = QelHandle<QelIDrwAnnotation>;

/// Marks a feature that an annotation may name as the style of all its text.
class QelIDrwTextStyle : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwTextStyle, QelBaseUnknown);
};
using QelIDrwTextStyle_var = QelHandle<QelIDrwTextStyle>;

/// An annotation that has a box, and may have a frame and leaders.
class QelIDrwAnnotationComponent : public virtual QelIDrwAnnotation {
  QEL_INTERFACE(QelIDrwAnnotationComponent, QelIDrwAnnotation);

 public:
  virtual void SetGlobalTextStyle(const QelIDrwTextStyle_var& style) = 0;
  virtual QelIDrwTextStyle_var GetGlobalTextStyle() = 0;
  virtual void SetOrientationReference(DftOrientationReference reference) = 0;
  virtual DftOrientationReference GetOrientationReference() = 0;
  /// The build of the feature: makes the annotation follow its links.
  virtual QelResult Build() = 0;
  /// Builds every leader.
  virtual void UpdateLeader() = 0;
  /// The frame around the whole annotation; empty when there is none.
  virtual QelHandle<QelIDrwAnnFrame> GetGlobalFrame() = 0;
  /// Takes the frame in place of the present one, which is deleted; empty for none.
  virtual void SetGlobalFrame(const QelHandle<QelIDrwAnnFrame>& frame) = 0;
  /// The corners of the box as drawn, in view coordinates.
  virtual void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                          QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) = 0;
  virtual QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) = 0;
  virtual QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) = 0;
};
using QelIDrwAnnotationComponent_var = QelHandle<QelIDrwAnnotationComponent>;
