#include "QelDftCoordDimensionDescription.h"
#include "QelDftTextElementWithStyleBase.h"

#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/drafting/QelIDftStyle.h"

/// The style "CoordinateDimension": that of a text, with its anchor and orientation at the top
/// level, and the format of the values.
class QelDftCoordDimensionElementWithStyle : public QelDftTextElementWithStyleBase {
  GLOSSMARK_CLASS(QelDftCoordDimensionElementWithStyle, QelDftTextElementWithStyleBase);

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = QelUnicodeString(kQelDftCoordDimension.styleType);
    return kQelOk;
  }

  QelResult GetStylePath(std::string_view name, std::string_view& path) override {
    for (const auto& row : kQelDftCoordDimension.stylePaths) {
      if (row.name != name) continue;
      path = row.path;
      return kQelOk;
    }
    return kQelFail;
  }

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
