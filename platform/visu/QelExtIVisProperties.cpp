/*
 * Answers for an object's graphic properties out of its stored values, with fixed standard values
 * beneath them. Reading lays the stored values over the standard ones and tells by its result
 * whether any were stored; writing goes straight to the store. For a caller that knows only a
 * property's type, `GetKindGeometry` names the geometry to ask for.
 */
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelStoredVisProperties.h"

QelResult QelExtIVisProperties::SetPropertiesAtt(const QelVisPropertiesValues& values,
                                                 QelVisPropertyType type, QelVisGeometry geometry,
                                                 QelVisSubElement sub) {
  return QelStoredVisProperties(this).Write(values, type, geometry, sub);
}

QelResult QelExtIVisProperties::GetPropertiesAtt(QelVisPropertiesValues& values,
                                                 QelVisPropertyType type, QelVisGeometry geometry,
                                                 QelVisSubElement sub) {
  // The standard properties are written over those of that type, which the stored ones then
  // override.
  QelIgnoreResult(GetStandardProperties(values, type, geometry));
  const bool own = QelStoredVisProperties(this).ReadOverInto(values, type, geometry, sub);
  // Both results come with usable values. A caller that wants only what was written, as
  // `QelExtIVisu` does for lines, has to test for `kQelStandardValue`.
  return own ? kQelOk : kQelStandardValue;
}

QelResult QelExtIVisProperties::GetStandardProperties(QelVisPropertiesValues& values,
                                                      QelVisPropertyType type,
                                                      QelVisGeometry geometry) {
  if (geometry == QelVisGeometry::Fill) {
    // Opacity is on the scale of a colour component, so 255 is opaque.
    values.Merge({.color = kQelWhite, .opacity = QelColor::kMaxComponent}, type);
  } else if (geometry == QelVisGeometry::General) {
    // Shown and pickable are also the defaults in `QelExtILineicGraphicProperties`; the two places
    // have to agree.
    values.Merge({.layer = 0, .shown = true, .pickable = true}, type);
  } else {
    // Any geometry besides the fill and the general one gets the line values, even one that
    // `IsGeometrySupported` turns down.
    values.Merge({.color = kQelBlack, .lineType = kQelSolidLine, .width = kQelThinLine}, type);
  }
  return kQelStandardValue;
}

QelResult QelExtIVisProperties::GetKindGeometry(QelVisPropertyType type, QelVisGeometry& geometry,
                                                QelVisSubElement& sub) {
  using enum QelVisPropertyType;
  // A colour is taken for that of the lines, so whoever wants the fill colour has to name the fill
  // geometry.
  if (type == Color || type == LineType || type == Width) {
    geometry = QelVisGeometry::Lines;
  } else if (type == Opacity) {
    geometry = QelVisGeometry::Fill;
  } else if (type == Layer || type == Show || type == Pick) {
    geometry = QelVisGeometry::General;
  } else {
    // A type that stands for no single property, such as `All`, ends here, and both outputs stay
    // as they were.
    return kQelFail;
  }
  sub = QelVisSubElement::Whole;
  return kQelOk;
}

QelResult QelExtIVisProperties::IsGeometrySupported(QelVisGeometry geometry) {
  using enum QelVisGeometry;
  return QelOkIf(geometry == General || geometry == Fill || geometry == Lines);
}

QelResult QelDftVisPropertiesToolbox::SetLayer(QelBaseUnknown* object, int layer) {
  // Writes to the store directly, so an object's own version of `SetPropertiesAtt` is not called.
  return QelStoredVisProperties(object).Write({.layer = layer});
}

QEL_BIND("QelFeature", QelIVisProperties, QelExtIVisProperties);
