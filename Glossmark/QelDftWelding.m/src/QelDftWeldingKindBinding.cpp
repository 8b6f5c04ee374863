// The small extensions of a welding symbol: its facts, leaders, leader anchors, isolation, upgrade
// and what rules and formulas see of it.

#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftKindLeadersAnchor.h"
#include "QelDftPlainInstance.h"
#include "QelDftWeldingData.h"
#include "QelDftWeldingKind.h"
#include "QelEDrwAnnotationVurUpgrade.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"

GLOSSMARK_BIND_KIND(DfDrwWelding, kWeldingKind);

/// The leaders of a welding symbol keep to no standard behaviour, take no anchor delta and do not
/// slide; the rest is every annotation's.
class QelEDrwWeldingDftElementWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelEDrwWeldingDftElementWithLeader, QelEDftAnnEltWithLeaderExt);

 public:
  QelResult SetStandardBehavior(bool) override { return kQelNotImplemented; }
  QelResult GetStandardBehavior(bool*) override { return kQelNotImplemented; }
  QelResult SetAnchorDelta(int, double) override { return kQelNotImplemented; }
  QelResult GetAnchorDelta(int, double*) override { return kQelNotImplemented; }
  QelResult SlideAlongLeader(int, double) override { return kQelNotImplemented; }
};

QEL_BIND_TIE(DfDrwWelding, QelIDftElementWithLeader, QelEDrwWeldingDftElementWithLeader);

GLOSSMARK_KIND_BOA(DfDrwWelding, QelIAnnLeadersAnchor, QelEDrwWeldingAnnLeadersAnchor,
                   QelDftKindLeadersAnchor);
GLOSSMARK_KIND_BOA(DfDrwWelding, QelIAnnIsolate, QelEDrwWeldingAnnIsolate, QelDftKindAnnIsolate);

/// A stored symbol of the earlier layout has its symbol list rewritten; every symbol then takes
/// the current version.
class QelEDrwWeldingVurUpgrade : public QelEDrwAnnotationVurUpgrade {
  GLOSSMARK_CLASS(QelEDrwWeldingVurUpgrade, QelEDrwAnnotationVurUpgrade);

 protected:
  QelResult UpgradeSpecifics() override {
    const QelIDrwWeldingModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_TRY(QelDftWeldingData::UpgradeSymbolLayout(this));
    return model->SetGlobalParameter(QelDrwWeldingParameter::Version,
                                     QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIVurUpgrade, QelEDrwWeldingVurUpgrade);

GLOSSMARK_BIND_PLAIN_INSTANCE(DfDrwWelding, QelEDrwWeldingInstance, DfDrwWelding);
