// The style and the text properties of a callout's text.

#include "QelAnnCalloutTextKind.h"
#include "QelDftKindTextProperties.h"
#include "QelDftTextKindElementWithStyle.h"
#include "QelEAnnCalloutText.h"

#include "platform/drafting/QelIDftStyle.h"

GLOSSMARK_BIND_KIND(DfAnnCalloutText, kCalloutTextKind);

GLOSSMARK_KIND_BOA(DfAnnCalloutText, QelIDftElementWithStyle, QelEAnnCalloutTextElementWithStyle,
                   QelDftTextKindElementWithStyle);

/// Colour and frame changes need nothing more: the callout's display follows its texts.
class QelEAnnCalloutTextTextProperties : public QelDftKindTextProperties {
  GLOSSMARK_CLASS(QelEAnnCalloutTextTextProperties, QelDftKindTextProperties);

 public:
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    if (!QEL_CHECK(types && !*types)) return kQelInvalidArg;
    return GiveAnchorTypes(kCalloutTextAnchorTypes, count, types);
  }
  /// Kept as a text keeps it; a style always shows the units.
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override {
    return ReadUnitDisplay(mode);
  }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    return WriteUnitDisplay(mode);
  }

 protected:
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  QelResult AfterFrameChange() override { return kQelOk; }
};

QEL_BIND_BOA(DfAnnCalloutText, QelIDrwTextProperties, QelEAnnCalloutTextTextProperties);
