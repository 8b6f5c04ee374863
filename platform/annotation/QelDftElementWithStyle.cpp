/*
 * Moves settings between an element and a style of the current standard. Looking a style up goes
 * by the first type that the subclass names; creating one asks the standard for a new style and
 * has the subclass fill it from the element. The remaining helpers carry font and line settings in
 * either direction for one group of the style.
 */
#include "platform/annotation/QelDftElementWithStyle.h"

#include "platform/annotation/QelAnnStyleToolbox.h"
#include "platform/annotation/StyleColor.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIVisProperties.h"

QelResult QelDftElementWithStyle::GetStyle(QelIDftStyle** style) {
  // The output must be null on entry, so that no reference held by the caller is overwritten.
  if (!style || *style) return kQelInvalidArg;
  QelBuffer<wchar_t*> types;
  int count = 0;
  QEL_TRY(GetStyleTypes(types.Out(), &count));
  // The name is copied before the loop frees the strings. Every string is freed, although only the
  // first is used.
  const QelString type = count > 0 ? QelUnicodeString(types[0]).ToUtf8() : QelString();
  for (int i = 0; i < count; ++i) std::free(types[i]);
  *style = QelDftStandardToolbox::GetStyle(this, type).Detach();
  return QelOkIf(*style);
}

QelResult QelDftElementWithStyle::CreateStyle(QelIDftStyle** style) {
  if (!style || *style) return kQelInvalidArg;
  const QelIDftStyleManager_var manager = QelDftStandardToolbox::GetCurrentStandard(this);
  if (!manager) return kQelFail;
  QelIDftStyle_var made = manager->CreateStyle();
  // If filling fails, the handle still owns the new style and the caller's pointer stays null.
  QEL_TRY(UpdateStyle(made.Get()));
  *style = made.Detach();
  return kQelOk;
}

QelResult QelDftElementWithStyle::SetFontProperties(const QelIDftStyle& style,
                                                    std::string_view group,
                                                    QelIDrwTextProperties& properties) {
  // The two toolbox names are easily swapped: this one reads the style and changes the element,
  // the next reads the element and changes the style.
  return QelAnnStyleToolbox::ApplyFontStyle(style, group, properties);
}

QelResult QelDftElementWithStyle::UpdateFontProperties(QelIDftStyle& style, std::string_view group,
                                                       QelIDrwTextProperties& properties) {
  return QelAnnStyleToolbox::ApplyFontProperties(style, group, properties);
}

QelResult QelDftElementWithStyle::SetGraphicProperties(const QelIDftStyle& style,
                                                       std::string_view group,
                                                       QelIVisProperties& properties,
                                                       QelVisSubElement sub) {
  const QelVisPropertiesValues values{.color = ReadStyleColor(style, group),
                                      .lineType = style.GetInteger({group, "LineType"}),
                                      .width = style.GetInteger({group, "Thickness"})};
  // A group that names none of the three leaves the element untouched. With Thickness alone, only
  // the width is filled in, though the call below still says `All`.
  if (values == QelVisPropertiesValues{}) return kQelOk;
  return properties.SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines, sub);
}

QelResult QelDftElementWithStyle::UpdateGraphicProperties(QelIDftStyle& style,
                                                          std::string_view group,
                                                          const QelVisPropertiesValues& values) {
  // Absent values are skipped, so the style keeps the entries it already has for them.
  if (values.color) WriteStyleColor(style, group, *values.color);
  if (values.lineType) style.SetInteger({group, "LineType"}, *values.lineType);
  if (values.width) style.SetInteger({group, "Thickness"}, *values.width);
  return kQelOk;
}
