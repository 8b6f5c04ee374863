#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"

/// Where a callout's style keeps the settings of its texts: the anchor and the orientation at its
/// root, the blanking and the scale with the font. The units have no place there.
inline constexpr QelDftStylePath kCalloutTextStylePaths[] = {{"AnchorPoint", ""},
                                                             {"OrientationAndAngle", ""},
                                                             {"Blanking", "Font"},
                                                             {"ApplyScale", "Font.ApplyScale"},
                                                             {"Display", "Display"}};

/// Only the anchors on the text's own box.
inline constexpr QelDrwAnchorType kCalloutTextAnchorTypes[] = {QelDrwAnchorType::Text};

/// A callout's text takes the style of a text, without leaders, and any frame around it whole. Its
/// leaders are the callout's.
inline constexpr QelDftKindDescription kCalloutTextKind{
    .style = {.type = "Text", .paths = kCalloutTextStylePaths, .leaders = false},
    .leaders = {.own = false},
};
