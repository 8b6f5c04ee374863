#include "QelDftTextKindElementWithStyle.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/drafting/QelIDftStyle.h"

/// The style "CoordinateDimension": that of a text, with its anchor and orientation at the top
/// level, and the format of the values.
class QelDftCoordDimensionElementWithStyle : public QelDftTextKindElementWithStyle {
  GLOSSMARK_CLASS(QelDftCoordDimensionElementWithStyle, QelDftTextKindElementWithStyle);

 protected:
  /// Without a name, nothing of the value format is taken; a step that the format refuses ends it.
  QelResult AfterApplyStyle(const QelIDftStyle& style, DftApplyContext) override {
    const QelIDrwDimFormat_var format = this;
    QEL_REQUIRE_HANDLE(format);
    const QelUnicodeString* name = style.GetString("ValueDisplayFormat.Name");
    if (!name) return kQelOk;
    QEL_TRY(format->SetFormatName(*name));
    if (const auto mode = style.GetInteger("ValueDisplayFormat.DisplayMode")) {
      QEL_TRY(format->SetFormatType(*mode));
    }
    if (const auto factors = style.GetInteger("ValueDisplayFormat.DisplayFactors")) {
      QEL_TRY(format->SetFormatDisplayFactor(*factors));
    }
    if (const auto precision = style.GetReal("ValueDisplayFormat.Precision")) {
      QEL_TRY(format->SetFormatPrecision(*precision));
    }
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDftElementWithStyle, QelDftCoordDimensionElementWithStyle);
