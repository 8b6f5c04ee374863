#pragma once

#include <span>
#include <vector>

#include "Glossmark.h"
#include "QelDftGDTAnchorDirections.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/visu/Qel2DRep.h"

class QelIDftAnnDataFromStd;
class QelIDftGDT;

/// The indicators drawn beside the rows of a frame.
struct QelDftGDTIndicatorSetResult {
  /// None when the frame has no indicator to draw.
  QelRef<Qel2DRep> rep;
  /// The rows' part of the outline, moved out to pass outside the indicators.
  std::vector<QelMathPoint2D> outline;
  /// Where leaders attach to the indicators, after the frame's own cells.
  std::vector<QelMathPoint2D> anchors;
};

/// Draws the indicators of the frame's rows beside `rowsOutline`, the right-hand outline of the
/// rows (two points per row, from the top down).
QelDftGDTIndicatorSetResult QelDftGDTBuildIndicatorSet(QelIDftGDT& frame,
                                                       std::span<const QelMathPoint2D> rowsOutline,
                                                       float textHeight,
                                                       const QelIDftAnnDataFromStd& standard,
                                                       const QelDrwComplexTextVisuData& visuData);

/// What the frame's row (from 1) carries beside it. Failed reads are logged and count as nothing.
QelDftGDTRowIndicators QelDftGDTReadRowIndicators(QelIDftGDT& frame, int row);
