#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"

/// The frames that its own text properties offer: a rectangle around the whole text.
inline constexpr QelDrwFrameType kCoordDimensionFrameTypes[] = {QelDrwFrameType::Rectangle};

/// The anchor and orientation keys stand at the top level of the style.
inline constexpr QelDftStylePath kCoordDimensionStylePaths[] = {
    {"AnchorPoint", ""},         {"ApplyScale", "Font.ApplyScale"},
    {"Display", "Display"},      {"DisplayUnit", "DisplayUnit"},
    {"OrientationAndAngle", ""}, {"Blanking", "Font"}};

/// A coordinate dimension: a text in a rectangle around the whole of it, with one leader anchor.
/// Its editor, its frame's fill and margin and its selections are those of a text.
inline constexpr QelDftKindDescription kCoordDimensionKind{
    .type = QelDrwAnnotationType::CoordDimension,
    .isolateType = QelDrwAnnotationType::CoordDimension,
    .leaderAnchorCount = 1,
    .style = {.type = "CoordinateDimension", .paths = kCoordDimensionStylePaths},
    // The kind fixes its character spacing, whose integer form counts ten-thousandths where a
    // text's counts hundred-thousandths (callers read 2000 for 0.2), and a line spacing that
    // follows the size of the characters.
    .text = {.classValues = {.expansion = {{.value = 0.2, .codesPerUnit = 10000}},
                             .lineSpacingMode = 1,
                             .lineSpacing = {{.perSize = 0.4, .base = 3.5}}}},
    .leaders = {.standardBehavior = kQelClassValue},
};

/// What else a coordinate dimension only answers.
struct QelDftCoordDimensionFacts {
  /// Rules and formulas know coordinate dimensions by the name of the earlier type.
  std::string_view knowledgeType = DfDrwCoordDimension;
  std::string_view annotationTypeName = "AnnCoordDimension";
  std::string_view formatProperty = "DftCoordDimFormatProperty";
  QelDrwAnchorType anchorTypes[1] = {QelDrwAnchorType::CapAndBaseline};
};

inline constexpr QelDftCoordDimensionFacts kCoordDimensionFacts{};

/// The configuration under which a dimension of `version` writes its values: from version 15 on,
/// a value that rounds to zero carries no sign.
constexpr int QelCoordDimensionConfiguration(int version) {
  constexpr int kFirstVersionOfRelease15 = 15;
  return version < kFirstVersionOfRelease15 ? kQelAnnConfigurationOfRelease14
                                            : kQelAnnConfigurationOfRelease15;
}
