// What every annotation answers, unless its kind binds something else, and needs no base for.

#include "platform/annotation/AnnotationParts.h"
#include "platform/annotation/QelDrwElementAdapter.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelSpecTransaction.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

/// A link sees an annotation as its position, turned with it.
class AnnotationLinkTarget : public virtual QelIDrwLinkTarget {
  QEL_CLASS(AnnotationLinkTarget, QelBaseUnknown);

 public:
  QelDrwShape GetShape() override {
    const QelIDrwAnnotation_var annotation = this;
    QelMathPoint2D position;
    annotation->GetPosition(position.x, position.y);
    // The shape is given in the view's coordinates, so a sheet-oriented annotation has its view's
    // angle taken off: an orientation of 90 degrees in a view turned by 30 gives a point turned by
    // 60. For other annotations the reference angle is 0.
    const double angle = annotation->GetOrientation() - ReferenceAngleOf(this);
    return QelDrwShape::Point(position, angle * QelDegreeToRadian);
  }
};

// Brings the display back in step with attributes that undo or redo has changed. The modify event
// goes out even if the refresh fails or the annotation has no text properties.
class AnnotationUndoListener : public virtual QelISpecUndoListener {
  QEL_CLASS(AnnotationUndoListener, QelBaseUnknown);

 public:
  void AfterUndoRedo() override {
    const QelIDrwTextProperties_var properties = this;
    if (properties) QelIgnoreResult(properties->Refresh(kRefreshAndUpdate));
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }

 private:
  static constexpr int kRefreshAndUpdate = 0;
};

}  // namespace

void QelAnnDrwElementAdapter::AdjustForPaste(const QelISpecObject_var& target) {
  const QelIView_var view = GetViewFromTarget(target);
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  // The view must have accepted the annotation first: without a view, a dress-up or a successful
  // add, nothing is reconnected or redrawn.
  if (!dressUp || QelFailed(dressUp->AddAnnotation(this))) return;
  ReconnectForPaste();
  RebuildAndRedraw(this);
}

QelResult QelAnnDrwElementAdapter::GetPointedElements(QelListValQelBaseUnknown_var& elements,
                                                      QelListValQelBaseUnknown_var& links) {
  // Links may belong to parts at any depth, such as leaders, so the whole tree is searched. The
  // first failure ends the search and leaves in the lists what was already added.
  for (const QelIDrwAssociativeReference_var link : FeatureAndParts(this)) {
    QEL_TRY(AddPointedElements(link, elements, links));
  }
  return kQelOk;
}

QEL_BIND("DrwAnnotation", QelIDrwElement, QelAnnDrwElementAdapter);
QEL_BIND("DrwAnnotation", QelIDrwLinkTarget, AnnotationLinkTarget);
QEL_BIND("DrwAnnotation", QelISpecUndoListener, AnnotationUndoListener);
