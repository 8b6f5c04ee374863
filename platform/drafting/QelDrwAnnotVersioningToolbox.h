#pragma once

#include "platform/object/QelObject.h"

/// The versions that new elements are stamped with. An element keeps the look of its version.
struct QelDrwCurrentVersions {
  int annotation = 30;
  int leader = 15;
  int component = 64210;
};

struct QEL_API QelDrwAnnotVersioningToolbox {
  static int GetCurrentAnnotVersion() { return Current().annotation; }
  static int GetCurrentLeaderVersion() { return Current().leader; }
  /// Whether the texts of a feature are drawn with linked font collections.
  static bool IsMarkedForTTCLinking(QelBaseUnknown* feature);

  // For hosts and tests.

  /// `QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, 9);` makes the
  /// elements of an older document.
  static QelDrwCurrentVersions& Current();
  static void MarkForTTCLinking(QelBaseUnknown* feature);
};

/// The version number of the kinds that store no annotation version.
struct QEL_API QelDrwAnnComponentServices {
  /// 0 when the annotation was never stamped.
  static int GetVersionNumber(QelBaseUnknown* annotation);
  static QelResult SetCurrentVersionNumber(QelBaseUnknown* annotation);
};
