#pragma once

#include "platform/drafting/QelIDftStyle.h"
#include "platform/visu/QelVisPropertiesValues.h"

class QelIDrwTextProperties;
class QelIVisProperties;

/// The base of style extensions, which add `ApplyStyle`, `UpdateStyle` and `GetStyleTypes`. `Set…`
/// goes from a group of the style to the element, `Update…` the other way.
class QEL_API QelDftElementWithStyle : public virtual QelIDftElementWithStyle {
  QEL_CLASS(QelDftElementWithStyle, QelBaseUnknown);

 public:
  /// The style of the first of the element's style types.
  QelResult GetStyle(QelIDftStyle** style) override;
  QelResult CreateStyle(QelIDftStyle** style) override;

 protected:
  /// See `QelAnnStyleToolbox`.
  static QelResult SetFontProperties(const QelIDftStyle& style, std::string_view group,
                                     QelIDrwTextProperties& properties);
  static QelResult UpdateFontProperties(QelIDftStyle& style, std::string_view group,
                                        QelIDrwTextProperties& properties);

  /// Color, LineType and Thickness of the element's lines.
  static QelResult SetGraphicProperties(const QelIDftStyle& style, std::string_view group,
                                        QelIVisProperties& properties,
                                        QelVisSubElement sub = QelVisSubElement::Whole);
  static QelResult UpdateGraphicProperties(QelIDftStyle& style, std::string_view group,
                                           const QelVisPropertiesValues& values);
};
