#pragma once

// What an element knows of the view that it lies in.

#include "platform/drafting/QelIView.h"

class QelIDrwEltInView : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwEltInView, QelBaseUnknown);

 public:
  /// The nearest view among the fathers; empty when there is none.
  virtual QelIView_var GetView() = 0;
};
using QelIDrwEltInView_var = QelHandle<QelIDrwEltInView>;

class QelIAnnEltInContext : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnEltInContext, QelBaseUnknown);

 public:
  /// The view; empty when there is none.
  virtual QelBaseUnknown_var GetContext() = 0;
  /// Of the make-up, in radians; 0 without one.
  virtual double GetAngle() = 0;
  /// Of the make-up, or the inverse of the ratio of a view in space; else 1.
  virtual double GetScale() = 0;
};
using QelIAnnEltInContext_var = QelHandle<QelIAnnEltInContext>;

/// Where an annotation stands in space: its point (u, v) is `plane(u, v) + offset * normal`.
class QelIAnn3DPosition : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnn3DPosition, QelBaseUnknown);

 public:
  /// That of its view in space; else the xy plane.
  virtual QelMathPlane GetPlane() = 0;
  virtual double GetOffset() = 0;
  virtual void SetOffset(double offset) = 0;
};
using QelIAnn3DPosition_var = QelHandle<QelIAnn3DPosition>;

/// Answered by an annotation that decides its mirroring itself. The platform binds it to none.
class QelIAnnMirrorable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnMirrorable, QelBaseUnknown);

 public:
  virtual QelDftMirror GetMirror() = 0;
};
using QelIAnnMirrorable_var = QelHandle<QelIAnnMirrorable>;
