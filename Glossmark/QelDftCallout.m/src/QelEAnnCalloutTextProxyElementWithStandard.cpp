// The drafting standard of a callout text, reached through its proxy.

#include "QelAnnCalloutTextForwarder.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"

class QelEAnnCalloutTextProxyElementWithStandard
    : public QelAnnCalloutTextForwarder<QelIDftElementWithStandard> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyElementWithStandard, QelBaseUnknown);

 public:
  QelIDftAnnDataFromStd_var GetStandard() override {
    return ForwardOr(QelIDftAnnDataFromStd_var(), [](Target& text) { return text.GetStandard(); });
  }
  QelResult GetStandardName(QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.GetStandardName(name); });
  }
};

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIDftElementWithStandard,
             QelEAnnCalloutTextProxyElementWithStandard);
