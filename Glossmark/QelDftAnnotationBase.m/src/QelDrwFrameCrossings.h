#pragma once

// Which stretches of a leader lie inside a frame. A place on a leader is the number of a point,
// counted from 1, plus the fraction of the way to the next.

#include <optional>
#include <span>
#include <vector>

#include "Glossmark.h"

#include "platform/drafting/QelDrwFrameType.h"
#include "platform/math/QelMath2D.h"

/// The places, in ascending pairs, between which the leader is hidden. Only rectangular and round
/// frames hide anything; `contour` has the corners of a round one's box. None without a point, or
/// with fewer than three corners.
GLOSSMARK_API std::optional<std::vector<double>> ComputeFrameCrossings(
    std::span<const QelMathPoint2D> leader, std::span<const QelMathPoint2D> contour,
    QelDrwFrameType frameType);

/// The union of two lists of hidden stretches, in ascending pairs.
GLOSSMARK_API std::vector<double> MergeInterruptions(std::span<const double> gaps,
                                                     std::span<const double> crossings);
