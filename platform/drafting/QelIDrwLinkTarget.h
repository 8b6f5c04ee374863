#pragma once

#include "platform/drafting/QelDrwShape.h"
#include "platform/object/QelObject.h"

/// A feature that associative links can follow: geometry, a ditto or an annotation.
class QelIDrwLinkTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwLinkTarget, QelBaseUnknown);

 public:
  /// In the coordinates of its view.
  virtual QelDrwShape GetShape() = 0;
};
using QelIDrwLinkTarget_var = QelHandle<QelIDrwLinkTarget>;

/// Whether a link can follow the element: it is a link target, it is not deleted, and its shape
/// lies where a sheet can show it. Any other element gives a link no place to keep.
inline bool QelIsFollowable(QelBaseUnknown* element) {
  const QelIDrwLinkTarget_var target = element;
  return target && !element->IsNull() && target->GetShape().IsAdmissible();
}
