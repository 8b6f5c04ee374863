#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"

#include "platform/annotation/QelIDftTextProperties.h"

namespace {

/// As the runs hold it: red in the high byte, and an opaque alpha in the low one.
int PackedColor(QelColor color) {
  color.alpha = QelColor::kMaxComponent;
  return static_cast<int>(color.ToWord());
}

}  // namespace

void QelDftAnnVisPropertiesAdapter::ColorTexts(const QelColor& color) {
  QelList<QelBaseUnknown_var> texts;
  GetTextElements(texts);
  for (const QelBaseUnknown_var& text : texts) {
    if (const QelIDftTextProperties_var properties = text) {
      properties->SetTextColor(PackedColor(color));
    }
  }
}

QelResult QelDftAnnVisPropertiesAdapter::SetPropertiesAtt(const QelVisPropertiesValues& values,
                                                          QelVisPropertyType type,
                                                          QelVisGeometry geometry,
                                                          QelVisSubElement sub) {
  const QelResult stored = QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, sub);
  const bool toTexts = sub == QelVisSubElement::Texts || sub == QelVisSubElement::Whole;
  if (QelSucceeded(stored) && toTexts && values.color &&
      QelIncludes(type, QelVisPropertyType::Color)) {
    ColorTexts(*values.color);
  }
  return stored;
}

QelResult QelDftAnnVisPropertiesAdapter::GetPropertiesAtt(QelVisPropertiesValues& values,
                                                          QelVisPropertyType type,
                                                          QelVisGeometry geometry,
                                                          QelVisSubElement sub) {
  int version = kFirstVersionWithTextColor;
  GetAnnotationVersion(version);
  const bool ownTextColor = version >= kFirstVersionWithTextColor;
  if (sub == QelVisSubElement::Texts && !ownTextColor) sub = QelVisSubElement::Whole;
  const QelResult result = QelExtIVisProperties::GetPropertiesAtt(values, type, geometry, sub);
  if (sub != QelVisSubElement::Texts || !QelIncludes(type, QelVisPropertyType::Color)) {
    return result;
  }
  // The first text that has a colour of its own tells that of the texts.
  QelList<QelBaseUnknown_var> texts;
  GetTextElements(texts);
  for (const QelBaseUnknown_var& text : texts) {
    const QelIDftTextProperties_var properties = text;
    int packed = 0;
    if (properties && properties->GetTextColor(&packed) == kQelOk && packed != 0) {
      values.color = QelColor::FromWord(static_cast<std::uint32_t>(packed));
      return kQelOk;
    }
  }
  return result;
}
