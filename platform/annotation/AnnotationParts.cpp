/*
 * Walks the tree of parts under a feature, rebuilds a feature and announces the change, and works
 * out how far sheet orientation turns an annotation from its view.
 */
#include "platform/annotation/AnnotationParts.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/visu/QelIModelEvents.h"

QelListValQelISpecObject_var FeatureAndParts(const QelISpecObject_var& feature) {
  QelListValQelISpecObject_var parts;
  if (feature) parts.Append(feature);
  // The list is its own queue: children are appended while it is walked, so the size must be read
  // again at each turn. A null feature gives an empty list.
  for (int next = 1; next <= parts.Size(); ++next) {
    for (QelISpecObject_var& child : parts[next]->ListComponents()) parts.Append(std::move(child));
  }
  return parts;
}

void RebuildAndRedraw(const QelISpecObject_var& feature) {
  if (feature.IsNull()) return;
  QelIgnoreResult(feature->Build());
  QelDfsVisuEventsToolbox::DispatchModify(feature.Get());
}

double ViewAngleOf(QelBaseUnknown* annotation) {
  const QelIAnnEltInContext_var context = annotation;
  return context ? context->GetAngle() * QelRadianToDegree : 0;
}

double ReferenceAngleOf(QelBaseUnknown* annotation) {
  const QelIDrwAnnotationComponent_var component = annotation;
  return component && IsSheetOriented(component->GetOrientationReference())
             ? ViewAngleOf(annotation)
             : 0;
}
