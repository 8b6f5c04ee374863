/*
 * Chooses by the balloon's version how a graphic property is stored. Versions with separate
 * colours go straight to the text behaviour, while older ones have their text runs, whole and
 * frame lines changed together.
 */
#include "GlossmarkSwitches.h"
#include "QelDrwPackedColor.h"
#include "QelDrwTextSpan.h"
#include "QelEDrwTextVisProperties.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"

/// The graphic properties of a text, but for an old balloon, where a line property goes to all its
/// parts at once, whichever is named.
class QelEDrwBalloonVisProperties : public QelEDrwTextVisProperties {
  GLOSSMARK_CLASS(QelEDrwBalloonVisProperties, QelEDrwTextVisProperties);

 public:
  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry, QelVisSubElement sub) override {
    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    int version = 0;
    QEL_TRY(text->GetVersion(version));
    if (HasSeparateColors(version)) {
      return QelEDrwTextVisProperties::SetPropertiesAtt(values, type, geometry, sub);
    }

    // This calls QelExtIVisProperties directly and so bypasses the override in
    // QelEDrwTextVisProperties.
    const auto store = [&](QelVisSubElement part) {
      return QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, part);
    };
    const bool isPaint = type == QelVisPropertyType::Color || type == QelVisPropertyType::Opacity;
    // Only a type that is exactly Color or Opacity stops at the frame fill; a combination of
    // properties goes on to the steps below.
    if (geometry == QelVisGeometry::Fill && isPaint) return store(QelVisSubElement::FrameFill);
    if (QelIncludes(type, QelVisPropertyType::Color) && values.color) {
      QEL_TRY(ColorRuns(*values.color));
    }
    // The steps are not undone: if the frame lines fail, the whole and the runs keep their new
    // values.
    QEL_TRY(store(QelVisSubElement::Whole));
    return store(QelVisSubElement::FrameLines);
  }

 private:
  QelResult ColorRuns(QelColor color) {
    const QelIDrwText_var text = this;
    if (!text) return kQelOk;
    return text->SetTextProperty(QelDrwTextProperty::Color, kWholeText.start, kWholeText.end,
                                 PackedColorOf(color));
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIVisProperties, QelEDrwBalloonVisProperties);
