#pragma once

#include "QelDftKindDescription.h"

/// A table: styled by the standard's "Table". Its anchors, its leaders and its isolation are
/// computed by its own extensions.
inline constexpr QelDftKindDescription kTableKind{.style = {.type = "Table"}};
