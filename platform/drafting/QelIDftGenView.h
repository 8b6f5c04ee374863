#pragma once

// Views that are generated from a part in space: their axis system, the link to the part and the
// breaks that shorten what they show.

#include <memory>
#include <span>

#include "platform/drafting/QelIDrwConnector.h"
#include "platform/drafting/QelIView.h"

/// An axis system of the model.
class QelIMf3DAxisSystem : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIMf3DAxisSystem, QelBaseUnknown);

 public:
  virtual QelMathAxis GetAxis() = 0;
};
using QelIMf3DAxisSystem_var = QelHandle<QelIMf3DAxisSystem>;

/// Answered by views: the axis system in which the view shows the model, its first two axes
/// being those of the view, and the element of the model that the view is generated from.
class QelIDftAxisSysteme : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAxisSysteme, QelBaseUnknown);

 public:
  /// Empty for a view that is generated from nothing.
  virtual QelBaseUnknown_var GetLinkObject() = 0;
  virtual QelIMf3DAxisSystem_var GetAxisSystem() = 0;
};
using QelIDftAxisSysteme_var = QelHandle<QelIDftAxisSysteme>;

/// Answered by views: the plane of the view in the model, its origin and its first two axes, which
/// are of unit length and square to each other.
class QelISketch : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISketch, QelBaseUnknown);

 public:
  virtual QelResult GetAbsolutePosition(QelMathPoint& origin, QelMathVector& first,
                                        QelMathVector& second) = 0;
};
using QelISketch_var = QelHandle<QelISketch>;

/// What a generated view needs while it finds its way to the model. Its owner gives it to an
/// analyzer and takes it back.
struct QelDftGenContext {
  explicit QelDftGenContext(const QelBaseUnknown_var& = {}) {}
};

/// Tells where the elements that a view is generated from stand.
class QelIDftGenViewLinksAnalyzer : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftGenViewLinksAnalyzer, QelBaseUnknown);

 public:
  virtual void SetContext(std::unique_ptr<QelDftGenContext> context) = 0;
  virtual std::unique_ptr<QelDftGenContext> TakeContext() = 0;
  /// The placement of the link object in the model, in mode 1; fails without a context, or for an
  /// object that is no link of this view. `transformation` may be written all the same.
  virtual QelResult GetTransformation(const QelBaseUnknown_var& link, int mode,
                                      std::optional<QelMathTransformation3D>& transformation) = 0;
};
using QelIDftGenViewLinksAnalyzer_var = QelHandle<QelIDftGenViewLinksAnalyzer>;

/// The generation of a view.
class QelIDftGenView : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftGenView, QelBaseUnknown);

 public:
  /// The object that answers `QelIDftGenViewLinksAnalyzer`.
  virtual QelBaseUnknown_var GetGeneratedView() = 0;

  // What a host does to generate a view. Each has the view drawn again.

  virtual void SetAxis(const QelMathAxis& axis) = 0;
  /// Where the view's link object stands in the model; none removes the link.
  virtual void SetLinkTransformation(const std::optional<QelMathTransformation3D>& placement) = 0;
  /// Generates the view from an object of the model, a product for instance: the link object
  /// (made at the origin of the model when there is none) becomes that object's element, and the
  /// view is up to date.
  virtual void GenerateFrom(const QelBaseUnknown_var& model) = 0;
  /// 1 marks the view as to be generated again, 0 as up to date.
  virtual void SetGenerationState(int state) = 0;
  /// Cuts out the stretch of `length` that begins at `x`, in the view's coordinates as if it were
  /// whole; what lies beyond moves back by that length. A length of 0 mends the view.
  virtual void SetBreak(double x, double length) = 0;
  /// Shows cells of a part placed by `placement`: vertices, or edges from one vertex to the next.
  /// The connector is in the view's geometry.
  virtual QelIDrwConnector_var ShowVertices(std::span<const QelMathPoint> vertices,
                                            const QelMathTransformation3D& placement) = 0;
  virtual QelIDrwConnector_var ShowEdge(const QelMathPoint& start, const QelMathPoint& end,
                                        const QelMathTransformation3D& placement) = 0;
  /// A segment or a point in the plane of the view, which knows where it lies in the model.
  virtual QelBaseUnknown_var CreateSketchGeometry(const QelDrwShape& shape) = 0;
};
using QelIDftGenView_var = QelHandle<QelIDftGenView>;

/// Answered by views.
class QelIDftView : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftView, QelBaseUnknown);

 public:
  virtual QelIDftGenView_var GetGenView() = 0;
};
using QelIDftView_var = QelHandle<QelIDftView>;
