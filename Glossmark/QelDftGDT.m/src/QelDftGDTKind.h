#pragma once

#include "QelDftKindDescription.h"

/// Stamps `version` through the frame's model.
QelResult QelStampGDTVersion(QelBaseUnknown& frame, int version);

/// A tolerance frame: its texts lie in boxes of its own, it is isolated as a frame and styled by
/// the standard's "Tolerance". Its anchors follow its cells; its style keeps its own paths.
inline constexpr QelDftKindDescription kGDTKind{
    .type = QelDrwAnnotationType::GDT,
    .isolateType = QelDrwAnnotationType::GDT,
    .style = {.type = "Tolerance"},
    .upgrade = {.stampVersion = QelStampGDTVersion},
};
