#include "platform/visu/QelVisPropertiesValues.h"

using enum QelVisPropertyType;

bool QelVisPropertiesValues::Merge(const QelVisPropertiesValues& other, QelVisPropertyType type) {
  bool merged = false;
  const auto take = [&](QelVisPropertyType property, auto& own, const auto& offered) {
    if (!offered || !QelIncludes(type, property)) return;
    own = offered;
    merged = true;
  };
  take(Color, color, other.color);
  take(Opacity, opacity, other.opacity);
  take(LineType, lineType, other.lineType);
  take(Width, width, other.width);
  take(Layer, layer, other.layer);
  take(Show, shown, other.shown);
  take(Pick, pickable, other.pickable);
  return merged;
}

void QelVisPropertiesValues::ApplyToLine(QelGraphicAttributeSet& attributes,
                                         QelVisPropertyType type) const {
  if (color && QelIncludes(type, Color)) {
    attributes.SetColorRGBA(color->WithAlpha(attributes.GetColorRGBA().alpha));
  }
  if (lineType && QelIncludes(type, LineType)) attributes.SetLineType(*lineType);
  if (width && QelIncludes(type, Width)) attributes.SetThickness(*width);
}

void QelVisPropertiesValues::ApplyToFill(QelGraphicAttributeSet& attributes,
                                         QelVisPropertyType type) const {
  if (QelIncludes(type, Color)) ApplyToLine(attributes, Color);
  if (opacity && QelIncludes(type, Opacity)) {
    const int alpha = std::clamp(*opacity, 0, QelColor::kMaxComponent);
    attributes.SetColorRGBA(attributes.GetColorRGBA().WithAlpha(alpha));
  }
}
