#pragma once

// The environment switches of the library that are read once, when it is loaded.

/// "Qel_DTLDL_LA": every annotation keeps the colours of its texts, frame and leaders apart,
/// whatever its version.
bool IsSeparateColorsSwitchSet();

/// Whether an annotation of that version keeps those colours apart.
inline bool HasSeparateColors(int annotationVersion) {
  constexpr int kFirstVersionWithSeparateColors = 27;
  return annotationVersion >= kFirstVersionWithSeparateColors || IsSeparateColorsSwitchSet();
}
