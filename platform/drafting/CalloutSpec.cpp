// The cut of a generated view, as the callouts of the view it was taken from see it.

#include "platform/drafting/QelIDrwCalloutSpec.h"

QelResult InfinitePlaneCalloutDefinition::GetPlane(QelMathPlane& plane) const {
  plane = plane_;
  return kQelOk;
}

QelResult MultiPlaneCalloutDefinition::GetPlane(QelMathPlane& plane) const {
  plane = plane_;
  return kQelOk;
}

QelResult MultiPlaneCalloutDefinition::GetVertices(QelList<QelMathPoint2D>& vertices) const {
  vertices = vertices_;
  return kQelOk;
}
