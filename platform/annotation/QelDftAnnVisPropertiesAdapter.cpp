/*
 * Routes graphic properties between the two sets stored for an annotation, the whole's and the
 * lines', and the colour held by its texts. Setting colours the texts first and then writes one or
 * both stored sets, depending on the sub-element and the annotation's version. Reading takes one
 * stored set and, for the texts, puts a text's own colour over the stored one.
 */
#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"

#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"

namespace {

using Sub = QelVisSubElement;
using Type = QelVisPropertyType;

// Shapes kept the look of the lines until they got one of their own.
constexpr int kFirstVersionWithSeparateShapes = 27;

// A text that does not answer the properties itself is asked through its range. The result is null
// when neither way works, so callers test it.
QelIDftTextProperties_var PropertiesOf(const QelBaseUnknown_var& text) {
  if (QelIDftTextProperties_var properties = text) return properties;
  const QelIDftTextRange_var range = text;
  QelIDftTextProperties_var properties;
  if (range) QelIgnoreResult(range->GetTextProperties(properties.Out()));
  return properties;
}

}  // namespace

QelResult QelDftAnnVisPropertiesAdapter::SetPropertiesAtt(const QelVisPropertiesValues& values,
                                                          Type type, QelVisGeometry geometry,
                                                          Sub sub) {
  // Every part takes the look that it can; the first failure is the answer.
  QelResult result = kQelOk;
  const auto keepFirstFailure = [&result](QelResult step) {
    result = QelFirstFailure(result, step);
  };
  if ((sub == Sub::Whole || sub == Sub::Texts) && QelIncludes(type, Type::Color) && values.color) {
    QelListValQelBaseUnknown_var texts;
    keepFirstFailure(GetTextElements(texts));
    const int packed = static_cast<int>(values.color->Opaque().ToWord());
    for (const QelBaseUnknown_var& text : texts) {
      if (const QelIDftTextProperties_var properties = PropertiesOf(text)) {
        keepFirstFailure(properties->SetTextColor(packed));
      }
    }
  }
  // The preset matters: an annotation that leaves the version alone is treated as having separate
  // shapes.
  int version = kFirstVersionWithSeparateShapes;
  GetAnnotationVersion(version);
  switch (sub) {
    case Sub::FrameLines:
      keepFirstFailure(
          QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, Sub::FrameLines));
      break;
    case Sub::Shapes:
      // At version 27 shapes write the whole's set alone; at version 26 they fall through and
      // overwrite the lines' set as well.
      if (version >= kFirstVersionWithSeparateShapes) {
        keepFirstFailure(
            QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, Sub::Whole));
        break;
      }
      [[fallthrough]];
    case Sub::Whole:
      keepFirstFailure(
          QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, Sub::FrameLines));
      keepFirstFailure(QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, Sub::Whole));
      break;
    // Texts have nothing left to store, as their colour was written above.
    default:
      break;
  }
  return result;
}

QelResult QelDftAnnVisPropertiesAdapter::GetPropertiesAtt(QelVisPropertiesValues& values, Type type,
                                                          QelVisGeometry geometry, Sub sub) {
  // Only the lines are read from a set of their own; shapes and texts read the whole's.
  const Sub stored = sub == Sub::FrameLines ? Sub::FrameLines : Sub::Whole;
  const QelResult result = QelExtIVisProperties::GetPropertiesAtt(values, type, geometry, stored);
  if (sub != Sub::Texts || !QelIncludes(type, Type::Color)) return result;
  QelListValQelBaseUnknown_var texts;
  QEL_TRY(GetTextElements(texts));
  // With packed colours 0 and then 0xFF0000FF, the first text is skipped and the second answers.
  // Line type and width stay as the stored set gave them.
  for (const QelBaseUnknown_var& text : texts) {
    const QelIDftTextProperties_var properties = PropertiesOf(text);
    int packed = 0;
    // 0 is the default colour, which is no colour of the text's own.
    if (!properties || QelFailed(properties->GetTextColor(&packed)) || packed == 0) continue;
    values.color = QelColor::FromWord(static_cast<std::uint32_t>(packed));
    return kQelOk;
  }
  return result;
}
