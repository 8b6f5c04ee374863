#include "QelAnnTextPropertiesBaseAdapter.h"
#include "QelDftCoordDimensionKind.h"

#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/system/QelBuffer.h"

/// The look of a coordinate dimension: one frame around the whole text, one anchor type, and the
/// display of units, which belongs to the value format once the format has a name.
class QelEDftCoordDimensionTextProperties : public QelAnnTextPropertiesBaseAdapter {
  GLOSSMARK_CLASS(QelEDftCoordDimensionTextProperties, QelAnnTextPropertiesBaseAdapter);

 public:
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    return GiveFrameTypes(kCoordDimensionFrameTypes, count, types);
  }

  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    return GiveAnchorTypes(kCoordDimensionFacts.anchorTypes, count, types);
  }

  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override {
    mode = QelDrwUnitDisplayMode::Shown;
    bool named = false;
    QEL_TRY(HasNamedFormat(named));
    if (named) return kQelNotImplemented;
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    int stored = static_cast<int>(mode);
    const QelResult result = text->GetTextParameter(QelDrwTextParameter::UnitDisplay, stored);
    mode = QelDrwUnitDisplayMode{stored};
    return result;
  }

  /// Any mode is the text's to store: it shows the unit only for 1.
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    bool named = false;
    QEL_TRY(HasNamedFormat(named));
    if (named) return kQelFail;
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    return text->SetTextParameter(QelDrwTextParameter::UnitDisplay, static_cast<int>(mode));
  }

 protected:
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  /// A frame asked for a selection is asked for a part of the text, which refuses it.
  bool AcceptsSubStringFrame() override { return true; }
  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override {
    return !forSubString && std::ranges::count(kCoordDimensionFrameTypes, type) != 0;
  }
  QelResult AfterFrameChange() override { return kQelOk; }

 private:
  QelResult HasNamedFormat(bool& named) {
    const QelIDrwDimFormat_var format = this;
    QEL_REQUIRE_HANDLE(format);
    QelUnicodeString name;
    named = QelSucceeded(format->GetFormatName(name));
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDrwTextProperties, QelEDftCoordDimensionTextProperties);
