#pragma once

// "Tag": the least annotation kind, made of the bases alone.

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "tests/support/Geometry.h"
#include "tests/support/Test.h"

constexpr int kTagAnchorCount = 3;

QelIDrwAnnotationComponent_var MakeTag(const QelIView_var& view, QelMathPoint2D position);
QelMathPoint2D PositionOf(const QelIDrwAnnotation_var& annotation);
