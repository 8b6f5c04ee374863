#include "Glossmark.h"

#include "platform/knowledge/QelAnnInstanceAdapter.h"

/// Makes a broken annotation a knowledge instance without attributes of its own.
class QelEDrwAnnBrokenInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDrwAnnBrokenInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override { return u"DrwAnnBroken"; }
  QelIValue_var GetVolatileValue(const QelUnicodeString&) override { return nullptr; }
};

QEL_BIND_TIE("DrwAnnBroken", QelIInstanceAttributes, QelEDrwAnnBrokenInstance);
QEL_BIND_TIE("DrwAnnBroken", QelIInstance, QelEDrwAnnBrokenInstance);
QEL_BIND_TIE("DrwAnnBroken", QelIParmPublisher, QelEDrwAnnBrokenInstance);
