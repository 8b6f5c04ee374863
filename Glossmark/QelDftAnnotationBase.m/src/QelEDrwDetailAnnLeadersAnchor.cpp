/*
 * Reports a fixed count of ten leader anchors for the "DrwDetail" type, whatever the annotation
 * holds, and leaves all other anchor behaviour to the adapter.
 */
#include "Glossmark.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"

namespace {

/// The leader anchors of a detail view.
class QelEDrwDetailAnnLeadersAnchor : public QelAnnLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDrwDetailAnnLeadersAnchor, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    constexpr int kAnchorCount = 10;
    count = kAnchorCount;
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_BOA("DrwDetail", QelIAnnLeadersAnchor, QelEDrwDetailAnnLeadersAnchor);
