// What a callout text's proxy answers besides its editor and its text properties: its own named
// values and model events, and the text's alias, standard and style.

#include "QelAnnCalloutTextForwarder.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelIProperty.h"
#include "platform/visu/QelIModelEvents.h"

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

class QelEAnnCalloutTextProxyElementWithStandard
    : public QelAnnCalloutTextForwarder<QelIDftElementWithStandard> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyElementWithStandard, QelBaseUnknown);

 public:
  QelIDftAnnDataFromStd_var GetStandard() override {
    return ForwardOr(QelIDftAnnDataFromStd_var(), [](Target& text) { return text.GetStandard(); });
  }
};

class QelEAnnCalloutTextProxyElementWithStyle
    : public QelAnnCalloutTextForwarder<QelIDftElementWithStyle> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyElementWithStyle, QelBaseUnknown);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    return Forward([&](Target& text) { return text.ApplyStyle(style, mode, context); });
  }
  QelResult GetStyle(QelIDftStyle** style) override {
    return Forward([&](Target& text) { return text.GetStyle(style); });
  }
  QelResult UpdateStyle(QelIDftStyle* style) override {
    return Forward([&](Target& text) { return text.UpdateStyle(style); });
  }
  QelResult CreateStyle(QelIDftStyle** style) override {
    return Forward([&](Target& text) { return text.CreateStyle(style); });
  }
  QelResult GetStyleTypes(wchar_t*** types, int* count) override {
    return Forward([&](Target& text) { return text.GetStyleTypes(types, count); });
  }
};

/// What is dispatched to a proxy reaches the listeners of its text; the proxy keeps its own
/// connections.
class QelEAnnCalloutTextProxyModelEvents : public QelExtIModelEvents {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyModelEvents, QelExtIModelEvents);

 public:
  void Dispatch(const QelNotification& notification) override {
    if (const QelIModelEvents_var text = QelProxiedText<QelIModelEvents>(*this)) {
      text->Dispatch(notification);
    }
  }
};

class QelEAnnCalloutTextProxyProperty : public QelEOmbProperty {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyProperty, QelEOmbProperty);
};

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIAlias, QelEAnnCalloutTextProxyAlias);
QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIDftElementWithStandard,
             QelEAnnCalloutTextProxyElementWithStandard);
QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIDftElementWithStyle,
             QelEAnnCalloutTextProxyElementWithStyle);
QEL_BIND_TIE(DfQelAnnCalloutTextProxy, QelIModelEvents, QelEAnnCalloutTextProxyModelEvents);
QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIProperty, QelEAnnCalloutTextProxyProperty);
