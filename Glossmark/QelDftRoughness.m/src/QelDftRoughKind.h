#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"

/// A roughness symbol: styled by the standard's "RoughnessSymbol", anchored on its symbol by
/// default, isolated as a roughness symbol, and its editor offers the application zones of leaders.
inline constexpr QelDftKindDescription kRoughKind{
    .frame = {},
    .applicationZones = true,
    .isolateType = QelDrwAnnotationType::Roughness,
    .leaderAnchorCount = {},
    .style = {.type = "RoughnessSymbol",
              .defaultAnchorCode = static_cast<int>(QelDrwAnchorType::Symbol),
              .paths = {}},
    .text = {},
};
