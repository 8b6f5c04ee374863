// The datum features and datum targets of earlier releases: plain strings, kept only until they
// are migrated.

#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/annotation/QelDrwEarlierFactories.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/visu/QelSymbolType.h"

namespace {

const QelAttrKey kLabel = QelISpecAttrKey::Intern("DatumLabel", kQelStringAttr);
const QelAttrKey kSize = QelISpecAttrKey::Intern("DatumTargetSize", kQelStringAttr);
const QelAttrKey kReference = QelISpecAttrKey::Intern("DatumTargetReference", kQelStringAttr);
const QelAttrKey kDiameter = QelISpecAttrKey::Intern("DatumTargetDiameter", kQelIntegerAttr);

[[maybe_unused]] const QelLateType& kFeatureType =
    QelLateType::Extend(DfDrwDatumFeature, {{kLabel}});
[[maybe_unused]] const QelLateType& kTargetType =
    QelLateType::Extend(DfDrwDatumTarget, {{kSize}, {kReference}, {kDiameter}});

constexpr int kLabelSubText = 1;

class EarlierDatumFeature : public QelDrwAnnotationComponent, public virtual QelIDrwDatumFeature {
  QEL_CLASS(EarlierDatumFeature, QelDrwAnnotationComponent);

 public:
  QelResult GetText(int subText, QelUnicodeString& text) override {
    if (subText != kLabelSubText) return kQelFail;
    text = Attributes()->GetString(kLabel);
    return kQelOk;
  }
  QelResult SetText(const QelUnicodeString& text) override {
    return Attributes()->SetString(kLabel, text);
  }

 private:
  QelISpecAttrAccess_var Attributes() { return this; }
};

class EarlierDatumTarget : public QelDrwAnnotationComponent, public virtual QelIDrwDatumTarget {
  QEL_CLASS(EarlierDatumTarget, QelDrwAnnotationComponent);

 public:
  QelResult GetSize(QelUnicodeString& size) override {
    size = Attributes()->GetString(kSize);
    return kQelOk;
  }
  QelResult GetReference(QelUnicodeString& reference) override {
    reference = Attributes()->GetString(kReference);
    return kQelOk;
  }
  QelResult GetDiameter(int& diameter) override {
    diameter = Attributes()->GetInteger(kDiameter);
    return kQelOk;
  }
  QelResult SetTexts(const QelUnicodeString& size, const QelUnicodeString& reference,
                     int diameter) override {
    const QelISpecAttrAccess_var attributes = Attributes();
    QEL_TRY(attributes->SetString(kSize, size));
    QEL_TRY(attributes->SetString(kReference, reference));
    return attributes->SetInteger(kDiameter, diameter);
  }

 private:
  QelISpecAttrAccess_var Attributes() { return this; }
};

/// The look of an earlier datum: that of every earlier annotation, black.
class EarlierDatumProperties : public QelDrwExtITextProperties {
  QEL_CLASS(EarlierDatumProperties, QelDrwExtITextProperties);
};

QelResult AggregateInView(const QelBaseUnknown_var& context, const QelISpecObject_var& feature) {
  const QelIView_var view = context;
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}

/// Places a new earlier datum at (x, y) with one automatic leader to the tip, and puts it in its
/// view; deletes it when either fails.
bool PlaceWithLeader(const QelISpecObject_var& feature, double tipX, double tipY, double x,
                     double y) {
  QelIDrwAnnotation_var(feature)->SetPosition(x, y);
  const double tip[] = {tipX, tipY};
  QelIDrwEltWithLeader_var(feature)->RemoveLeader(0);
  return QelSucceeded(
      QelIDftElementWithLeader_var(feature)->AddLeader(0, tip, nullptr, QelSymbolType::Automatic));
}

}  // namespace

QEL_BIND(DfDrwDatumFeature, QelIDrwDatumFeature, EarlierDatumFeature);
QEL_BIND(DfDrwDatumTarget, QelIDrwDatumTarget, EarlierDatumTarget);
constexpr std::string_view kEarlierDatumTypes[] = {DfDrwDatumFeature, DfDrwDatumTarget};
QEL_BIND(kEarlierDatumTypes, QelIDrwTextProperties, EarlierDatumProperties);

QelIDrwDatumFeature_var QelDrwDatumFeatureFactory::CreateDatumFeature(
    double tipX, double tipY, double x, double y, const QelUnicodeString& label) {
  if (!QelAreAdmissible(tipX, tipY, x, y)) return nullptr;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault))) return nullptr;
  const QelIDrwDatumFeature_var datum = feature;
  QelIgnoreResult(datum->SetText(label));
  if (PlaceWithLeader(feature, tipX, tipY, x, y) && QelSucceeded(SetInContext(feature))) {
    return datum;
  }
  QelDeleteFeature(feature);
  return nullptr;
}

QelResult QelDrwDatumFeatureFactory::Aggregate(const QelISpecObject_var& feature) {
  return AggregateInView(GetContext(), feature);
}

QelDrwGenericFactory::Startup QelDrwDatumFeatureFactory::GetInitSUH() const {
  return {DfDrwDatumFeature, kQelDraftCatalog};
}

QelIDrwDatumTarget_var QelDrwDatumTargetFactory::CreateDatumTarget(
    double tipX, double tipY, double x, double y, const QelUnicodeString& size,
    const QelUnicodeString& reference, int diameter) {
  if (!QelAreAdmissible(tipX, tipY, x, y)) return nullptr;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault))) return nullptr;
  const QelIDrwDatumTarget_var datum = feature;
  QelIgnoreResult(datum->SetTexts(size, reference, diameter));
  if (PlaceWithLeader(feature, tipX, tipY, x, y) && QelSucceeded(SetInContext(feature))) {
    return datum;
  }
  QelDeleteFeature(feature);
  return nullptr;
}

QelResult QelDrwDatumTargetFactory::Aggregate(const QelISpecObject_var& feature) {
  return AggregateInView(GetContext(), feature);
}

QelDrwGenericFactory::Startup QelDrwDatumTargetFactory::GetInitSUH() const {
  return {DfDrwDatumTarget, kQelDraftCatalog};
}
