#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"

/// The leader anchors of a kind, as many as its description says.
class GLOSSMARK_API QelDftKindLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelDftKindLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    QEL_TRY(QelLiving(this));
    const std::optional<int> anchors = QelDftKindDescription::Of(*this).leaderAnchorCount;
    if (!anchors) return QelAnnLeadersAnchorAdapt::GetNbLeaderAnchors(count);
    count = *anchors;
    return kQelOk;
  }
};
