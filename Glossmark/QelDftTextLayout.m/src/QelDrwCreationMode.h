#pragma once

/// The creation mode that the primitives of a text take, by the version of its annotation: it
/// picks the generation of the fonts' outlines and spacing.
inline constexpr int kFirstVersionWithCreationMode = 6;
/// From this creation mode on, TrueType fonts are neither scaled nor slanted.
inline constexpr int kFirstCreationMode = 18000;
/// Of a text marked for linking, in place of the first creation mode.
inline constexpr int kLinkingCreationMode = 18300;

/// 0 before `kFirstVersionWithCreationMode`.
constexpr int QelDrwCreationModeOf(int version, bool markedForLinking = false) {
  constexpr struct {
    int firstVersion;
    int mode;
  } kModes[] = {{10, 21000}, {8, 20000}, {kFirstVersionWithCreationMode, kFirstCreationMode}};
  for (const auto [firstVersion, mode] : kModes) {
    if (version < firstVersion) continue;
    return mode == kFirstCreationMode && markedForLinking ? kLinkingCreationMode : mode;
  }
  return 0;
}
