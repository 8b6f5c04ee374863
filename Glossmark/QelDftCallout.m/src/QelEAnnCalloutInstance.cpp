// A callout as rules and formulas see it: an instance of "DrwCallout" whose attributes tell
// whether its last update failed, whether it was isolated, and its colour.

#include <cstdio>

#include "QelAnnBuildStatusToolbox.h"
#include "QelIAnnCalloutModel.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelAnnInstanceAdapter.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

using StatusReader = QelResult (*)(QelBaseUnknown*, bool&);

/// A new unnamed Boolean of the status, or none when it cannot be read.
QelIValue_var StatusValue(QelBaseUnknown* callout, StatusReader read) {
  bool status = false;
  if (!QEL_CHECK(QelSucceeded(read(callout, status)))) return nullptr;
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  return factory ? QelIValue_var(factory->CreateBoolean({}, status)) : nullptr;
}

/// "#RRGGBB" of the callout's colour; black when it cannot be read.
QelIValue_var ColorValue(QelBaseUnknown* callout) {
  unsigned int red = 0;
  unsigned int green = 0;
  unsigned int blue = 0;
  if (const QelIAnnCalloutModel_var model = callout)
    QelGoOn(model->GetGlobalColor(red, green, blue), "an unread colour shows black");
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  return factory ? QelIValue_var(factory->CreateString({}, QelUnicodeString(text))) : nullptr;
}

}  // namespace

class QelEAnnCalloutInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEAnnCalloutInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override { return QelUnicodeString("DrwCallout"); }

  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override {
    if (name.View() == u"UpdateFailed") {
      return StatusValue(this, &QelAnnBuildStatusToolbox::GetBuildErrorStatus);
    }
    if (name.View() == u"Isolated") return StatusValue(this, &QelAnnBuildStatusToolbox::IsDatum);
    if (name.View() == u"Color") return ColorValue(this);
    return nullptr;
  }
};

QEL_BIND_TIE(DfAnnCallout, QelIInstanceAttributes, QelEAnnCalloutInstance);
QEL_BIND_TIE(DfAnnCallout, QelIInstance, QelEAnnCalloutInstance);
QEL_BIND_TIE(DfAnnCallout, QelIParmPublisher, QelEAnnCalloutInstance);
