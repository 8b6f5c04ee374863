#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/feature/QelSpecObjectExt.h"

/// The base of the main extension of every annotation: position, orientation, their associative
/// links, and moves. It keeps no state, as several extensions of one feature may derive from it,
/// and reaches what a kind overrides by a query. Once the feature is deleted, every operation that
/// answers a code answers `kQelFail`.
class QEL_API QelDrwAnnotation : public QelSpecObjectExt,
                                 public virtual QelIDrwAnnotation,
                                 public virtual QelIMove2D,
                                 public virtual QelIDftEquivMatrixForExplode {
  QEL_CLASS(QelDrwAnnotation, QelSpecObjectExt);

 public:
  /// Follows the associative position and orientation, and deletes those whose element is gone.
  QelResult Build() override;
  void remove(int flag) override;

  void InitPosition(double x, double y, double angle) override;
  void GetPosition(double& x, double& y) override;
  void SetPosition(double x, double y) override;
  void Move(double dx, double dy) override;
  double GetOrientation() override;
  void SetOrientation(double angle) override;
  void Rotate(double angle) override;

  QelResult GetAssociativePosition(QelBaseUnknown_var& element) override;
  QelResult GetAssociativePosition(QelHandle<QelIDrwAssociativePosition>& position) override;
  QelResult SetAssociativePosition(QelBaseUnknown* element) override;
  QelResult SetAssociativePosition(const QelHandle<QelIDrwAssociativePosition>& position) override;
  QelResult GetAssociativeOrientation(
      QelHandle<QelIDrwAssociativeOrientation>& orientation) override;
  QelResult GetAssociativeOrientation(QelBaseUnknown_var& element) override;
  QelResult SetAssociativeOrientation(
      const QelHandle<QelIDrwAssociativeOrientation>& orientation) override;
  QelResult SetAssociativeOrientation(QelBaseUnknown* element) override;

  QelResult BeforeMove() override;
  /// Moves the position and turns the annotation; the tips of its leaders stay.
  void Move(const QelMathTransformation2D& transformation) override;
  QelResult AfterMove() override;
  QelListValQelBaseUnknown_var GetMovable() override;

  /// Deletes the links of the annotation and its leaders, which cannot follow out of a ditto.
  QelResult BeforeEquivMove() override;
  /// Transforms the annotation with its leaders and scales it.
  QelResult EquivMove(const QelMathTransformation2D& transformation) override;
  QelResult AfterEquivMove() override;

 protected:
  /// Whether `EquivMove` may apply the map: `kQelFail` once deleted, `kQelInvalidArg` for a map
  /// that cannot be applied or that takes the position or a point of a leader where no sheet can
  /// show it. A kind that writes anything before the base's move asks this first.
  QelResult CheckEquivMove(const QelMathTransformation2D& transformation);
  /// Takes over the angle, in degrees and in the axes of the view, that an associative orientation
  /// gives.
  void ManageOrientableImpact(double angle);
  /// Turns the angle of the element that is followed into that of the annotation. The base keeps
  /// it readable, within (-90, 90] on the sheet, whatever the kind of the impact: the type of the
  /// associative orientation.
  virtual void DoGetAngleForOrientableImpact(int kind, double& angle);
  /// Multiplies the size of the annotation's texts. With `onlyIfScaled`, an annotation whose scale
  /// mode is 0 stays as it is.
  virtual QelResult ApplySpecificScale(double scale, bool onlyIfScaled);
};
