// The style of a callout text, reached through its proxy.

#include "QelAnnCalloutTextForwarder.h"

#include "platform/drafting/QelIDftStyle.h"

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

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIDftElementWithStyle,
             QelEAnnCalloutTextProxyElementWithStyle);
