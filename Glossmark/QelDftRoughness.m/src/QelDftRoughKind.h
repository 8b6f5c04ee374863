#pragma once

#include "QelDftKindDescription.h"

/// A roughness symbol: styled by the standard's "RoughnessSymbol", isolated as a roughness symbol,
/// and its editor offers the application zones of leaders.
inline constexpr QelDftKindDescription kRoughKind{
    .frame = {},
    .applicationZones = true,
    .isolateType = QelDrwAnnotationType::Roughness,
    .leaderAnchorCount = {},
    .style = {.type = "RoughnessSymbol", .defaultAnchorCode = {}, .paths = {}},
    .text = {},
};
