// The two datum kinds as rules and formulas see them: instances of the earlier types' names
// whose attributes are the datum's texts.

#include <string_view>

#include "QelDftDatumKind.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/knowledge/QelAnnInstanceAdapter.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

/// A new volatile string parameter named after the attribute, or none.
QelIValue_var VolatileString(const QelUnicodeString& name, const QelUnicodeString& value) {
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  if (!factory) return nullptr;
  return factory->CreateString(name, value);
}

}  // namespace

/// A datum feature: its label is "FeatureRefName".
class QelEDftDatumFeatureInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDftDatumFeatureInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override {
    return QelUnicodeString(kDatumFeatureFacts.knowledgeType);
  }

  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override {
    const QelIDftDatumFeature_var datum = this;
    if (!QEL_CHECK_HANDLE(datum)) return nullptr;
    if (name.View() != u"FeatureRefName") return nullptr;
    QelUnicodeString label;
    if (QelFailed(datum->GetLabel(label))) return nullptr;
    return VolatileString(name, label);
  }
};

/// A datum target: its reference is "TargetRefName", its size "TargetSize".
class QelEDftDatumTargetInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDftDatumTargetInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override {
    return QelUnicodeString(kDatumTargetFacts.knowledgeType);
  }

  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override {
    const QelIDftDatumTarget_var datum = this;
    if (!datum) return nullptr;
    QelUnicodeString text;
    QelResult read = kQelFail;
    if (name.View() == u"TargetRefName") {
      read = datum->GetTargetReference(text);
    } else if (name.View() == u"TargetSize") {
      read = datum->GetTargetSize(text);
    } else {
      return nullptr;
    }
    if (QelFailed(read)) return nullptr;
    return VolatileString(name, text);
  }
};

QEL_BIND_TIE(DfDftDatumFeature, QelIInstanceAttributes, QelEDftDatumFeatureInstance);
QEL_BIND_TIE(DfDftDatumFeature, QelIInstance, QelEDftDatumFeatureInstance);
QEL_BIND_TIE(DfDftDatumFeature, QelIParmPublisher, QelEDftDatumFeatureInstance);
QEL_BIND_TIE(DfDftDatumTarget, QelIInstanceAttributes, QelEDftDatumTargetInstance);
QEL_BIND_TIE(DfDftDatumTarget, QelIInstance, QelEDftDatumTargetInstance);
QEL_BIND_TIE(DfDftDatumTarget, QelIParmPublisher, QelEDftDatumTargetInstance);
