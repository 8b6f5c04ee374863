/*
 * Answers three knowledge interfaces for one type name with a single class, which reports that
 * name as its knowledge type and gives a null value whatever attribute it is asked for.
 */
#include "Glossmark.h"

#include "platform/knowledge/QelAnnInstanceAdapter.h"

constexpr char kBrokenType[] = "DrwAnnBroken";

/// Makes a broken annotation a knowledge instance without attributes of its own.
class QelEDrwAnnBrokenInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDrwAnnBrokenInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override { return kBrokenType; }
  QelIValue_var GetVolatileValue(const QelUnicodeString&) override { return nullptr; }
};

QEL_BIND_TIE(kBrokenType, QelIInstanceAttributes, QelEDrwAnnBrokenInstance);
QEL_BIND_TIE(kBrokenType, QelIInstance, QelEDrwAnnBrokenInstance);
QEL_BIND_TIE(kBrokenType, QelIParmPublisher, QelEDrwAnnBrokenInstance);
