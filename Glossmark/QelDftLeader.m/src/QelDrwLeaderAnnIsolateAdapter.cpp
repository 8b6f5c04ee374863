/*
 * Detaches a leader from what it follows, and tells whether it or a leader on it leads outside.
 * Isolation runs from the symbol and the additional line, which depend on the links, to the links
 * themselves, and then to the remaining references and the leader's own data.
 */
#include "QelDrwLeaderAnnIsolateAdapter.h"

#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"

QelResult QelDrwLeaderAnnIsolateAdapter::Isolate(ModeToIsolate mode) {
  const QelIDrwLeader_var leader = this;
  QEL_REQUIRE_HANDLE(leader);
  if (leader->GetPointAssoc() || leader->GetOrientAssoc()) SetLeaderAssociativeSymbol(leader);

  // The line that joins the tip to its element can only be found while the links still hold.
  const auto links = LinksOf(*leader);
  QelList<QelMathPoint2D> lineEnds;
  if (mode == ModeToIsolate::All || std::ranges::any_of(links, LeadsOutside)) {
    IsolateAdditionalLine(leader, lineEnds);
  }
  for (const auto& link : links) IsolateLink(link, mode);
  IsolateAssociativeReferences(this, mode, lineEnds);
  IsolateOwnData();
  return kQelOk;
}

bool QelDrwLeaderAnnIsolateAdapter::HaveExternalConnector() {
  const QelIDrwLeader_var leader = this;
  // An object that is no leader is reported as connected, as `LeadsOutside` does for a part that
  // cannot tell.
  return !QEL_CHECK_HANDLE(leader) || std::ranges::any_of(LinksOf(*leader), LeadsOutside) ||
         std::ranges::any_of(LeadersOn(this), LeadsOutside);
}
