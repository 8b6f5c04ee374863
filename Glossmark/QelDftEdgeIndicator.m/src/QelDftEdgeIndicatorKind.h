#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// An editor lets a leader's symbol apply to either zone.
inline constexpr int kEdgeIndicatorZones[] = {0, 1};

/// However many leaders it has, they leave from one anchor.
inline constexpr int kEdgeIndicatorLeaderAnchors = 1;

/// The leaders' delta when neither the indicator nor its style gives one.
inline constexpr double kEdgeIndicatorLeaderDelta = 3.0;

/// Stamps `version` through the indicator's model.
QelResult QelStampEdgeIndicatorVersion(QelBaseUnknown& indicator, int version);

/// What an edge indicator only answers: no frame, no isolation type of its own, one leader anchor
/// whose leaders have no standard behaviour, and its style, which anchors on the symbol by
/// default.
inline constexpr QelDftKindDescription kEdgeIndicatorKind{
    .type = QelDrwAnnotationType::EdgeIndicator,
    .applicationZones = true,
    .applicationZoneList = kEdgeIndicatorZones,
    .style = {.type = "IndicatorEdge",
              .defaultAnchorCode = static_cast<int>(QelDrwAnchorType::Symbol),
              .leaderDelta = kEdgeIndicatorLeaderDelta},
    .leaders = {.standardBehavior = kQelNotImplemented},
    .upgrade = {.stampVersion = QelStampEdgeIndicatorVersion},
};

/// The slots of an indicator's texts, from 1.
inline constexpr int kEdgeIndicatorSlots = 5;
/// A stroke of the corner, per unit of the text height.
inline constexpr float kEdgeIndicatorStrokeRatio = 1.4285714F;
