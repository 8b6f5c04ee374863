#pragma once

// Private to the annotation bases. Each function takes any part of a feature.

#include "platform/feature/QelISpecObject.h"

/// The feature, then all that it aggregates at any depth, fathers before their children.
QelListValQelISpecObject_var FeatureAndParts(const QelISpecObject_var& feature);

/// Runs the build of the feature's own kind and sends the generic modify event.
void RebuildAndRedraw(const QelISpecObject_var& feature);

/// The angle of the annotation's view on its sheet, in degrees.
double ViewAngleOf(QelBaseUnknown* annotation);
/// What the annotation's orientation exceeds its angle in the view by, in degrees.
double ReferenceAngleOf(QelBaseUnknown* annotation);
