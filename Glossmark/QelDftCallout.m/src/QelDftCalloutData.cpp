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

// Each item is moved in the type in which its row says it is stored.
#define QEL_CHECK_STORED_TYPE(Name, Type) \
  static_assert(QelAnnCalloutStoresAs<Type>(QelAnnCalloutItemOf(QelAnnCalloutItemId::Name).type));
QEL_CALLOUT_STORED_ITEMS(QEL_CHECK_STORED_TYPE)
#undef QEL_CHECK_STORED_TYPE
