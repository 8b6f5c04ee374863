#include "Glossmark.h"

#include "platform/feature/QelIExternalLink.h"

/// Values flow from the linked object to the text.
class QelEDrwTextExternalLinkType : public virtual QelIExternalLinkType {
  GLOSSMARK_CLASS(QelEDrwTextExternalLinkType, QelBaseUnknown);

 public:
  QelResult GetLinkType(const QelLinkType*& type) override {
    if (type) return kQelFail;
    type = QelLinkTypeServices::GetDownstream();
    return QelOkIf(type);
  }
};

QEL_BIND_BOA("QelDrwTextExternalLink", QelIExternalLinkType, QelEDrwTextExternalLinkType);
