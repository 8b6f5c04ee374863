#include "platform/feature/QelOsmCloningService.h"

QelResult QelOsmCloningService::OpenTransaction(const QelBaseUnknown_var& source,
                                                const QelBaseUnknown_var& target) {
  source_ = source;
  target_ = target;
  entries_.clear();
  return QelOkIf(source_ && target_);
}

QelResult QelOsmCloningService::Add(const QelBaseUnknown_var& feature,
                                    const QelIContainer_var& container) {
  if (!target_ || !QelISpecObject_var(feature) || !container) return kQelInvalidArg;
  entries_.push_back({feature, container, {}});
  return kQelOk;
}

QelResult QelOsmCloningService::Clone() {
  if (!target_) return kQelFail;
  int cloned = 0;
  for (Entry& entry : entries_) {
    entry.clone = InstanciateForCopy(entry.source, entry.container);
    if (entry.clone) ++cloned;
  }
  if (cloned == 0) return kQelFalse;
  return cloned == static_cast<int>(entries_.size()) ? kQelOk : kQelFail;
}

QelResult QelOsmCloningService::Visit(Visitor& visitor) {
  for (const Entry& entry : entries_) {
    if (!entry.clone || entry.clone->GetFather()) continue;
    QEL_TRY(visitor.Visit(entry.clone));
  }
  return kQelOk;
}
