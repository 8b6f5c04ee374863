// The table of a callout's items is read by position: each row stands where its name says.

#include "QelDftCalloutData.h"

#include <iterator>

namespace {

constexpr bool RowsStandInPlace() {
  constexpr std::string_view kNames[] = {
      "RepType",         "CutLineLineType", "CutLineThick",         "ExtThick",
      "ExtLength",       "CornersLength",   "ArrowAttachMode",      "ArrowTailLength",
      "ArrowThick",      "ArrowPos",        "ArrowHeadAngle",       "ArrowSymbol",
      "ArrowHeadLength", "GlobalColor",     "ExtLineType",          "TextAttachMode",
      "TextFreePos",     "OffsetForPlane",  "FirstExtremityOffset", "FirstTextOffsetU",
      "FirstTextOffsetV"};
  if (std::size(kNames) != std::size(kQelAnnCalloutItems)) return false;
  for (std::size_t row = 0; row < std::size(kNames); ++row) {
    if (kQelAnnCalloutItems[row].name != kNames[row]) return false;
  }
  return QelAnnCalloutItemOf(QelAnnCalloutItemId::TextOffsetV).name == "FirstTextOffsetV";
}

static_assert(RowsStandInPlace());

}  // namespace
