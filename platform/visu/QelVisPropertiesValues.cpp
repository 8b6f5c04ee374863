/*
 * Lays the properties that are set over another set of them, or onto the attributes that
 * primitives are drawn with. A property that is unset, or outside the type asked for, leaves the
 * target as it was.
 */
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
  const auto take = [&](auto member) { return Take(this->*member, other.*member); };
  if (type != All) return ForMember(type, take);
  // Each is taken before the answer so far is looked at.
  bool merged = false;
  for (const QelVisPropertyType single : kSingleTypes) merged = ForMember(single, take) || merged;
  return merged;
}

void QelVisPropertiesValues::ApplyToLine(QelGraphicAttributeSet& attributes,
                                         QelVisPropertyType type) const {
  if (color && QelIncludes(type, Color)) {
    // Keeping the alpha that is there lets colour and opacity be applied in either order.
    attributes.SetColorRGBA(color->WithAlpha(attributes.GetColorRGBA().alpha));
  }
  if (lineType && QelIncludes(type, LineType)) attributes.SetLineType(*lineType);
  if (width && QelIncludes(type, Width)) attributes.SetThickness(*width);
}

void QelVisPropertiesValues::ApplyToFill(QelGraphicAttributeSet& attributes,
                                         QelVisPropertyType type) const {
  // Passes `Color` alone, so that line type and width do not reach a fill.
  if (QelIncludes(type, Color)) ApplyToLine(attributes, Color);
  if (opacity && QelIncludes(type, Opacity)) {
    // An opacity of -5 counts as 0.
    const int alpha = std::clamp(*opacity, 0, QelColor::kMaxComponent);
    attributes.SetColorRGBA(attributes.GetColorRGBA().WithAlpha(alpha));
  }
}
