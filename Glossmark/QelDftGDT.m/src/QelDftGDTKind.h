#pragma once

#include "QelDftKindDescription.h"

/// A tolerance frame: its texts lie in boxes of its own, it is isolated as a frame and styled by
/// the standard's "Tolerance". Its anchors follow its cells; its style keeps its own paths.
inline constexpr QelDftKindDescription kGDTKind{
    .frame = {},
    .applicationZones = {},
    .isolateType = QelDrwAnnotationType::GDT,
    .leaderAnchorCount = {},
    .style = {.type = "Tolerance", .defaultAnchorCode = {}, .paths = {}},
    .text = {},
};
