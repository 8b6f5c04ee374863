#pragma once

// The plain contents of a view.

#include <span>

#include "platform/drafting/QelIAnnImageStreamEditor.h"
#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/drafting/QelIView.h"

class QelPixelImage;

inline constexpr char DfDrwGeometry[] = "DrwGeometry";
inline constexpr char DfDrwDitto[] = "DrwDitto";

/// A point, a segment or a circle. Its colour, line type and width are graphic properties.
class QelIDrwGeometry : public virtual QelIDrwLinkTarget {
  QEL_INTERFACE(QelIDrwGeometry, QelIDrwLinkTarget);

 public:
  /// Sends a modify event; the links that follow it do so at their next build.
  virtual void SetShape(const QelDrwShape& shape) = 0;
};
using QelIDrwGeometry_var = QelHandle<QelIDrwGeometry>;

/// Answered by views. What it makes joins the view; a deleted view makes nothing.
class QelIDrwGeometryFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwGeometryFactory, QelBaseUnknown);

 public:
  virtual QelIDrwGeometry_var CreateGeometry(const QelDrwShape& shape) = 0;
  /// Nothing when `detail` is no detail, or would come to show itself.
  virtual QelI2DDitto_var CreateDitto(const QelIView_var& detail,
                                      const QelMathTransformation2D& transformation) = 0;
};
using QelIDrwGeometryFactory_var = QelHandle<QelIDrwGeometryFactory>;

/// Whether a point may be picked on the element: the view itself, at no element of it, or an
/// element that a link can follow (`QelIsFollowable`). Neither the sheet nor a deleted element
/// is.
inline bool QelIsPointable(QelBaseUnknown* element) {
  if (!element || element->IsNull()) return false;
  return QelAnswers<QelIView>(element) || QelIsFollowable(element);
}

/// Makes images, with their bottom left corner at the origin. They lie in no view, so that only the
/// frame that is given one shows it.
struct QEL_API QelAnnImageStreamFactory {
  static QelIAnnImageStreamEditor_var CreateRasterImage(const QelIContainer_var& container,
                                                        const QelPixelImage& image);
  /// Of segments, two points for each.
  static QelIAnnImageStreamEditor_var CreateVectorImage(const QelIContainer_var& container,
                                                        std::span<const QelMathPoint2D> segments);
};
