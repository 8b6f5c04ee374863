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
  int earlierShift = -1;
};

constexpr int kCurrentSideStep = 7;
constexpr int kEarlierSideStep = 1;

constexpr SlotRow kSlots[] = {
    {QelDftWeldField::Symbol, 1, 1, 1},    {QelDftWeldField::Symbol, 2, 2, 5},
    {QelDftWeldField::Symbol, 3, 3, 7},    {QelDftWeldField::Contour, 1, 4, 3, 0},
    {QelDftWeldField::Contour, 2, 5, 9},   {QelDftWeldField::Contour, 3, 6, 11},
    {QelDftWeldField::Finish, 1, 7, 3, 8},
};

constexpr const char16_t* kSymbolNames[] = {
    u"NoWelding",  u"Square",       u"VGroove", u"HVGroove",    u"YGroove",      u"HYGroove",
    u"UGroove",    u"HUGroove",     u"Fillet",  u"CFlange",     u"EFlange",      u"VFlare",
    u"HVFlare",    u"Spot",         u"Back",    u"HVOGroove",   u"VOGroove",     u"Plug",
    u"BackingMR",  u"BackingM",     u"Recharg", u"SpotJIS",     u"VFlareISO",    u"Seam",
    u"Scarf",      u"Stud",         u"Edge",    u"MeltThrough", u"SurfaceJoint", u"InclinedJoint",
    u"Consumable", u"Transparency", u"Overlay", u"EdgeCommon",  u"EndToEnd"};
constexpr const char16_t* kContourNames[] = {u"NoWelding", u"Flat",  u"Convex",
                                             u"Concave",   u"Flush", u"Smooth"};
constexpr const char16_t* kFinishNames[] = {
    u"NoWelding", u"C", u"F", u"G", u"H", u"M", u"R", u"U", u"P", u"X", u"Equal", u"Perpendicular"};

QelAttrKey Symbols() { return QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols(); }

/// All 14 values of the earlier layout, in the order of the current one; elements beyond the end
/// of the list count as 0.
QelRawCollint ReadInCurrentOrder(const QelISpecAttrAccess& attributes) {
  QelRawCollint values{std::vector<int>(kWeldingListSize)};
  for (int side = 1; side <= kWeldingSides; ++side) {
    for (const QelDftWeldField field :
         {QelDftWeldField::Symbol, QelDftWeldField::Contour, QelDftWeldField::Finish}) {
      const int positions = field == QelDftWeldField::Finish ? 1 : kWeldingPositions;
      for (int position = 1; position <= positions; ++position) {
        const QelDftWeldSlot from = QelDftWeldingData::GetSlot(false, field, side, position);
        const QelDftWeldSlot to = QelDftWeldingData::GetSlot(true, field, side, position);
        values[to.element] = QelDftWeldingData::ReadSlot(attributes, from);
      }
    }
  }
  return values;
}

constexpr QelVisPropertyType kKeptProperties[] = {
    QelVisPropertyType::Color, QelVisPropertyType::Width, QelVisPropertyType::LineType};

}  // namespace

QelDftWeldSlot QelDftWeldingData::GetSlot(bool currentLayout, QelDftWeldField field, int side,
                                          int position) {
  if (!IsValidSide(side)) return {};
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

std::span<const char16_t* const> QelDftWeldingData::GetNames(QelDftWeldField field) {
  switch (field) {
    case QelDftWeldField::Symbol:
      return kSymbolNames;
    case QelDftWeldField::Contour:
      return kContourNames;
    case QelDftWeldField::Finish:
      return kFinishNames;
  }
  return {};
}

QelUnicodeString QelDftWeldingData::GetName(QelDftWeldField field, int number) {
  const std::span<const char16_t* const> names = GetNames(field);
  if (number < 0 || number >= static_cast<int>(names.size())) number = 0;
  return QelUnicodeString(names[number]);
}

int QelDftWeldingData::GetNumber(QelDftWeldField field, const QelUnicodeString& name) {
  const std::span<const char16_t* const> names = GetNames(field);
  for (std::size_t number = 0; number < names.size(); ++number) {
    if (name == QelUnicodeString(names[number])) return static_cast<int>(number);
  }
  return 0;
}

int QelDftWeldingData::GetLayoutVersion(QelBaseUnknown* symbol) {
  const QelIDrwWeldingModel_var model = symbol;
  const QelISpecAttrAccess_var attributes = symbol;
  if (!model || !attributes) return 0;
  const QelAttrKey key = attributes->GetAttrKey(kWeldingGlobalParameter);
  const int stored = key ? kWeldingVersionBits.Read(attributes->GetInteger(key)) : 0;
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  return stored > current ? current : stored;
}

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
  QelVisPropertiesValues values;
  for (const QelVisPropertyType type : kKeptProperties) {
    // A property that is not set is not written back.
    QelIgnoreResult(properties->GetPropertiesAtt(values, type, QelVisGeometry::Lines));
  }
  if (HasCurrentLayout(GetLayoutVersion(symbol))) return kQelOk;
  QelRawCollint list = ReadInCurrentOrder(*attributes);
  QEL_TRY(model->SetGlobalParameter(QelDrwWeldingParameter::Version,
                                    QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  const QelResult written = attributes->SetIntegers(Symbols(), std::move(list));
  // The properties go back where they were; one that was never set stays unset.
  QelIgnoreResult(properties->SetPropertiesAtt(values, QelVisPropertyType::Color,
                                               QelVisGeometry::Lines, QelVisSubElement::Texts));
  for (const QelVisPropertyType type : kKeptProperties) {
    QelIgnoreResult(properties->SetPropertiesAtt(values, type, QelVisGeometry::Lines,
                                                 QelVisSubElement::FrameLines));
  }
  return written;
}
