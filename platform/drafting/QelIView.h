#pragma once

// Views, and what they consist of. Their elements are given in view coordinates.

#include "platform/feature/QelISpecObject.h"
#include "platform/math/QelMath3D.h"
#include "platform/math/QelMathTransformation2D.h"

class QelISheet;

inline constexpr char DfView[] = "View";
inline constexpr char DfDrwDetail[] = "DrwDetail";
/// A view that stands in space.
inline constexpr char DfViewNalt[] = "ViewNalt";
inline constexpr std::string_view kQelViewTypes[] = {DfView, DfDrwDetail, DfViewNalt};
/// The root of a view's contents as another application shows them, a view of its own kind.
inline constexpr char DfDifViewRoot[] = "DifViewRoot";

/// The annotations of a view, whose father it is. Adding or deleting one takes constant time.
class QelIDrwDressUp : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwDressUp, QelBaseUnknown);

 public:
  /// Takes the feature from its former father. It is shown from now on, but not announced.
  virtual QelResult AddAnnotation(const QelBaseUnknown_var& annotation) = 0;
  virtual QelResult AddArrow(const QelBaseUnknown_var& arrow) = 0;
  /// Oldest first.
  virtual QelListValQelISpecObject_var ListAnnotations() = 0;
  virtual QelListValQelISpecObject_var ListArrows() = 0;
};
using QelIDrwDressUp_var = QelHandle<QelIDrwDressUp>;

/// What a view shows. The types 1 to 11 and 16 are those of views projected or cut from the model,
/// on which a callout may stand; the others are only named by their number.
enum class QelViewType : int { Main = 0, Front = 1, Background = 13 };

/// An element of the model, as a view that is generated from it designates it.
class QelIDftModelElement : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftModelElement, QelBaseUnknown);

 public:
  /// The object of the model that the element stands for; empty when there is none.
  virtual QelISpecObject_var GetModelObject() = 0;
};
using QelIDftModelElement_var = QelHandle<QelIDftModelElement>;

/// Answered by the three late types above.
class QelIView : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIView, QelBaseUnknown);

 public:
  /// Empty for a view that is on no sheet.
  virtual QelHandle<QelISheet> GetSheet() = 0;
  virtual QelViewType GetViewType() = 0;
  virtual void SetViewType(QelViewType type) = 0;
  /// Empty once the view is deleted.
  virtual QelIDrwDressUp_var GetDressUp() = 0;
  /// Adds what is no annotation (a curve, an image or a ditto) and announces it.
  virtual QelResult AddGeometry(const QelBaseUnknown_var& element) = 0;
  virtual QelListValQelISpecObject_var ListGeometry() = 0;
  /// The generation state: 0 when the view shows its source element as that now is, 1 when the
  /// view must be generated again. A view generated from nothing is up to date.
  virtual int GetGenerationState() = 0;
  /// The element that the view is generated from, which answers `QelIDftModelElement`; empty for
  /// a view generated from nothing.
  virtual QelBaseUnknown_var GetSourceElement() = 0;
};
using QelIView_var = QelHandle<QelIView>;

/// The place of a view on its sheet. A change rebuilds the annotations of the view.
class QelIDftViewMakeUp : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftViewMakeUp, QelBaseUnknown);

 public:
  virtual QelIView_var GetView() = 0;
  virtual QelMathPoint2D GetPosition() = 0;
  virtual void SetPosition(QelMathPoint2D position) = 0;
  virtual double GetScale() = 0;
  virtual void SetScale(double scale) = 0;
  /// In radians.
  virtual double GetAngle() = 0;
  virtual void SetAngle(double angle) = 0;
  /// From view to sheet coordinates.
  virtual QelMathTransformation2D GetTransformation() = 0;
};
using QelIDftViewMakeUp_var = QelHandle<QelIDftViewMakeUp>;

enum class QelDftMirror : int {
  /// Ask the view.
  Undecided = 0,
  None = 1,
  LeftToRight = 2,
  UpsideDown = 3,
  Both = 4,
};

/// How a view that stands in space is seen. Such a view has no make-up.
class QelIDft3DViewContext : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDft3DViewContext, QelBaseUnknown);

 public:
  /// The factor by which annotations are enlarged. It is stored unchecked, as is the mirror.
  virtual double GetRatio() = 0;
  virtual void SetRatio(double ratio) = 0;
  /// Whether annotations are mirrored. Fails for a deleted view.
  virtual QelResult IsMirrored(bool& mirrored) = 0;
  /// The mirroring that makes annotations readable from the viewer's side.
  virtual QelResult GetMirror(QelDftMirror& mirror) = 0;
  virtual void SetMirror(QelDftMirror mirror) = 0;
  virtual QelMathPlane GetPlane() = 0;
  virtual void SetPlane(const QelMathPlane& plane) = 0;
};
using QelIDft3DViewContext_var = QelHandle<QelIDft3DViewContext>;

/// Marks a detail: a view without make-up that is shown through dittos.
class QelI2DDetail : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelI2DDetail, QelBaseUnknown);
};
using QelI2DDetail_var = QelHandle<QelI2DDetail>;

/// An instance of a detail in a view.
class QelI2DDitto : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelI2DDitto, QelBaseUnknown);

 public:
  virtual QelIView_var GetDetail() = 0;
  /// From the detail to the view. The length of its first axis is the scale of the ditto.
  virtual QelMathTransformation2D GetTransformation() = 0;
  virtual void SetTransformation(const QelMathTransformation2D& transformation) = 0;
};
using QelI2DDitto_var = QelHandle<QelI2DDitto>;

/// The leaders of a locked view do not follow their links.
class QelIDrwLock : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwLock, QelBaseUnknown);

 public:
  virtual bool IsLocked() = 0;
  virtual void SetLocked(bool locked) = 0;
};
using QelIDrwLock_var = QelHandle<QelIDrwLock>;

/// Marks a callout, the father of its texts.
class QelIDrwCallout : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwCallout, QelBaseUnknown);
};
using QelIDrwCallout_var = QelHandle<QelIDrwCallout>;
