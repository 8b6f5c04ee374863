#pragma once

// What a view callout stores, one row an item: its name, type, default, the values that the
// validated operations take, the style key that sets it and whether a change moves the geometry.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/math/QelMathConstants.h"
#include "platform/system/QelWordCode.h"

/// How an item is stored as a named property of the callout.
enum class QelAnnCalloutStored : int { UInt16, UInt32, Double };

/// The values that the validated operations accept on writing and require on reading.
struct QelAnnCalloutRange {
  double low;
  double high;
  bool lowIncluded = true;
  bool highIncluded = true;

  constexpr bool Holds(double value) const {
    return (lowIncluded ? value >= low : value > low) &&
           (highIncluded ? value <= high : value < high);
  }
};

/// How a style gives an item's value; an absent key gives the item's default.
enum class QelAnnCalloutStyleRead : int {
  None,
  /// A word of the item's table; any other word gives the default.
  Word,
  Integer,
  Real,
  /// Three integers red, green, blue; any other count gives black.
  Color,
};

struct QelAnnCalloutItem {
  /// The property; for an item of each extremity, that of the first.
  std::string_view name;
  /// That of the second extremity; empty for an item of the whole callout.
  std::string_view secondName;
  QelAnnCalloutStored type;
  /// What a reader gives while the property was never written.
  double initial;
  /// For the colour, the range of each component.
  QelAnnCalloutRange valid;
  std::string_view styleKey = {};
  QelAnnCalloutStyleRead styleRead = QelAnnCalloutStyleRead::None;
  std::span<const WordCode<unsigned int>> words = {};
  /// Whether the description is recomputed after a change through the properties interface.
  bool redescribes = false;

  std::string_view Name(int extremity) const { return extremity == 0 ? name : secondName; }
};

/// The items, in the order in which a style is applied.
enum class QelAnnCalloutItemId : int {
  RepType,
  CutLineLineType,
  CutLineThick,
  ExtThick,
  ExtLength,
  CornersLength,
  ArrowAttachMode,
  ArrowTailLength,
  ArrowThick,
  ArrowPos,
  ArrowHeadAngle,
  ArrowSymbol,
  ArrowHeadLength,
  GlobalColor,
  ExtLineType,
  TextAttachMode,
  TextFreePos,
  OffsetForPlane,
  ExtremityOffset,
  TextOffsetU,
  TextOffsetV,
};

inline constexpr WordCode<unsigned int> kQelAnnCalloutRepTypeWords[] = {
    {"Lines, corners and arrows", 0},
    {"Lines and arrows", 1},
    {"Corners ans arrows", 2},
    {"Only one arrow", 3},
};
inline constexpr WordCode<unsigned int> kQelAnnCalloutArrowSymbolWords[] = {
    {"Simple arrow", 0},
    {"Filled arrow", 1},
    {"Closed arrow", 2},
    {"Blanked arrow", 3},
};
inline constexpr WordCode<unsigned int> kQelAnnCalloutAttachmentWords[] = {{"Head", 0},
                                                                           {"Tail", 1}};

namespace QelAnnCalloutRanges {
inline constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::Length);
inline constexpr double kBound = GetDrwTolerance(QelDrwTolerance::MaxMagnitude);
inline constexpr QelAnnCalloutRange kThickness{1, 8};
inline constexpr QelAnnCalloutRange kLineType{1, 7};
inline constexpr QelAnnCalloutRange kFlag{0, 1};
inline constexpr QelAnnCalloutRange kFourCodes{0, 3};
inline constexpr QelAnnCalloutRange kLengthFromTolerance{kTolerance, kBound, true, false};
inline constexpr QelAnnCalloutRange kLengthAboveTolerance{kTolerance, kBound, false, false};
inline constexpr QelAnnCalloutRange kOffset{-kBound, kBound, false, false};
}  // namespace QelAnnCalloutRanges

inline constexpr QelAnnCalloutItem kQelAnnCalloutItems[] = {
    {"RepType",
     {},
     QelAnnCalloutStored::UInt16,
     0,
     QelAnnCalloutRanges::kFourCodes,
     "Type",
     QelAnnCalloutStyleRead::Word,
     kQelAnnCalloutRepTypeWords},
    {"CutLineLineType",
     {},
     QelAnnCalloutStored::UInt16,
     4,
     QelAnnCalloutRanges::kLineType,
     "Profile.LineType",
     QelAnnCalloutStyleRead::Integer},
    {"CutLineThick",
     {},
     QelAnnCalloutStored::UInt16,
     1,
     QelAnnCalloutRanges::kThickness,
     "Profile.Thickness",
     QelAnnCalloutStyleRead::Integer},
    {"ExtThick",
     {},
     QelAnnCalloutStored::UInt16,
     4,
     QelAnnCalloutRanges::kThickness,
     "Corners.Thickness",
     QelAnnCalloutStyleRead::Integer},
    {"ExtLength",
     {},
     QelAnnCalloutStored::Double,
     5.0,
     QelAnnCalloutRanges::kLengthFromTolerance,
     "Corners.Length",
     QelAnnCalloutStyleRead::Real,
     {},
     true},
    {"CornersLength",
     {},
     QelAnnCalloutStored::Double,
     5.0,
     QelAnnCalloutRanges::kLengthFromTolerance,
     "Corners.Length",
     QelAnnCalloutStyleRead::Real},
    {"ArrowAttachMode",
     {},
     QelAnnCalloutStored::UInt16,
     0,
     QelAnnCalloutRanges::kFlag,
     "Attachment",
     QelAnnCalloutStyleRead::Word,
     kQelAnnCalloutAttachmentWords,
     true},
    {"ArrowTailLength",
     {},
     QelAnnCalloutStored::Double,
     20.0,
     QelAnnCalloutRanges::kLengthAboveTolerance,
     "Arrows.Length",
     QelAnnCalloutStyleRead::Real,
     {},
     true},
    {"ArrowThick",
     {},
     QelAnnCalloutStored::UInt16,
     1,
     QelAnnCalloutRanges::kThickness,
     "Arrows.Thickness",
     QelAnnCalloutStyleRead::Integer},
    {"ArrowPos",
     {},
     QelAnnCalloutStored::UInt16,
     50,
     {0, 100},
     "Arrows.Position",
     QelAnnCalloutStyleRead::Integer,
     {},
     true},
    {"ArrowHeadAngle",
     {},
     QelAnnCalloutStored::Double,
     30.0,
     {5.0, 175.0},
     "Arrows.Head.Angle",
     QelAnnCalloutStyleRead::Real},
    {"ArrowSymbol",
     {},
     QelAnnCalloutStored::UInt16,
     0,
     QelAnnCalloutRanges::kFourCodes,
     "Arrows.Head.Type",
     QelAnnCalloutStyleRead::Word,
     kQelAnnCalloutArrowSymbolWords},
    {"ArrowHeadLength",
     {},
     QelAnnCalloutStored::Double,
     3.0,
     QelAnnCalloutRanges::kLengthAboveTolerance,
     "Arrows.Head.Length",
     QelAnnCalloutStyleRead::Real},
    // Packed 0xRRGGBBFF: the default is black.
    {"GlobalColor",
     {},
     QelAnnCalloutStored::UInt32,
     255,
     {0, 255},
     "Color",
     QelAnnCalloutStyleRead::Color},
    {"ExtLineType", {}, QelAnnCalloutStored::UInt16, 1, QelAnnCalloutRanges::kLineType},
    {"TextAttachMode",
     {},
     QelAnnCalloutStored::UInt16,
     0,
     QelAnnCalloutRanges::kFourCodes,
     {},
     QelAnnCalloutStyleRead::None,
     {},
     true},
    {"TextFreePos",
     {},
     QelAnnCalloutStored::UInt16,
     0,
     QelAnnCalloutRanges::kFlag,
     {},
     QelAnnCalloutStyleRead::None,
     {},
     true},
    // Any offset that is a length: NaN, an infinity or a value beyond the bound would put the
    // cutting line nowhere.
    {"OffsetForPlane", {}, QelAnnCalloutStored::Double, 0.0, QelAnnCalloutRanges::kOffset},
    {"FirstExtremityOffset", "SecondExtremityOffset", QelAnnCalloutStored::Double, 0.0,
     QelAnnCalloutRanges::kOffset},
    {"FirstTextOffsetU", "SecondTextOffsetU", QelAnnCalloutStored::Double, 0.0,
     QelAnnCalloutRanges::kOffset},
    {"FirstTextOffsetV", "SecondTextOffsetV", QelAnnCalloutStored::Double, 0.0,
     QelAnnCalloutRanges::kOffset},
};

constexpr const QelAnnCalloutItem& QelAnnCalloutItemOf(QelAnnCalloutItemId id) {
  return kQelAnnCalloutItems[static_cast<std::size_t>(id)];
}

/// The geometry that the build writes, each a list of doubles: the vertices of the cutting line as
/// x and y pairs, each extremity and arrow as a line from its first point to its second, and the
/// parameters of both ends of a mono-plane cutting line along its profile.
namespace QelAnnCalloutGeometry {
inline constexpr std::string_view kPoints = "Points";
inline constexpr std::string_view kExtremities[] = {"FirstExtremity", "SecondExtremity"};
inline constexpr std::string_view kArrows[] = {"FirstArrow", "SecondArrow"};
inline constexpr std::string_view kExtremitiesParam = "ExtremitiesParam";
inline constexpr std::size_t kLineSize = 4;
inline constexpr std::size_t kParamSize = 2;
/// Present once the callout places its texts the new way, whatever its version.
inline constexpr std::string_view kNewAlgoPosition = "NewAlgoPosition";
inline constexpr std::string_view kAlias = "Alias";
}  // namespace QelAnnCalloutGeometry

// The items that a reader and a writer of the data interface move as they are stored, and the
// type in which they are stored; `ITEM(name, type)`.
#define QEL_CALLOUT_STORED_ITEMS(ITEM) \
  ITEM(ExtThick, std::uint16_t)        \
  ITEM(ExtLineType, std::uint16_t)     \
  ITEM(ExtLength, double)              \
  ITEM(ArrowPos, std::uint16_t)        \
  ITEM(ArrowTailLength, double)        \
  ITEM(ArrowAttachMode, std::uint16_t) \
  ITEM(ArrowHeadAngle, double)         \
  ITEM(ArrowHeadLength, double)        \
  ITEM(ArrowSymbol, std::uint16_t)     \
  ITEM(ArrowThick, std::uint16_t)      \
  ITEM(CornersLength, double)          \
  ITEM(CutLineThick, std::uint16_t)    \
  ITEM(CutLineLineType, std::uint16_t) \
  ITEM(GlobalColor, std::uint32_t)     \
  ITEM(RepType, std::uint16_t)         \
  ITEM(TextAttachMode, std::uint16_t)  \
  ITEM(TextFreePos, std::uint16_t)     \
  ITEM(OffsetForPlane, double)

// The items of each extremity that are stored as they are moved.
#define QEL_CALLOUT_STORED_EXTREMITY_ITEMS(ITEM) \
  ITEM(TextOffsetU)                              \
  ITEM(TextOffsetV)                              \
  ITEM(ExtremityOffset)

// The items that the validated operations read and write in the caller's type, checking the range
// of their row, and that the properties interface passes as they are; `ITEM(name, type)`.
#define QEL_CALLOUT_PLAIN_ITEMS(ITEM) \
  ITEM(ExtThick, unsigned int)        \
  ITEM(ExtLineType, unsigned int)     \
  ITEM(ExtLength, double)             \
  ITEM(ArrowPos, unsigned int)        \
  ITEM(ArrowTailLength, double)       \
  ITEM(ArrowHeadAngle, double)        \
  ITEM(ArrowHeadLength, double)       \
  ITEM(ArrowThick, unsigned int)      \
  ITEM(CornersLength, double)         \
  ITEM(CutLineThick, unsigned int)    \
  ITEM(CutLineLineType, unsigned int)

// The same for the codes, which the properties interface takes as enumerations.
#define QEL_CALLOUT_CODE_ITEMS(ITEM) \
  ITEM(ArrowSymbol, unsigned int)    \
  ITEM(RepType, unsigned int)        \
  ITEM(TextAttachMode, unsigned int)

#define QEL_CALLOUT_VALIDATED_ITEMS(ITEM) QEL_CALLOUT_PLAIN_ITEMS(ITEM) QEL_CALLOUT_CODE_ITEMS(ITEM)

/// Whether `T` is the C++ type of items stored as `stored`.
template <class T>
constexpr bool QelAnnCalloutStoresAs(QelAnnCalloutStored stored) {
  switch (stored) {
    case QelAnnCalloutStored::UInt16:
      return std::is_same_v<T, std::uint16_t>;
    case QelAnnCalloutStored::UInt32:
      return std::is_same_v<T, std::uint32_t>;
    case QelAnnCalloutStored::Double:
      return std::is_same_v<T, double>;
  }
  return false;
}
