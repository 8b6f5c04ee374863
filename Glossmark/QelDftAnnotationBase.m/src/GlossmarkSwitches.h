#pragma once

// The environment switches of the library that are read once, when it is loaded.

/// "Qel_DTLDL_LA": every annotation keeps the colours of its texts, frame and leaders apart,
/// whatever its version.
bool IsSeparateColorsSwitchSet();
