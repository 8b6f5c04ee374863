/*
 * Swaps the line colour of an element when it equals a given old colour, then tells the display
 * about it. The colour is read, compared and written through the element's graphic properties.
 */
#include "platform/annotation/QelAnnSubstituteColorAdapter.h"

#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

QelColor OpaqueColor(unsigned red, unsigned green, unsigned blue) {
  return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

}  // namespace

QelResult QelAnnSubstituteColorAdapter::SubstituteColor(unsigned oldRed, unsigned oldGreen,
                                                        unsigned oldBlue, unsigned, unsigned newRed,
                                                        unsigned newGreen, unsigned newBlue,
                                                        unsigned) {
  constexpr QelVisPropertyType kType = QelVisPropertyType::Color;
  constexpr QelVisGeometry kGeometry = QelVisGeometry::Lines;
  const QelIVisProperties_var properties = this;
  QEL_REQUIRE_HANDLE(properties);

  QelVisPropertiesValues values;
  QEL_TRY(properties->GetPropertiesAtt(values, kType, kGeometry));
  // Another colour, or none, is no error: nothing is written and no event is sent. For an old
  // colour of 255, 0, 0, a line of 255, 0, 1 stays as it is.
  if (!values.color || values.color->Opaque() != OpaqueColor(oldRed, oldGreen, oldBlue)) {
    return kQelOk;
  }
  values.color = OpaqueColor(newRed, newGreen, newBlue);
  QEL_TRY(properties->SetPropertiesAtt(values, kType, kGeometry));
  // Sent after the write has succeeded, so that listeners find the new colour in place.
  QelDfsVisuEventsToolbox::DispatchModifyVisProperties(this, kGeometry, kType, values);
  return kQelOk;
}
