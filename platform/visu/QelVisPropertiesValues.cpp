#include "platform/visu/QelVisPropertiesValues.h"

using enum QelVisPropertyType;

namespace {

bool Take(auto& own, const auto& offered) {
  if (!offered) return false;
  own = offered;
  return true;
}

}  // namespace

bool QelVisPropertiesValues::Merge(const QelVisPropertiesValues& other, QelVisPropertyType type) {
  switch (type) {
    case Color:
      return Take(color, other.color);
    case Opacity:
      return Take(opacity, other.opacity);
    case LineType:
      return Take(lineType, other.lineType);
    case Width:
      return Take(width, other.width);
    case Layer:
      return Take(layer, other.layer);
    case Show:
      return Take(shown, other.shown);
    case Pick:
      return Take(pickable, other.pickable);
    case All: {
      // Each is taken before the answer so far is looked at.
      bool merged = Take(color, other.color);
      merged = Take(opacity, other.opacity) || merged;
      merged = Take(lineType, other.lineType) || merged;
      merged = Take(width, other.width) || merged;
      merged = Take(layer, other.layer) || merged;
      merged = Take(shown, other.shown) || merged;
      return Take(pickable, other.pickable) || merged;
    }
  }
  return false;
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
