#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"

/// An editor lets a leader's symbol apply to either zone.
inline constexpr int kRoughZones[] = {0, 1};

/// Stamps `version` through the symbol's model.
QelResult QelStampRoughVersion(QelBaseUnknown& rough, int version);

/// A roughness symbol: styled by the standard's "RoughnessSymbol", anchored on its symbol by
/// default, isolated as a roughness symbol, and its editor offers the application zones of leaders.
/// Its leaders have neither a standard behaviour nor an anchor symbol.
inline constexpr QelDftKindDescription kRoughKind{
    .type = QelDrwAnnotationType::Roughness,
    .applicationZones = true,
    .applicationZoneList = kRoughZones,
    .isolateType = QelDrwAnnotationType::Roughness,
    .style = {.type = "RoughnessSymbol",
              .defaultAnchorCode = static_cast<int>(QelDrwAnchorType::Symbol),
              .leaderDelta = 5.0},
    .leaders = {.standardBehavior = kQelNotImplemented, .anchorSymbol = false},
    .upgrade = {.stampVersion = QelStampRoughVersion},
};
