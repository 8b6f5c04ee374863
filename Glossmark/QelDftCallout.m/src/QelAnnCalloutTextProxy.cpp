/*
 * Wraps a callout's text in an object of its own that does not keep the text alive, so GetText has
 * to test at each call whether it still exists.
 */
#include "QelAnnCalloutTextProxy.h"

// A null text is accepted and gives a proxy whose GetText returns null.
QelAnnCalloutTextProxy::QelAnnCalloutTextProxy(QelBaseUnknown* text)
    : text_(text ? text->GetImpl() : nullptr) {}

QelAnnCalloutTextProxy::~QelAnnCalloutTextProxy() { text_ = {}; }

QelBaseUnknown_var QelAnnCalloutTextProxy::Create(QelBaseUnknown* text) {
  QelRef<QelAnnCalloutTextProxy> proxy = QelMake<QelAnnCalloutTextProxy>(text);
  return QelBaseUnknown_var(proxy.Get());
}

QelBaseUnknown* QelAnnCalloutTextProxy::GetText() const {
  QelBaseUnknown* text = text_.Get();
  return text && !text->IsNull() ? text : nullptr;
}
