#include "Glossmark.h"
#include "QelDftCoordDimensionKind.h"

#include "platform/knowledge/QelAnnInstanceAdapter.h"

/// A coordinate dimension as rules and formulas see it: an instance without attributes of its own.
class QelEDftCoordDimensionInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDftCoordDimensionInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override {
    return QelUnicodeString(kCoordDimensionFacts.knowledgeType);
  }
  QelIValue_var GetVolatileValue(const QelUnicodeString&) override { return nullptr; }
};

QEL_BIND_TIE(DfDftCoordDimension, QelIInstanceAttributes, QelEDftCoordDimensionInstance);
QEL_BIND_TIE(DfDftCoordDimension, QelIInstance, QelEDftCoordDimensionInstance);
QEL_BIND_TIE(DfDftCoordDimension, QelIParmPublisher, QelEDftCoordDimensionInstance);
