#include "Glossmark.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/visu/QelIModelEvents.h"

/// Has the links of a text follow what the knowledge engine says of an instance.
class QelEDrwTextInstanceListener : public virtual QelIInstanceListener {
  GLOSSMARK_CLASS(QelEDrwTextInstanceListener, QelBaseUnknown);

 public:
  QelResult OnInstanceChanged(QelBaseUnknown* instance) override {
    const QelIDrwPrivateText_var text = this;
    if (!instance || !text) return kQelFail;
    const QelResult result = text->UpdateSemanticLinkFrom(instance);
    QelDfsVisuEventsToolbox::DispatchModify(this);
    return result;
  }

  QelResult OnInstanceRemoved(QelBaseUnknown* instance) override {
    const QelIDrwText_var text = this;
    return instance && text ? text->RemoveLink(instance) : kQelFail;
  }

  QelResult OnAttributeChanged(QelBaseUnknown*, const QelUnicodeString&) override { return kQelOk; }
  QelResult OnAttributeAdded(QelBaseUnknown*, const QelUnicodeString&) override { return kQelOk; }
  QelResult OnAttributeRemoved(QelBaseUnknown*, const QelUnicodeString&) override { return kQelOk; }
  QelResult OnAttributeRenamed(QelBaseUnknown*, const QelUnicodeString&) override { return kQelOk; }
  QelResult OnTypeChanged(QelBaseUnknown*) override { return kQelOk; }
  QelResult OnSpecificEvent(QelBaseUnknown*, const QelUnicodeString&) override { return kQelOk; }
  QelResult OnDetached(QelBaseUnknown*) override { return kQelOk; }
};

QEL_BIND_BOA("DrwText", QelIInstanceListener, QelEDrwTextInstanceListener);
