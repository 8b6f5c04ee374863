/*
 * Maps the symbols, contours and finishes of a welding symbol between their codes, their names and
 * their places in a stored integer list. The list has two layouts, and GetSlot is the one place
 * that knows where a value stands in either. UpgradeSymbolLayout uses it to read a list in the
 * earlier layout and write it back in the current one, keeping the colour, width and line type
 * across the rewrite. The tables are checked at compile time, because lookups use a code directly
 * as an index.
 */
#include "QelDftWeldingData.h"

#include "QelIDrwWeldingModel.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

/// Where a field of side 1 stands in each layout; side 2 follows it by `kCurrentSideStep` or
/// `kEarlierSideStep` elements. A byte field of the earlier layout gives its shift.
struct SlotRow {
  QelDftWeldField field;
  int position;
  int current;
  int earlier;
  // Stays at -1 where the value fills a whole element; 0 is a real shift, for a byte at the low
  // end.
  int earlierShift = -1;
};

// The current layout holds all seven values of side 1 and then those of side 2, so the finish of
// side 2 is at 7 + 7 = 14. The earlier one puts the two sides next to each other: the second
// contour is at 9 for side 1 and at 10 for side 2.
constexpr int kCurrentSideStep = 7;
constexpr int kEarlierSideStep = 1;

// In the earlier layout the first contour and the finish share one element, with the contour in
// the low byte and the finish in the next. An element of 770, which is 3 * 256 + 2, holds contour
// 2 and finish 3.
constexpr SlotRow kSlots[] = {
    {QelDftWeldField::Symbol, 1, 1, 1},    {QelDftWeldField::Symbol, 2, 2, 5},
    {QelDftWeldField::Symbol, 3, 3, 7},    {QelDftWeldField::Contour, 1, 4, 3, 0},
    {QelDftWeldField::Contour, 2, 5, 9},   {QelDftWeldField::Contour, 3, 6, 11},
    {QelDftWeldField::Finish, 1, 7, 3, 8},
};

using Glyph = QelDftWeldGlyph;
using Place = QelDftWeldPlace;

// The codes are what the lists store, so a row must keep its code, and a new kind goes at the end
// with the next number. Row 0 stands for no symbol and is also the fallback of GetKind.
constexpr QelDftWeldKind kSymbols[] = {
    {0, u"NoWelding"},
    {1, u"Square", "SquareWelding"},
    {2, u"VGroove", "VGrooveWelding"},
    {3, u"HVGroove", "HVGrooveWelding"},
    {4, u"YGroove", "YGrooveWelding"},
    {5, u"HYGroove", "HYGrooveWelding"},
    {6, u"UGroove", "UGrooveWelding", Glyph::FirstSymbolFont},
    {7, u"HUGroove", "HUGrooveWelding"},
    {8, u"Fillet", "FilletWelding", Glyph::Fillet},
    {9, u"CFlange", "CFlangeWelding"},
    {10, u"EFlange", "EFlangeWelding"},
    {11, u"VFlare", "VFlareWelding"},
    {12, u"HVFlare", "HVFlareWelding"},
    {13, u"Spot", "SpotWelding", Glyph::Plain, Place::AcrossTheLine},
    {14, u"Back", "BackWelding"},
    {15, u"HVOGroove", "HVOGrooveWelding"},
    {16, u"VOGroove", "VOGrooveWelding"},
    {17, u"Plug", "PlugWelding", Glyph::FirstSymbolFont, Place::WithItsText},
    {18, u"BackingMR", "MRWelding", Glyph::BackingMR, Place::OnItsSide, u"MR"},
    {19, u"BackingM", "MWelding", Glyph::BackingM, Place::OnItsSide, u"M"},
    {20, u"Recharg", "RechargeWelding", Glyph::FirstSymbolFont},
    {21, u"SpotJIS", "SpotJISWelding", Glyph::Plain, Place::OnBothSides},
    {22, u"VFlareISO", "VFlareISOWelding"},
    {23, u"Seam", {}, Glyph::Plain, Place::AcrossTheLine},
    {24, u"Scarf", "ScarfWelding", Glyph::Plain, Place::AcrossTheLine},
    {25, u"Stud", "StudWelding", Glyph::Plain, Place::AcrossTheLine},
    {26, u"Edge", "EdgeWelding"},
    {27, u"MeltThrough", "MeltThruWelding", Glyph::MeltThrough},
    {28, u"SurfaceJoint", "SurfaceJointWelding", Glyph::SurfaceJoint},
    {29, u"InclinedJoint", "InclinedJointWelding", Glyph::InclinedJoint},
    {30, u"Consumable"},
    {31, u"Transparency"},
    {32, u"Overlay"},
    {33, u"EdgeCommon"},
    {34, u"EndToEnd"},
};

/// A style names a contour by its own name.
constexpr QelDftWeldKind kContours[] = {
    {0, u"NoWelding"},          {1, u"Flat", "Flat"},   {2, u"Convex", "Convex"},
    {3, u"Concave", "Concave"}, {4, u"Flush", "Flush"}, {5, u"Smooth", "Smooth"},
};

// GetNumber searches these names and GetKind returns the whole row, so a name must be unique
// within its table.
constexpr QelDftWeldKind kFinishes[] = {
    {0, u"NoWelding"},
    {1, u"C", "Chipping", Glyph::Letter},
    {2, u"F", "Unspecified", Glyph::Letter},
    {3, u"G", "Grinding", Glyph::Letter},
    {4, u"H", "Hammering", Glyph::Letter},
    {5, u"M", "Machining", Glyph::Letter},
    {6, u"R", "Rolling", Glyph::Letter},
    {7, u"U", "UnspecifiedU", Glyph::Letter},
    {8, u"P", "P", Glyph::Letter},
    {9, u"X", "X", Glyph::Letter},
    {10, u"Equal", "Equal"},
    {11, u"Perpendicular", "Perpendicular", Glyph::Perpendicular},
};

/// Each row stands at the index of its code.
template <std::size_t N>
constexpr bool IsIndexedByCode(const QelDftWeldKind (&kinds)[N]) {
  // A row out of place would make GetKind return the wrong kind without any error, so the build
  // stops instead.
  for (std::size_t index = 0; index < N; ++index) {
    if (kinds[index].code != static_cast<int>(index)) return false;
  }
  return true;
}
static_assert(IsIndexedByCode(kSymbols) && IsIndexedByCode(kContours) &&
              IsIndexedByCode(kFinishes));

/// Each pair stands at the index of its name, and each place but the reference is in one pair.
constexpr bool ArePairsComplete() {
  int places = 0;
  for (std::size_t index = 0; index < std::size(kWeldingPlacePairs); ++index) {
    const QelDftWeldingPlacePair& pair = kWeldingPlacePairs[index];
    if (static_cast<std::size_t>(pair.pair) != index) return false;
    for (const int place : {pair.upper, pair.lower}) {
      if (place == kWeldingReference || place < 1 || place > kWeldingTexts) return false;
      places |= 1 << place;
    }
  }
  // One bit for each place from 1 on. With four texts this is 32 - 2 = 30, the bits 1 to 4, from
  // which the bit of the reference is then taken out.
  const int all = (1 << (kWeldingTexts + 1)) - 2;
  return places == (all & ~(1 << kWeldingReference));
}
static_assert(ArePairsComplete());

QelAttrKey Symbols() { return QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols(); }

/// All 14 values of the earlier layout, in the order of the current one; elements beyond the end
/// of the list count as 0.
QelRawCollint ReadInCurrentOrder(const QelISpecAttrAccess& attributes) {
  // The list starts out filled with zeros, and each value is then put at its current place.
  QelRawCollint values{std::vector<int>(kWeldingListSize)};
  for (int side = 1; side <= kWeldingSides; ++side) {
    for (const QelDftWeldField field :
         {QelDftWeldField::Symbol, QelDftWeldField::Contour, QelDftWeldField::Finish}) {
      // There is one finish for a side, while symbols and contours have several positions.
      const int positions = field == QelDftWeldField::Finish ? 1 : kWeldingPositions;
      for (int position = 1; position <= positions; ++position) {
        // The first contour of side 2, for example, comes from the low byte of element 4 and goes
        // to element 4 + 7 = 11.
        const QelDftWeldSlot from = QelDftWeldingData::GetSlot(false, field, side, position);
        const QelDftWeldSlot to = QelDftWeldingData::GetSlot(true, field, side, position);
        values[to.element] = QelDftWeldingData::ReadSlot(attributes, from);
      }
    }
  }
  return values;
}

// Read before the list is rewritten and put back after it.
constexpr QelVisPropertyType kKeptProperties[] = {
    QelVisPropertyType::Color, QelVisPropertyType::Width, QelVisPropertyType::LineType};

}  // namespace

// Finds the row for the field and position, then steps on to the side. The earlier finish of side
// 2 is at element 3 + 1 = 4 with a shift of 8. An unknown side or position gives a default slot,
// so callers must pass valid ones to get a real place.
QelDftWeldSlot QelDftWeldingData::GetSlot(bool currentLayout, QelDftWeldField field, int side,
                                          int position) {
  if (!IsValidSide(side)) return {};
  // A finish has a single row, so its position is ignored.
  if (field == QelDftWeldField::Finish) position = 1;
  for (const SlotRow& row : kSlots) {
    if (row.field != field || row.position != position) continue;
    if (currentLayout) return {.element = row.current + (side - 1) * kCurrentSideStep};
    const int element = row.earlier + (side - 1) * kEarlierSideStep;
    if (row.earlierShift < 0) return {.element = element};
    return {.element = element, .shift = row.earlierShift, .wholeElement = false};
  }
  return {};
}

// The spans point to constant tables that last as long as the program, so callers may keep them.
std::span<const QelDftWeldKind> QelDftWeldingData::GetKinds(QelDftWeldField field) {
  switch (field) {
    case QelDftWeldField::Symbol:
      return kSymbols;
    case QelDftWeldField::Contour:
      return kContours;
    case QelDftWeldField::Finish:
      return kFinishes;
  }
  return {};
}

// A number outside the table gives row 0, so a caller always gets a row, and an unknown code looks
// like no symbol.
const QelDftWeldKind& QelDftWeldingData::GetKind(QelDftWeldField field, int number) {
  const std::span<const QelDftWeldKind> kinds = GetKinds(field);
  return IsKnown(field, number) ? kinds[static_cast<std::size_t>(number)] : kinds.front();
}

// The name must match exactly. An unknown name gives 0, the same as the name of row 0, so the
// result alone does not tell the two apart.
int QelDftWeldingData::GetNumber(QelDftWeldField field, const QelUnicodeString& name) {
  for (const QelDftWeldKind& kind : GetKinds(field)) {
    if (name.View() == kind.name) return kind.code;
  }
  return 0;
}

// An object that is no welding symbol, or has no attributes, gives version 0.
int QelDftWeldingData::GetLayoutVersion(QelBaseUnknown* symbol) {
  const QelIDrwWeldingModel_var model = symbol;
  const QelISpecAttrAccess_var attributes = symbol;
  if (!model || !attributes) return 0;
  return GetLayoutVersion(*attributes);
}

// Reads the version from its bits in the global parameter. A number above the current version is
// cut down to it: stored 9 with current 7 gives 7.
int QelDftWeldingData::GetLayoutVersion(const QelISpecAttrAccess& attributes) {
  const int stored = kWeldingVersionBits.Read(
      attributes.GetInteger(QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter()));
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  return stored > current ? current : stored;
}

// A packed value is cut out of its element as 8 bits. From 770, a shift of 0 gives 2 and a shift
// of 8 gives 3.
int QelDftWeldingData::ReadSlot(const QelISpecAttrAccess& attributes, QelDftWeldSlot slot) {
  const int element = attributes.GetInteger(Symbols(), slot.element);
  if (slot.wholeElement) return element;
  return BitField{.shift = slot.shift, .width = 8}.Read(element);
}

QelResult QelDftWeldingData::UpgradeSymbolLayout(QelBaseUnknown* symbol) {
  const QelIVisProperties_var properties = symbol;
  const QelIDrwWeldingModel_var model = symbol;
  const QelISpecAttrAccess_var attributes = symbol;
  QEL_REQUIRE_HANDLE(properties);
  QEL_REQUIRE_HANDLE(model);
  QEL_REQUIRE_HANDLE(attributes);
  // Taken while the symbol is still untouched, because the values are needed again after the
  // rewrite.
  QelVisPropertiesValues values;
  for (const QelVisPropertyType type : kKeptProperties) {
    QelGoOn(properties->GetPropertiesAtt(values, type, QelVisGeometry::Lines),
            "a property that is not set is not written back");
  }
  // A list already in the current order must not go through the earlier slots, which would mix up
  // its values. This check also lets the call be repeated.
  if (HasCurrentLayout(GetLayoutVersion(symbol))) return kQelOk;
  // All values are read into a list of their own before anything is written, since both layouts
  // use the same attribute and the new order overwrites the old.
  QelRawCollint list = ReadInCurrentOrder(*attributes);
  QEL_TRY(model->SetGlobalParameter(QelDrwWeldingParameter::Version,
                                    QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // The result is held back, so that the properties are restored even if the list could not be
  // written.
  const QelResult written = attributes->SetIntegers(Symbols(), std::move(list));
  // The properties go back where they were; one that was never set stays unset.
  const auto restore = [&](QelVisPropertyType type, QelVisSubElement part) {
    QelGoOn(properties->SetPropertiesAtt(values, type, QelVisGeometry::Lines, part),
            "the rewrite answers for the list alone");
  };
  // The texts get back only the colour; the frame lines below get the colour, the width and the
  // line type. All of these values were read from the lines as a whole.
  restore(QelVisPropertyType::Color, QelVisSubElement::Texts);
  for (const QelVisPropertyType type : kKeptProperties) restore(type, QelVisSubElement::FrameLines);
  return written;
}
