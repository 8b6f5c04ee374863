/*
 * Swaps one colour for another in a text, first in the encoded runs of its characters and then in
 * the line colour of its shapes. Both colours are built with alpha 0 and compared with what is
 * stored, and only matches are rewritten. Once the shapes are done, a change of line colour is
 * dispatched for the display.
 */
#include "Glossmark.h"
#include "QelAnnPartProperties.h"
#include "QelDrwPackedColor.h"
#include "QelDrwParserGroup.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

// An element without the frame interface counts as unfilled, so its characters are recoloured.
bool HasFilledFrame(const QelIAnnElementWithFrame_var& element) {
  int fill = 0;
  if (element) QelGoOn(element->GetFrameFill(fill), "a fill that cannot be read is none");
  return fill != 0;
}

QelResult RecolorRuns(QelIDrwPrivateText& text, QelListPtrQelDrwTextGroup runs, int from, int to) {
  bool changed = false;
  for (QelDrwTextGroup& run : runs) {
    int color = 0;
    run.GetEncodedColor(color);
    // The packed colours must be equal as whole numbers; a run that is merely close keeps its
    // colour.
    if (color != from) continue;
    run.SetEncodedColor(to);
    changed = true;
  }
  // Without a match the text is neither encoded nor stored again.
  if (!changed) return kQelOk;
  QelDrwParserGroup::CompressList(&runs);
  QelUnicodeString encoded;
  QelDrwTextRTFParserServices::EncodeString(&runs, encoded);
  return text.SetEncodedString(encoded);
}

QelResult RecolorShapes(QelIVisProperties& properties, const QelColor& from, const QelColor& to) {
  constexpr auto kType = QelVisPropertyType::Color;
  constexpr auto kLines = QelVisGeometry::Lines;
  constexpr auto kShapes = QelVisSubElement::Shapes;
  QelVisPropertiesValues values;
  // Shapes whose colour cannot be read are left alone, and this is no failure.
  if (QelFailed(properties.GetPropertiesAtt(values, kType, kLines, kShapes))) return kQelOk;
  QEL_REQUIRE(values.color);
  // Both sides are made opaque first, because `from` comes with alpha 0 and would otherwise differ
  // from an opaque colour of the same red, green and blue.
  if (values.color->Opaque() == from.Opaque()) {
    QEL_TRY(properties.SetPropertiesAtt({.color = to}, kType, kLines, kShapes));
  }
  return kQelOk;
}

/// Replaces a colour in the shapes of a text, and in its characters unless they stand on a fill.
class QelEDrwText2DSubstituteColor : public QelAnnSubstituteColorAdapter {
  GLOSSMARK_CLASS(QelEDrwText2DSubstituteColor, QelAnnSubstituteColorAdapter);

 public:
  QelResult SubstituteColor(unsigned oldRed, unsigned oldGreen, unsigned oldBlue, unsigned,
                            unsigned newRed, unsigned newGreen, unsigned newBlue,
                            unsigned) override {
    const QelIVisProperties_var properties = this;
    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(QelAnswers<QelIDrwText>(this) && properties && text);
    const QelColor from = QelAnnPartProperties::ColorOf(oldRed, oldGreen, oldBlue).WithAlpha(0);
    const QelColor to = QelAnnPartProperties::ColorOf(newRed, newGreen, newBlue).WithAlpha(0);

    QelResult result = kQelOk;
    if (!HasFilledFrame(this)) {
      QelListPtrQelDrwTextGroup* runs = nullptr;
      QEL_TRY(text->GetListOfGroup(runs));
      QEL_REQUIRE_POINTER(runs);
      // The result is kept for the end, so a failure to store the characters does not keep the
      // shapes from being recoloured.
      result = RecolorRuns(*text, *runs, PackedColorOf(from), PackedColorOf(to));
    }
    QEL_TRY(RecolorShapes(*properties, from, to));
    QelDfsVisuEventsToolbox::DispatchModifyVisProperties(this, QelVisGeometry::Lines,
                                                         QelVisPropertyType::Color, {.color = to});
    return result;
  }
};

}  // namespace

QEL_BIND_BOA("DrwText", QelI2DSubstituteColor, QelEDrwText2DSubstituteColor);
