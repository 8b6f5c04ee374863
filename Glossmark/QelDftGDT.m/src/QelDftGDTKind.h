#pragma once

#include "QelDftKindDescription.h"

/// A tolerance frame: its texts lie in boxes of its own, it is isolated as a frame and styled by
/// the standard's "Tolerance".
inline constexpr QelDftKindDescription kGDTKind{
    .isolateType = QelDrwAnnotationType::GDT,
    .style = {.type = "Tolerance"},
};
