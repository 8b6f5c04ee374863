#pragma once

#include <optional>
#include <vector>

#include "platform/annotation/QelIAnnLeadersAnchor.h"

class QelIProperty;

/// The property "DeltaValueModes": per anchor, what its stored delta is measured in.
class QEL_API QelDrwAnnotDeltaValueModesToolbox {
 public:
  using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

  static constexpr int kFirstVersionWithoutViewScale = 6;

  /// The mode of every anchor of an annotation that lacks the property.
  static constexpr Mode DefaultMode(int annotationVersion) {
    return annotationVersion >= kFirstVersionWithoutViewScale ? Mode::WithoutViewScale
                                                              : Mode::WithViewScale;
  }

  static bool IsDeltaValueModesPropDefine(const QelIProperty& properties);
  /// Nothing when the property is absent or is no sequence.
  static std::optional<std::vector<Mode>> GetDeltaValueModesProp(const QelIProperty& properties);
  /// The mode of one anchor, counted from 1: the default of the version without the property, and
  /// `WithoutViewScale` beyond its end.
  static Mode GetDeltaValueModesProp(const QelIProperty& properties, int annotationVersion,
                                     int index);
  static void SetDeltaValueModesProp(QelIProperty& properties, const std::vector<Mode>& modes);

  /// The delta of an anchor of the annotation as a length in its view.
  static double GetDeltaWithoutViewScale(QelBaseUnknown* annotation,
                                         const QelAnnLeaderAnchor& anchor);
};
