#pragma once

#include <string_view>

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/drafting/QelDrwFrameType.h"

/// What a coordinate dimension only answers, whoever asks: its frames, its refusals, its style and
/// its other fixed values.
struct QelDftCoordDimensionDescription {
  struct StylePath {
    std::string_view name;
    std::string_view path;
  };

  std::string_view lateType = DfDftCoordDimension;
  std::string_view previousLateType = DfDrwCoordDimension;
  std::string_view styleType = "CoordinateDimension";
  /// The anchor and orientation keys stand at the top level of the style.
  StylePath stylePaths[6] = {{"AnchorPoint", ""},         {"ApplyScale", "Font.ApplyScale"},
                             {"Display", "Display"},      {"DisplayUnit", "DisplayUnit"},
                             {"OrientationAndAngle", ""}, {"Blanking", "Font"}};
  /// Only around the whole text.
  QelDrwFrameType frameTypes[1] = {QelDrwFrameType::Rectangle};
  QelDrwAnchorType anchorTypes[1] = {QelDrwAnchorType::CapAndBaseline};
  QelDrwAnnotationType isolationType = QelDrwAnnotationType::CoordDimension;
  int anchorCount = 1;
  /// Rules and formulas know coordinate dimensions by the name of the earlier type.
  std::string_view knowledgeType = DfDrwCoordDimension;
  std::string_view annotationTypeName = "AnnCoordDimension";
  std::string_view formatProperty = "DftCoordDimFormatProperty";
  /// The character spacing, which the kind fixes: as a real and in hundred-thousandths.
  double expansion = 0.2;
  int expansionCode = 2000;
  /// The line spacing follows the size of the characters.
  double lineSpacingPerSize = 0.4;
  double lineSpacingBase = 3.5;
  /// Text parameter 5, the line spacing mode, which the kind fixes.
  int lineSpacingMode = 1;
};

inline constexpr QelDftCoordDimensionDescription kQelDftCoordDimension{};
