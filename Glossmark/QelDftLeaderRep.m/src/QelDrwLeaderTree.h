#pragma once

#include <utility>
#include <vector>

#include "platform/annotation/QelIDrwEltWithLeader.h"

/// Calls `visit(carrier, leader)` for the leaders of `root`, each followed by the leaders on it
/// when `visit` answers true.
template <class Visit>
void VisitLeaderTree(const QelIDrwEltWithLeader_var& root, Visit visit) {
  struct Pending {
    QelIDrwEltWithLeader_var carrier;
    QelIDrwLeader_var leader;
  };
  std::vector<Pending> pending;
  const auto push = [&pending](const QelIDrwEltWithLeader_var& carrier) {
    for (int index = carrier ? carrier->GetNbLeader() : 0; index >= 1; --index) {
      if (auto leader = carrier->GetLeader(index)) pending.push_back({carrier, std::move(leader)});
    }
  };

  push(root);
  while (!pending.empty()) {
    const Pending next = std::move(pending.back());
    pending.pop_back();
    if (visit(*next.carrier, *next.leader)) push(next.leader);
  }
}

/// Removes all but the first `kept` leaders, the last one first.
inline void RemoveLeadersAfter(const QelIDrwEltWithLeader_var& owner, int kept) {
  for (int i = owner ? owner->GetNbLeader() : 0; i > kept; --i) owner->RemoveLeader(i);
}
