// The alias of a callout text, reached through its proxy.

#include "QelAnnCalloutTextForwarder.h"

#include "platform/feature/QelFeatureInterfaces.h"

class QelEAnnCalloutTextProxyAlias : public QelAnnCalloutTextForwarder<QelIAlias> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyAlias, QelBaseUnknown);

 public:
  void SetAlias(const QelUnicodeString& alias) override {
    Forward([&](Target& text) { text.SetAlias(alias); });
  }
  QelUnicodeString GetAlias() override {
    return ForwardOr(QelUnicodeString(), [](Target& text) { return text.GetAlias(); });
  }
};

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIAlias, QelEAnnCalloutTextProxyAlias);
