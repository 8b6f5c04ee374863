#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"

inline constexpr QelDrwFrameType kBalloonFrameTypes[] = {
    QelDrwFrameType::None, QelDrwFrameType::Circle, QelDrwFrameType::FixedCircle};

/// That of a text, without the display of units.
inline constexpr QelDftStylePath kBalloonStylePaths[] = {{"AnchorPoint", "Text"},
                                                         {"ApplyScale", "Text.ApplyScale"},
                                                         {"Display", "Text.Display"},
                                                         {"OrientationAndAngle", "Text"},
                                                         {"Blanking", "Text"}};

inline constexpr QelDrwTextProperty kBalloonRefusedProperties[] = {QelDrwTextProperty::Kerning};

/// A balloon: a text in a circle, or in no frame, whose frame has a fill but no margin. It has one
/// leader anchor, its centre, and a text formatted as a whole that does not kern.
inline constexpr QelDftKindDescription kBalloonKind{
    .type = QelDrwAnnotationType::Balloon,
    .frame = {.fill = true, .margin = false, .types = kBalloonFrameTypes},
    .applicationZones = false,
    .isolateType = QelDrwAnnotationType::Balloon,
    .leaderAnchorCount = 1,
    .style = {.type = "Balloon",
              .defaultAnchorCode = static_cast<int>(QelDrwAnchorType::WithFrame),
              .paths = kBalloonStylePaths},
    .text = {.refusedProperties = kBalloonRefusedProperties, .wholeTextOnly = true},
};
