#include "QelAnnCalloutTextForwarder.h"

#include "platform/visu/QelIModelEvents.h"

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

QEL_BIND_TIE(DfQelAnnCalloutTextProxy, QelIModelEvents, QelEAnnCalloutTextProxyModelEvents);
