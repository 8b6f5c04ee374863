/*
 * Gives an object's colour, line type, thickness, show mode and pick mode through plain getters
 * and setters over its stored properties. Every setter writes one value, and every getter reads
 * the stored values afresh and fills in a default where there is none. `SetValue` copies from
 * another object through the same calls and relies on some of those defaults to tell what the
 * source lacks.
 */
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelStoredVisProperties.h"

void QelExtILineicGraphicProperties::SetColor(int red, int green, int blue) {
  // The result is dropped, here and in the other setters, so a caller does not learn of a failed
  // write.
  QelIgnoreResult(QelStoredVisProperties(this).Write({.color = QelColor{red, green, blue}}));
}

int QelExtILineicGraphicProperties::GetColor(int& red, int& green, int& blue) {
  const std::optional<QelColor> own = QelStoredVisProperties(this).Read().color;
  const QelColor color = own.value_or(kQelBlack);
  red = color.red;
  green = color.green;
  blue = color.blue;
  // Zero tells that the black handed out is only the default; `SetValue` then leaves the target's
  // colour alone.
  return own ? 1 : 0;
}

void QelExtILineicGraphicProperties::SetLineType(int lineType) {
  QelIgnoreResult(QelStoredVisProperties(this).Write({.lineType = lineType}));
}

int QelExtILineicGraphicProperties::GetLineType() {
  return QelStoredVisProperties(this).Read().lineType.value_or(0);
}

void QelExtILineicGraphicProperties::SetThickness(int thickness) {
  QelIgnoreResult(QelStoredVisProperties(this).Write({.width = thickness}));
}

int QelExtILineicGraphicProperties::GetThickness() {
  return QelStoredVisProperties(this).Read().width.value_or(0);
}

void QelExtILineicGraphicProperties::SetShowMode(bool shown) {
  QelIgnoreResult(QelStoredVisProperties(this).Write({.shown = shown}));
}

bool QelExtILineicGraphicProperties::GetShowMode() {
  return QelStoredVisProperties(this).Read().shown.value_or(true);
}

void QelExtILineicGraphicProperties::SetPickMode(bool pickable) {
  QelIgnoreResult(QelStoredVisProperties(this).Write({.pickable = pickable}));
}

bool QelExtILineicGraphicProperties::GetPickMode() {
  return QelStoredVisProperties(this).Read().pickable.value_or(true);
}

void QelExtILineicGraphicProperties::SetValue(QelILineicGraphicProperties& source) {
  if (QelColor color; source.GetColor(color.red, color.green, color.blue) != 0) {
    SetColor(color.red, color.green, color.blue);
  }
  // Zero stands for a value that the source lacks, so the target keeps its own.
  if (const int lineType = source.GetLineType()) SetLineType(lineType);
  if (const int thickness = source.GetThickness()) SetThickness(thickness);
  // The two modes have no mark for an absent value. A source that answers with the default of true
  // therefore writes true over a target that was hidden or not pickable.
  SetShowMode(source.GetShowMode());
  SetPickMode(source.GetPickMode());
}

QEL_BIND("QelFeature", QelILineicGraphicProperties, QelExtILineicGraphicProperties);
