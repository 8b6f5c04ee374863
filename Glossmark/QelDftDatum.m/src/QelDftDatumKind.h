#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "QelDftKindDescription.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/system/QelResult.h"
#include "platform/visu/QelSymbolType.h"

/// How a datum answers for one property or one parameter of its text.
enum class QelDftDatumRoute : unsigned char {
  Kept,      ///< Held by the text: 0.
  Supplied,  ///< Fixed by the kind: `kQelClassValue`.
  Refused,   ///< `kQelNotImplemented`.
};

constexpr QelResult QelResultOf(QelDftDatumRoute route) {
  switch (route) {
    case QelDftDatumRoute::Kept:
      return kQelOk;
    case QelDftDatumRoute::Supplied:
      return kQelClassValue;
    default:
      return kQelNotImplemented;
  }
}

inline constexpr int kQelDatumPropertyCount = 19;   // Bold to kerning.
inline constexpr int kQelDatumParameterCount = 18;  // Sub-text frame to version.

/// What one of the two datum kinds, the datum feature and the datum target, only answers. The two
/// share every extension; each reads its own row, so that they cannot drift apart.
struct QelDftDatumKind {
  std::string_view lateType;
  /// The name of the annotation's type, and the knowledge type under which rules know it.
  std::string_view typeName;
  std::string_view knowledgeType;
  /// The routes of the text properties and of the text parameters, by their number.
  std::array<QelDftDatumRoute, kQelDatumPropertyCount> properties;
  std::array<QelDftDatumRoute, kQelDatumParameterCount> parameters;
  /// The message of a stored anchor code that the kind never writes.
  std::string_view badStoredAnchor;
  /// The frame the factory gives a new datum, and the family of its style.
  QelDrwFrameType frame;
  std::string_view styleFamily;
  /// The points offered to attach leaders: those around the frame.
  int pointsSelector;
  /// The number of sub-texts: the label, or the size and the reference.
  int subTextCount;
};

namespace qel_datum_detail {
using R = QelDftDatumRoute;
constexpr R K = R::Kept, S = R::Supplied, F = R::Refused;
}  // namespace qel_datum_detail

/// A datum feature: a label of one line, at most two characters unless the host's switch
/// "Qel_DFWithRect_LA" is set, in a square (or, under the switch, a rectangle).
inline constexpr QelDftDatumKind kDatumFeatureFacts{
    .lateType = DfDftDatumFeature,
    .typeName = "AnnDatumFeature",
    .knowledgeType = "DrwDatumFeature",
    // clang-format off
    //              b  i  ul ol st sb sp sz lf pl co fo fr ju fi cs tb ex ke
    .properties = {{qel_datum_detail::K, qel_datum_detail::K, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::K, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::K, qel_datum_detail::K,
                    qel_datum_detail::F, qel_datum_detail::K, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::S,
                    qel_datum_detail::F}},
    //              0  1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17
    .parameters = {{qel_datum_detail::F, qel_datum_detail::S, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::S, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::K, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::K, qel_datum_detail::K, qel_datum_detail::K}},
    // clang-format on
    .badStoredAnchor = "Invalid Anchor Point found",
    .frame = QelDrwFrameType::Square,
    .styleFamily = "DatumFeature",
    .pointsSelector = 2,
    .subTextCount = 1,
};

/// A datum target: its size, which may start with a diameter or a square symbol, over the
/// reference of its datum, split by the first line feed, in a circle.
inline constexpr QelDftDatumKind kDatumTargetFacts{
    .lateType = DfDftDatumTarget,
    .typeName = "AnnDatumTarget",
    .knowledgeType = "DrwDatumTarget",
    // clang-format off
    .properties = {{qel_datum_detail::K, qel_datum_detail::K, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::K, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::K, qel_datum_detail::K,
                    qel_datum_detail::F, qel_datum_detail::S, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::S,
                    qel_datum_detail::F}},
    .parameters = {{qel_datum_detail::F, qel_datum_detail::S, qel_datum_detail::S,
                    qel_datum_detail::F, qel_datum_detail::S, qel_datum_detail::S,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::K, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::F, qel_datum_detail::F, qel_datum_detail::F,
                    qel_datum_detail::K, qel_datum_detail::K, qel_datum_detail::K}},
    // clang-format on
    .badStoredAnchor = "Anchor point is not valid",
    .frame = QelDrwFrameType::ScoredCircle,
    .styleFamily = "DatumTarget",
    .pointsSelector = 4,
    .subTextCount = 2,
};

/// The anchor, orientation and blanking keys of a datum's style stand at its top level.
inline constexpr QelDftStylePath kDatumStylePaths[] = {{"AnchorPoint", ""},
                                                       {"ApplyScale", "Font.ApplyScale"},
                                                       {"Display", "Display"},
                                                       {"OrientationAndAngle", ""},
                                                       {"Blanking", "Font"}};

/// The frames that their own text properties offer.
inline constexpr QelDrwFrameType kDatumFeatureFrameTypes[] = {QelDrwFrameType::Square};
inline constexpr QelDrwFrameType kDatumFeatureFrameTypesWithRectangle[] = {
    QelDrwFrameType::Square, QelDrwFrameType::Rectangle};
inline constexpr QelDrwFrameType kDatumTargetFrameTypes[] = {QelDrwFrameType::ScoredCircle};

/// A datum anchors on its frame.
inline constexpr int kQelDatumAnchorCode = static_cast<int>(QelDrwAnchorType::WithFrame);

inline constexpr QelDftKindDescription kDatumFeatureKind{
    .type = QelDrwAnnotationType::DatumFeature,
    .applicationZones = false,
    .isolateType = QelDrwAnnotationType::DatumFeature,
    .style = {.type = kDatumFeatureFacts.styleFamily,
              .defaultAnchorCode = kQelDatumAnchorCode,
              .paths = kDatumStylePaths},
    // Its integer spacing counts hundred-thousandths, as a text's does.
    .text = {.classValues = {.expansion = {{.value = 0.2, .codesPerUnit = 100000}}, .autoFlip = 1}},
};

inline constexpr QelDftKindDescription kDatumTargetKind{
    .type = QelDrwAnnotationType::DatumTarget,
    .applicationZones = false,
    .isolateType = QelDrwAnnotationType::DatumTarget,
    .style = {.type = kDatumTargetFacts.styleFamily,
              .defaultAnchorCode = kQelDatumAnchorCode,
              .paths = kDatumStylePaths},
    // Its integer spacing counts ten-thousandths, where a text's counts hundred-thousandths:
    // callers read 2000 for 0.2.
    .text = {.classValues = {.expansion = {{.value = 0.2, .codesPerUnit = 10000}},
                             .justification = 2,
                             .autoFlip = 1,
                             .lineSpacingMode = 1,
                             .lineSpacing = {{.perSize = 0.6}}}},
    .leaders = {.standardBehavior = kQelClassValue},
};

/// The row of the datum kind that `object` belongs to, or null for another kind.
const QelDftDatumKind* QelDatumKindOf(const QelBaseUnknown& object);

/// Whether the host's switch "Qel_DFWithRect_LA" was set when the library was loaded.
bool QelDatumLabelIsFree();
