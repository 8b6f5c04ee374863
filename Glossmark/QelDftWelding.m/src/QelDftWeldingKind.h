#pragma once

#include "QelDftKindDescription.h"

/// A welding symbol: styled by the standard's "WeldingSymbol"; its leaders share one anchor, and
/// an isolated leader has no type of the symbol's to keep.
inline constexpr QelDftKindDescription kWeldingKind{
    .type = QelDrwAnnotationType::Welding,
    .leaderAnchorCount = 1,
    .style = {.type = "WeldingSymbol"},
};
